#include "ui/startup_feedback.h"

#include "ui/x11_properties.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace lintara::ui {
namespace {

// A value of a startup-notification message, quoted where it must be.
QByteArray quoted(const QByteArray &value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\')) return value;
    QByteArray text("\"");
    for (const char c : value) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + '"';
}

// The message goes to the root window as client messages of 20 bytes each,
// the first of its own type, the last one ending with the message's nul.
void broadcast(xcb_connection_t *connection, const QByteArray &message)
{
    const xcb_window_t root = x11::rootWindow(connection);
    const xcb_atom_t begin = x11::atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = x11::atom("_NET_STARTUP_INFO");
    // Receivers tell senders apart by a window of the sender's.
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray bytes = message + '\0';
    for (qsizetype at = 0; at < bytes.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, bytes.constData() + at, std::min<qsizetype>(20, bytes.size() - at));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
}

} // namespace

StartupFeedback::StartupFeedback() : launch_(qgetenv("DESKTOP_STARTUP_ID")) {}

void StartupFeedback::end()
{
    if (launch_.isEmpty()) return;
    if (xcb_connection_t *connection = x11::connection())
        broadcast(connection, "remove: ID=" + quoted(launch_));
    launch_.clear();
}

} // namespace lintara::ui
