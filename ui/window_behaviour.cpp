/*
 * Reacts to window events that callers pass in, undoing a minimize and working out a centred place
 * at two moments. Each moment has its own flag, so repeated events leave place_ as it is.
 */
#include "ui/window_behaviour.h"

#include "ui/window_frame.h"

#include <QEvent>
#include <QWidget>

namespace lintara::ui {

bool refuseMinimized(QWidget *window, const QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange || !window->isMinimized()) return false;
    // Clears only the minimized bit, so a window that was also maximized stays so.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    return true;
}

bool CentredPlace::firstShown(QWidget *window)
{
    if (shown_) return false;
    shown_ = true;
    place_ = centreOfPrimaryScreenFor(window);
    return true;
}

bool CentredPlace::firstActivated(QWidget *window, const QEvent *event)
{
    if (activated_ || event->type() != QEvent::WindowActivate) return false;
    activated_ = true;
    place_ = centreOfPrimaryScreenFor(window);
    return true;
}

} // namespace lintara::ui
