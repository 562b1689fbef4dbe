#include "ui/secondary_window.h"

#include "ui/lintara_application.h"
#include "ui/window_frame.h"
#include "ui/x11_properties.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace lintara::ui {

SecondaryWindow::SecondaryWindow(const QString &caption, QSize clientSize)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void SecondaryWindow::setVisible(bool visible)
{
    // Where the user left it, by its outer corner, read from the screen as
    // it is now: a window manager may take the window out of its frame
    // anywhere once it is hidden.
    if (!visible && isVisible()) place_ = outerTopLeft(this);
    QWidget::setVisible(visible);
    if (visible) {
        raise();
        activateWindow();
    }
}

void SecondaryWindow::setOwner(QWidget *mainWindow)
{
    setParent(mainWindow, windowFlags());
    // Modal to its owner: window managers move the focus here when the
    // owner is clicked, and keep this window above it.
    setWindowModality(Qt::WindowModal);
}

void SecondaryWindow::bringBack()
{
    if (!isVisible()) return;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // The user has just reached for the main window, so the activation is
    // theirs, and asked for as a task bar asks for it: kwin refuses a
    // program's own request right after a click on another window, and
    // leaves the keyboard focus on the waiting main window.
    xcb_connection_t *connection = x11::connection();
    if (connection == nullptr || !x11::activateForUser(connection, static_cast<xcb_window_t>(winId())))
        activateWindow();
}

void SecondaryWindow::dismiss()
{
    setVisible(false);
    emit closed();
}

void SecondaryWindow::changeEvent(QEvent *event)
{
    // Minimized alone, the window would leave the main window waiting with
    // nothing on the screen to close; while it is open it stays up.
    if (isVisible() && refuseMinimized(this, event)) bringBack();
    QWidget::changeEvent(event);
}

bool SecondaryWindow::event(QEvent *event)
{
    // Some window managers place a dialog themselves when they map it (over
    // its owner), or are still framing it as they activate it; it is put
    // at its place again as the user gets it, before they can have moved it.
    if (event->type() == QEvent::WindowActivate && isVisible() && settling_) {
        settling_ = false;
        // The first time, the frame the window manager gives the window is
        // known only now.
        const bool first = centredPlace_.firstActivated(this, event);
        if (first) place_ = centredPlace_.place();
        WindowMover(this).settleAt(place_);
        if (first) firstOpened();
    }
    return QWidget::event(event);
}

void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    // The window only ever hides; closing it from outside is the closing button.
    event->ignore();
    runHandler([this] { dismiss(); });
}

void SecondaryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        runHandler([this] { dismiss(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void SecondaryWindow::showEvent(QShowEvent *event)
{
    // A window brought back from minimized stays where it is.
    if (event->spontaneous()) return QWidget::showEvent(event);
    // Centred the first time; afterwards wherever it was left.
    if (centredPlace_.firstShown(this)) place_ = centredPlace_.place();
    placeOuterTopLeft(this, place_);
    settling_ = parentWidget() != nullptr && parentWidget()->isVisible();
    QWidget::showEvent(event);
}

} // namespace lintara::ui
