#pragma once

#include <QImage>

namespace lintara::ui {

// Lintara's icon, drawn at any size: a letter whose ">" quote marks are
// flying off, on a round teal tile.
QImage drawAppIcon(int size);

// The sizes a desktop asks for, in pixels: the icon theme installed with
// the program has a file for each.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The window carries the small sizes only (see window_icon.h): drawing the
// large ones and sending them to the X server cost a tenth of the
// start-up, and desktops take large icons from the installed icon theme.
inline constexpr int kLargestWindowIconSize = 64;

} // namespace lintara::ui
