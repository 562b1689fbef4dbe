#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace lintara::ui {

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

// The outer top edge of a window, where it really is on the screen now. On
// X11 the server is asked, so that a position a window manager refused or
// changed is read back as it is.
int outerTop(QWidget *window);

// Moves a window's outer top edge to `top`, keeping its left edge, and waits
// (briefly) until the window manager has carried the move out.
void moveOuterTop(QWidget *window, int top);

} // namespace lintara::ui
