/*
 * Moves a window over a private connection and judges the result by asking the server where it is,
 * with events only as the cue to ask. The order in moveAndWait() matters: read the old position,
 * drop old events, send the request, then wait.
 */
#include "ui/x11_move_answers.h"

#include "ui/xcb_connection.h"

#include <cstdint>
#include <optional>

namespace lintara::ui::x11 {
namespace {

bool isConfigureNotifyOf(const xcb_generic_event_t &event, xcb_window_t window)
{
    // The top bit marks an event sent by another client; masking it off lets synthetic notices
    // count as well as real ones.
    if ((event.response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
    return reinterpret_cast<const xcb_configure_notify_event_t &>(event).window == window;
}

} // namespace

MoveAnswers::MoveAnswers(const char *display, xcb_window_t window)
    : watch_(display, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY), window_(window)
{
}

bool MoveAnswers::moveAndWait(int x, int y, Until until, std::chrono::milliseconds limit)
{
    xcb_connection_t *connection = watch_.connection();
    if (connection == nullptr) return false;
    const std::optional<ScreenPoint> before = clientOrigin(connection, window_);
    if (!before) return false;
    watch_.forgetEarlierEvents();
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection);
    return watch_.waitFor(
        WindowWatch::Clock::now() + limit,
        [&](const xcb_generic_event_t &event) { return isConfigureNotifyOf(event, window_); },
        [&] {
            const std::optional<ScreenPoint> now = clientOrigin(connection, window_);
            if (!now) return true; // the window is gone: nothing to wait for
            // Asked to go from (10, 10) to (50, 10), a window that stops at (40, 10) satisfies
            // Moved but not There.
            return until == Until::There ? *now == ScreenPoint{x, y} : *now != *before;
        });
}

} // namespace lintara::ui::x11
