#pragma once

#include <QIcon>
#include <QImage>

namespace lintara::ui {

// Lintara's icon, drawn at any size: a letter whose ">" quote marks are
// flying off, on a round teal tile.
QImage drawAppIcon(int size);

// The sizes a desktop asks for, in pixels: the window's icon holds each,
// and the icon theme installed with the program has a file for each.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

inline constexpr int kLargestWindowIconSize = 64;

// The window's icon: the sizes up to kLargestWindowIconSize.
QIcon appIcon();

} // namespace lintara::ui
