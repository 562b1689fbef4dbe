/*
 * Swallows input events bound for one window while the gate is shut, through a filter on the whole
 * application that sees each event before its receiver does.
 */
#include "ui/input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace lintara::ui {
namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGate::InputGate(QWidget *window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

bool InputGate::eventFilter(QObject *watched, QEvent *event)
{
    if (open_ || !isInput(event->type())) return false;
    // A control counts through its top-level window; a dialog is a window of its own, even as this
    // one's child, so its input passes.
    if (const auto *widget = qobject_cast<const QWidget *>(watched)) return widget->window() == window_;
    // Native input reaches the QWindow before the widgets, so it is stopped there too.
    if (const auto *window = qobject_cast<const QWindow *>(watched)) return window == window_->windowHandle();
    return false;
}

} // namespace lintara::ui
