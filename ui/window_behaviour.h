#pragma once

#include <QPoint>

class QEvent;
class QWidget;

namespace lintara::ui {

// What the program's windows (the main window, the information windows and
// the message boxes) do alike about where they stand and staying on the
// screen.

// Undoes a minimizing the window manager has just done to `window`, for a
// window that must stay on the screen while the program waits on it (some
// window managers offer minimize on every window, whatever it asks for).
// True when it did, so that the caller can bring back what belongs with it.
bool refuseMinimized(QWidget *window, const QEvent *event);

// A window's centred place: the outer top-left corner that puts it in the
// middle of the primary screen by its outer size. Worked out when the
// window is first shown, and once more when it is first activated: only
// then has the window manager framed it for sure, and some window managers
// place a dialog over its owner as they map it.
class CentredPlace {
public:
    // From showEvent(): true the first time, with the place worked out.
    bool firstShown(QWidget *window);
    // From event(): true at the window's first activation, with the place
    // worked out afresh.
    bool firstActivated(QWidget *window, const QEvent *event);

    QPoint place() const { return place_; }

private:
    QPoint place_;
    bool shown_ = false;
    bool activated_ = false;
};

} // namespace lintara::ui
