#include "ui/outside_close.h"

#include "ui/x11_properties.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace lintara::ui {

OutsideCloseWatch::OutsideCloseWatch(QWidget *mainWindow, std::function<void()> closeProgram)
    : mainWindow_(mainWindow), closeProgram_(std::move(closeProgram))
{
    if (x11::connection() != nullptr) QCoreApplication::instance()->installNativeEventFilter(this);
}

OutsideCloseWatch::~OutsideCloseWatch()
{
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void OutsideCloseWatch::setWaiting(bool waiting)
{
    waiting_ = waiting;
    // The window's own flags change the window-manager hints in place; the
    // widget's flags (and so a later re-creation) keep the close box.
    if (QWindow *window = mainWindow_->windowHandle())
        window->setFlag(Qt::WindowCloseButtonHint,
                        !waiting && mainWindow_->windowFlags() & Qt::WindowCloseButtonHint);
}

bool OutsideCloseWatch::windowManagerOffersClose() const
{
    xcb_connection_t *connection = x11::connection();
    if (connection == nullptr || !x11::windowManagerRuns(connection)) return false;
    const auto actions = x11::readCardinals(connection, static_cast<xcb_window_t>(mainWindow_->winId()),
                                            x11::atom("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 64);
    // A window manager that does not say what it allows may offer anything.
    if (!actions) return true;
    const xcb_atom_t close = x11::atom("_NET_WM_ACTION_CLOSE");
    return std::find(actions->begin(), actions->end(), close) != actions->end();
}

bool OutsideCloseWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!waiting_ || eventType != "xcb_generic_event_t") return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    if (client->window != static_cast<xcb_window_t>(mainWindow_->winId()) || client->format != 32)
        return false;
    if (client->type != x11::atom("WM_PROTOCOLS") || client->data.data32[0] != x11::atom("WM_DELETE_WINDOW"))
        return false;
    if (windowManagerOffersClose()) return false; // the window's own close box, which does nothing now
    closeProgram_();
    return true;
}

} // namespace lintara::ui
