#pragma once

namespace lintara::ui {

// What the slide-in moves: a window's top edge in screen pixels.
class SlidingWindow {
public:
    virtual ~SlidingWindow() = default;
    virtual int top() const = 0;
    virtual void setTop(int top) = 0;
    // Blocks for the pause after every move; nothing else runs meanwhile.
    virtual void pause() = 0;
};

inline constexpr int kSlideStartTop = -350;
inline constexpr int kSlideStepGrowth = 30;
inline constexpr int kSlideStopMargin = 20;
inline constexpr int kSlidePauseMs = 25;

// The main window's entrance: from its centred top, it jumps up to -350 and
// falls back in moves of 0, 30, 60, ... pixels until its top is at least 20
// pixels above where it was. It stays where the last move left it.
void slideIn(SlidingWindow &window);

} // namespace lintara::ui
