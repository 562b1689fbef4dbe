#pragma once

#include "ui/x11_window_watch.h"

#include <xcb/xcb.h>

#include <chrono>

namespace lintara::ui::x11 {

// Moves one window and hears the window manager's answer, on a connection
// of its own. A window manager carries a move out in its own time (mutter
// on a busy machine takes a fifth of a second or more), and answers every
// request to move a window with a ConfigureNotify: a real one, or a
// synthetic one when it moved the frame or refused to move (as the ICCCM
// asks). Qt's own connection cannot be asked for that answer while the GUI
// thread is busy (as it is during the slide-in); this one can.
class MoveAnswers {
public:
    // `display` as WindowWatch takes it.
    MoveAnswers(const char *display, xcb_window_t window);

    bool connected() const { return watch_.connected(); }

    // What a move waits for: that the window has moved at all (a window
    // manager may put it elsewhere than asked, such as back on the screen),
    // or that it is where it was asked to be.
    enum class Until { Moved, There };

    // Asks for the window's client area at (x, y) on the screen and waits
    // for an answer after which the window is as `until` says, `limit` at
    // most (which a refused move takes whole). False when none came in time.
    // An answer alone is not enough: a window manager may send more than
    // one for a move, and the last one may come after the next request.
    bool moveAndWait(int x, int y, Until until, std::chrono::milliseconds limit);

private:
    WindowWatch watch_;
    xcb_window_t window_;
};

} // namespace lintara::ui::x11
