#pragma once

#include <QIcon>
#include <QImage>

namespace lintara::ui {

// Lintara's icon, drawn at any size: a letter whose ">" quote marks are
// flying off, on a round teal tile.
QImage drawAppIcon(int size);

// The icon at the sizes a desktop asks for.
QIcon appIcon();

} // namespace lintara::ui
