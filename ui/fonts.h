#pragma once

#include <QFont>

namespace lintara::ui {

// The faces the windows are drawn in, with what a Linux desktop has in
// their place. Sizes are character heights in pixels.
QFont mingFont(int pixelHeight);      // 新細明體: a Ming-style Traditional Chinese face
QFont sansSerifFont(int pixelHeight); // "MS Sans Serif"
QFont arialFont(int pixelHeight);     // Arial

} // namespace lintara::ui
