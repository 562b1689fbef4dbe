#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>

namespace lintara::ui::x11 {

// A connection of its own to the program's display that hears of one
// window's events, for waiting on the window manager from the GUI thread.
// The toolkit's connection is not for that: its events are read by the
// toolkit, and taking one from it would lose it for the toolkit; and a
// local event loop would run anything (input, timers, painting) in the
// middle of placing a window. Nobody else reads this connection, and
// waiting on it blocks only until the window manager has answered.
class WindowWatch {
public:
    using Clock = std::chrono::steady_clock;

    // `display` as xcb_connect takes it (null or empty: $DISPLAY); `events`
    // is what this connection hears of on `window` (an event mask).
    WindowWatch(const char *display, xcb_window_t window, std::uint32_t events);
    ~WindowWatch();
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    bool connected() const { return connection_ != nullptr; }
    xcb_connection_t *connection() const { return connection_; }

    // Drops what has been heard so far.
    void forgetEarlierEvents();

    // Waits until an event for which `answers` holds has come and `done`
    // holds after it (asked once per batch of events with an answer among
    // them), or until the deadline. False when the deadline came first or
    // the connection broke.
    bool waitFor(Clock::time_point deadline, const std::function<bool(const xcb_generic_event_t &)> &answers,
                 const std::function<bool()> &done);

private:
    xcb_connection_t *connection_ = nullptr;
};

} // namespace lintara::ui::x11
