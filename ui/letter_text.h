#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace lintara::ui {

// The bridge between the text area and the cleaning core. The core holds a
// letter as UTF-8 with CR LF between lines; the text area holds UTF-16 in
// blocks. Every character crosses unchanged, a lone surrogate included (it
// travels as its own three-byte sequence), so nothing typed or pasted is
// lost on the way through a pass.

// A text as UTF-8 with CR LF between its lines. Every kind of line break
// separates lines, as in the text area: U+2029 (its raw text's block
// break), CR LF, a lone CR and a lone LF (the clipboard's).
std::string letterFromText(QStringView text);

// The other way: CR LF becomes LF, which the text area takes as a new block.
QString textFromLetter(std::string_view letter);

} // namespace lintara::ui
