#include "ui/secondary_window.h"

#include "ui/lintara_application.h"
#include "ui/window_frame.h"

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
    activateWindow();
}

void SecondaryWindow::changeEvent(QEvent *event)
{
    // Minimized alone, the window would leave the main window waiting with
    // nothing on the screen to close; while it is open it stays up.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) bringBack();
    QWidget::changeEvent(event);
}

bool SecondaryWindow::event(QEvent *event)
{
    // Some window managers place a dialog themselves when they map it (over
    // its owner); it is centred again as the user first gets it, before
    // they can have moved it.
    const QWidget *owner = parentWidget();
    if (event->type() == QEvent::WindowActivate && isVisible() && !opened_ && owner != nullptr &&
        owner->isVisible()) {
        opened_ = true;
        centreOnPrimaryScreen(this);
        firstOpened();
    }
    return QWidget::event(event);
}

void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    // The window only ever hides; closing it from outside is the closing button.
    event->ignore();
    runHandler([this] { closeByButton(); });
}

void SecondaryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        runHandler([this] { closeByButton(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void SecondaryWindow::showEvent(QShowEvent *event)
{
    // Centred the first time; afterwards wherever it was left.
    if (!placed_) {
        placed_ = true;
        centreOnPrimaryScreen(this);
    }
    QWidget::showEvent(event);
}

} // namespace lintara::ui
