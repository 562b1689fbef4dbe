#pragma once

#include <QMargins>
#include <QPoint>

#include <memory>

class QWidget;

namespace lintara::ui {

namespace x11 {
class MoveAnswers;
}

// The frame a window manager puts around a top-level window (title bar and
// borders), as the window manager itself reports it. Placement by the outer
// size needs it before the window manager has framed the window: on X11 the
// frame is asked for before the first mapping (_NET_REQUEST_FRAME_EXTENTS)
// and waited for, a short while at most. Without a window manager, or where
// it reports nothing, the frame is empty; on other platforms it is what the
// toolkit knows.
QMargins windowFrame(QWidget *window);

// Puts a window in the middle of the whole primary screen by its outer size
// (frame included), no further left or up than the screen's corner.
void centreOnPrimaryScreen(QWidget *window);

// Where a window's outer top-left corner (frame included) really is on the
// screen now. On X11 the server is asked, so that a place a window manager
// refused or changed is read back as it is.
QPoint outerTopLeft(QWidget *window);

// Moves a shown window by its outer top-left corner, and reads back where
// it really is. On X11 each move waits (a while at most) until the window
// manager has carried it out or refused it, so that the next reading sees
// where the window went, however slow the window manager.
class WindowMover {
public:
    explicit WindowMover(QWidget *window);
    ~WindowMover();
    WindowMover(const WindowMover &) = delete;
    WindowMover &operator=(const WindowMover &) = delete;

    QPoint outerTopLeft() const { return ui::outerTopLeft(window_); }
    void moveOuterTopLeft(QPoint place);

private:
    QWidget *window_;
    std::unique_ptr<x11::MoveAnswers> answers_;
};

} // namespace lintara::ui
