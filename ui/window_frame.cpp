#include "ui/window_frame.h"

#include "ui/x11_move_answers.h"
#include "ui/x11_properties.h"
#include "ui/x11_window_watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <optional>

namespace lintara::ui {
namespace {

using x11::atom;
using x11::readCardinals;
using x11::rootWindow;
using x11::windowManagerRuns;

using Clock = x11::WindowWatch::Clock;

// How long a window manager gets to report a frame or to carry out a move.
// Most answer within a few milliseconds, mutter on a busy machine within a
// fifth of a second or so; the limits only keep a stalled one from holding
// the program.
constexpr auto kFrameReportWait = std::chrono::milliseconds(500);
constexpr auto kMoveWait = std::chrono::milliseconds(1000);

// Whether a running window manager promises to report frames.
bool windowManagerReportsFrames(xcb_connection_t *connection)
{
    if (!windowManagerRuns(connection)) return false;
    const auto supported =
        readCardinals(connection, rootWindow(connection), atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported) return false;
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    return std::find(supported->begin(), supported->end(), extents) != supported->end();
}

std::optional<QMargins> reportedFrame(xcb_connection_t *connection, xcb_window_t window)
{
    const auto extents = readCardinals(connection, window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (!extents || extents->size() != 4) return std::nullopt;
    const auto at = [&](int i) { return static_cast<int>((*extents)[i]); };
    return QMargins(at(0), at(2), at(1), at(3)); // left, right, top, bottom on the wire
}

void askForFrame(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

bool isChangeOf(const xcb_generic_event_t &event, xcb_window_t window, xcb_atom_t property)
{
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto &change = reinterpret_cast<const xcb_property_notify_event_t &>(event);
    return change.window == window && change.atom == property;
}

// Asks the window manager for the frame it will give the window and waits
// for its report, heard on a connection of our own (see WindowWatch).
std::optional<QMargins> awaitedFrame(xcb_connection_t *connection, xcb_window_t window)
{
    x11::WindowWatch watch(x11::displayName().constData(), window, XCB_EVENT_MASK_PROPERTY_CHANGE);
    if (!watch.connected()) return std::nullopt;
    // From here on every report is heard; one that came before is read.
    std::optional<QMargins> frame = reportedFrame(watch.connection(), window);
    if (frame) return frame;
    // On the toolkit's connection, after the window's hints: the frame
    // depends on them.
    askForFrame(connection, window);
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    watch.waitFor(
        Clock::now() + kFrameReportWait,
        [&](const xcb_generic_event_t &event) { return isChangeOf(event, window, extents); },
        [&] {
            frame = reportedFrame(watch.connection(), window);
            return frame.has_value();
        });
    return frame;
}

// Where the window's client area really is, in root coordinates.
std::optional<QPoint> clientOrigin(xcb_connection_t *connection, xcb_window_t window)
{
    const auto origin = x11::clientOrigin(connection, window);
    if (!origin) return std::nullopt;
    return QPoint(origin->x, origin->y);
}

QMargins toolkitFrame(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Places the client area; the window manager puts its frame around it.
void placeClientArea(QWidget *window, QPoint origin) { window->setGeometry(QRect(origin, window->size())); }

} // namespace

QMargins windowFrame(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (connection == nullptr) return toolkitFrame(window);
    if (!windowManagerReportsFrames(connection)) return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (const auto frame = reportedFrame(connection, id)) return *frame;
    return awaitedFrame(connection, id).value_or(QMargins());
}

QPoint centreOfPrimaryScreenFor(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return window->frameGeometry().topLeft();
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(windowFrame(window));
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    return area.topLeft() + QPoint(left, top);
}

void placeOuterTopLeft(QWidget *window, QPoint place)
{
    const QMargins frame = windowFrame(window);
    placeClientArea(window, place + QPoint(frame.left(), frame.top()));
}

QPoint outerTopLeft(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (connection == nullptr || !window->isVisible()) return window->frameGeometry().topLeft();
    const auto origin = clientOrigin(connection, static_cast<xcb_window_t>(window->winId()));
    if (!origin) return window->frameGeometry().topLeft();
    const QMargins frame = windowFrame(window);
    return *origin - QPoint(frame.left(), frame.top());
}

WindowMover::WindowMover(QWidget *window) : window_(window)
{
    if (x11::connection() != nullptr && window->isVisible())
        answers_ = std::make_unique<x11::MoveAnswers>(x11::displayName().constData(),
                                                      static_cast<xcb_window_t>(window->winId()));
}

WindowMover::~WindowMover() = default;

void WindowMover::moveOuterTopLeft(QPoint place)
{
    const QMargins frame = windowFrame(window_);
    const QPoint client = place + QPoint(frame.left(), frame.top());
    if (answers_ == nullptr || !answers_->connected()) {
        placeClientArea(window_, client);
        return;
    }
    // Where the window is already, no window manager has anything to do
    // (and some say nothing).
    const auto before = clientOrigin(x11::connection(), static_cast<xcb_window_t>(window_->winId()));
    if (before && *before == client) return;
    // Qt hears where the window went when it next handles its events.
    answers_->moveAndWait(client.x(), client.y(), x11::MoveAnswers::Until::Moved, kMoveWait);
}

void WindowMover::settleAt(QPoint place)
{
    if (answers_ == nullptr || !answers_->connected() || !windowManagerRuns(x11::connection())) {
        placeOuterTopLeft(window_, place);
        return;
    }
    const QMargins frame = windowFrame(window_);
    answers_->moveAndWait(place.x() + frame.left(), place.y() + frame.top(), x11::MoveAnswers::Until::There,
                          kMoveWait);
}

} // namespace lintara::ui
