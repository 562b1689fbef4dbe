/*
 * Opens a separate connection to the X server and blocks on its socket until an awaited event has
 * come and the caller's condition holds. connection_ is set only at the end of a successful
 * constructor, so non-null means ready for use. waitFor() takes events without blocking, tests the
 * condition, then sleeps in poll() for the time left.
 */
#include "ui/x11_window_watch.h"

#include "ui/xcb_connection.h"

#include <poll.h>

#include <cerrno>

namespace lintara::ui::x11 {

WindowWatch::WindowWatch(const char *display, xcb_window_t window, std::uint32_t events)
{
    xcb_connection_t *connection =
        xcb_connect(display != nullptr && *display != '\0' ? display : nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect() returns an object even when it fails, and that object still has to be
        // released.
        xcb_disconnect(connection);
        return;
    }
    // Each connection has its own event mask on a window: the toolkit's
    // stays as it is.
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
    // A round trip: the server hears for us from now on.
    const Reply<xcb_get_input_focus_reply_t> roundTrip(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    connection_ = connection;
}

WindowWatch::~WindowWatch()
{
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

void WindowWatch::forgetEarlierEvents()
{
    // Call only when connected(). Each event is freed as its Reply goes, and the first null ends
    // the loop.
    while (Reply<xcb_generic_event_t>(xcb_poll_for_event(connection_))) {
    }
}

bool WindowWatch::waitFor(Clock::time_point deadline,
                          const std::function<bool(const xcb_generic_event_t &)> &answers,
                          const std::function<bool()> &done)
{
    if (connection_ == nullptr) return false;
    for (;;) {
        bool answered = false;
        // Empties the queue; after the first answer the rest of the batch is dropped without
        // calling answers().
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)})
            answered = answered || answers(*event);
        if (answered && done()) return true;
        // Rounded up: with 0.3 ms left this waits 1 ms, where rounding down would give up before
        // the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0) return false;
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // A signal (EINTR) only starts another round, with the time left worked out anew.
        if (poll(&readable, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
    }
}

} // namespace lintara::ui::x11
