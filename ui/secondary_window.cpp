#include "secondary_window.h"

#include "lintara_application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace lintara::ui {

void centreOnPrimaryScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    window->move(area.left() + left, area.top() + top);
}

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

bool SecondaryWindow::event(QEvent *event)
{
    // At the first activation a window manager has framed the window: centre
    // it again by its outer size, before the user can have moved it.
    if (event->type() == QEvent::WindowActivate && !framed_) {
        framed_ = true;
        centreOnPrimaryScreen(this);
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
