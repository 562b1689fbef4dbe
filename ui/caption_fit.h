#pragma once

class QPushButton;

namespace lintara::ui {

// Sets a button's caption a little closer where its face would draw it
// wider than the room the button's style leaves: the button's size is
// fixed, and a face with wide Latin letters (Noto Serif CJK's "4.Copy全文"
// at 16 pixels takes 84 of the 81 an 83-pixel button has) would run into
// its edges. Captions that fit are left as the face sets them.
void fitCaption(QPushButton *button);

} // namespace lintara::ui
