#include "ui/x11_move_answers.h"

#include <poll.h>

#include <cstdint>
#include <cstdlib>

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
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    connection_ = connection;
}

MoveAnswers::~MoveAnswers()
{
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

void MoveAnswers::forgetEarlierAnswers()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
        std::free(event);
}

bool MoveAnswers::clientOrigin(int &x, int &y)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window_, root, 0, 0), nullptr);
    if (reply == nullptr) return false;
    x = reply->dst_x;
    y = reply->dst_y;
    std::free(reply);
    return true;
}

bool MoveAnswers::moveAndWait(int x, int y, Until until, std::chrono::milliseconds limit)
{
    if (connection_ == nullptr) return false;
    int beforeX = 0;
    int beforeY = 0;
    if (!clientOrigin(beforeX, beforeY)) return false;
    forgetEarlierAnswers();
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection_);
    const auto done = [&] {
        int nowX = 0;
        int nowY = 0;
        if (!clientOrigin(nowX, nowY)) return true; // the window is gone: nothing to wait for
        return until == Until::There ? nowX == x && nowY == y : nowX != beforeX || nowY != beforeY;
    };
    const auto deadline = Clock::now() + limit;
    for (;;) {
        bool answered = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
            answered = answered || isConfigureNotifyOf(event, window_);
            std::free(event);
        }
        if (answered && done()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0) return false;
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

} // namespace lintara::ui::x11
