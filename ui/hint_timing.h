#pragma once

namespace lintara::ui {

// A hint appears once the pointer has rested on a control this long...
inline constexpr int kHintDelayMs = 500;
// ...and disappears after this long.
inline constexpr int kHintShownMs = 2500;

} // namespace lintara::ui
