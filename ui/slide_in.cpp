/*
 * Moves the window down in growing steps, reading its top back before each one.
 */
#include "ui/slide_in.h"

namespace lintara::ui {

void slideIn(SlidingWindow &window)
{
    const int target = window.top();
    window.setTop(kSlideStartTop);
    for (int k = 0;; ++k) {
        const int top = window.top();
        // For a target of 300 the tops run -350, -350, -320, -260, -170, -50, 100, 280, and 280
        // ends it.
        if (top >= target - kSlideStopMargin) break;
        window.setTop(top + kSlideStepGrowth * k);
        window.pause();
    }
}

} // namespace lintara::ui
