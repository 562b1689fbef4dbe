/*
 * Offers the toolkit's X connection, its display name, atoms and two window manager calls.
 * connection() and displayName() go through x11Application(), which gives null off the xcb
 * platform, and atom() turns a null connection into XCB_ATOM_NONE. The functions that take a
 * connection use it unchecked, so callers must have a working one.
 */
#include "ui/x11_properties.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <optional>

// Last: Xlib's macros must not meet the toolkit's headers. Only its
// DisplayString is used, a macro: nothing to link.
#include <X11/Xlib.h>

namespace lintara::ui::x11 {
namespace {

const QNativeInterface::QX11Application *x11Application()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

} // namespace

xcb_connection_t *connection()
{
    const auto *x11 = x11Application();
    return x11 != nullptr ? x11->connection() : nullptr;
}

QByteArray displayName()
{
    const auto *x11 = x11Application();
    Display *display = x11 != nullptr ? x11->display() : nullptr;
    return display != nullptr ? QByteArray(DisplayString(display)) : QByteArray();
}

xcb_atom_t atom(std::string_view name)
{
    // Only the GUI thread speaks to the X server through the toolkit's
    // connection.
    static std::optional<AtomCache> atoms;
    xcb_connection_t *current = connection();
    if (current == nullptr) return XCB_ATOM_NONE;
    // Atom numbers belong to one server, so a changed connection starts an empty cache instead of
    // reusing the old numbers.
    if (!atoms || atoms->connection() != current) atoms.emplace(current);
    return (*atoms)(name);
}

bool windowManagerRuns(xcb_connection_t *connection)
{
    const auto check = readCardinals(connection, rootWindow(connection), atom("_NET_SUPPORTING_WM_CHECK"),
                                     XCB_ATOM_WINDOW, 1);
    // A missing property, or one of another type, gives nullopt; one without a value gives an
    // empty list.
    return check && !check->empty();
}

bool activateForUser(xcb_connection_t *connection, xcb_window_t window)
{
    if (!windowManagerRuns(connection)) return false;
    constexpr std::uint32_t kSourceActingForUser = 2;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom("_NET_ACTIVE_WINDOW");
    request.data.data32[0] = kSourceActingForUser;
    request.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root window with the substructure masks, which is where a window manager listens
    // for such requests.
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    // xcb only queues requests until a flush. The true below means that the request was sent, not
    // that the window has become active.
    xcb_flush(connection);
    return true;
}

} // namespace lintara::ui::x11
