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

// The outer top-left corner (frame included) that puts a window in the
// middle of the whole primary screen by its outer size, no further left or
// up than the screen's corner.
QPoint centreOfPrimaryScreenFor(QWidget *window);

// Places a window by its outer top-left corner: its client area goes where
// the frame the window manager reports leaves it. For a window about to be
// shown; a shown one is moved with WindowMover.
void placeOuterTopLeft(QWidget *window, QPoint place);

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

    // Asks for the window at `place` whether or not it seems to be there,
    // and waits until the window manager has answered. For a window just
    // shown: a window manager may still be framing it as it first activates
    // it, and have it anywhere meanwhile (kwin at times puts it at 0, 0, or
    // lets it be read there); once it has answered, it has the window where
    // it is to be, and readings are true.
    void settleAt(QPoint place);

private:
    QWidget *window_;
    std::unique_ptr<x11::MoveAnswers> answers_;
};

} // namespace lintara::ui
