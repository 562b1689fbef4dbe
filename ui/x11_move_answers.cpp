#include "ui/x11_move_answers.h"

#include "ui/xcb_connection.h"

#include <poll.h>

#include <cstdint>
#include <optional>

namespace lintara::ui::x11 {
namespace {

using Clock = std::chrono::steady_clock;

bool isConfigureNotifyOf(const xcb_generic_event_t *event, xcb_window_t window)
{
    if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
    return reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window == window;
}

} // namespace

MoveAnswers::MoveAnswers(xcb_window_t window) : window_(window)
{
    // The same display as the program's (Qt takes it from DISPLAY too).
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, window_, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server hears for us from now on.
    const Reply<xcb_get_input_focus_reply_t> roundTrip(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    connection_ = connection;
}

MoveAnswers::~MoveAnswers()
{
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

void MoveAnswers::forgetEarlierAnswers()
{
    while (Reply<xcb_generic_event_t>(xcb_poll_for_event(connection_))) {
    }
}

bool MoveAnswers::moveAndWait(int x, int y, Until until, std::chrono::milliseconds limit)
{
    if (connection_ == nullptr) return false;
    const std::optional<ScreenPoint> before = clientOrigin(connection_, window_);
    if (!before) return false;
    forgetEarlierAnswers();
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection_);
    const auto done = [&] {
        const std::optional<ScreenPoint> now = clientOrigin(connection_, window_);
        if (!now) return true; // the window is gone: nothing to wait for
        return until == Until::There ? *now == ScreenPoint{x, y} : *now != *before;
    };
    const auto deadline = Clock::now() + limit;
    for (;;) {
        bool answered = false;
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)})
            answered = answered || isConfigureNotifyOf(event.get(), window_);
        if (answered && done()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0) return false;
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

} // namespace lintara::ui::x11
