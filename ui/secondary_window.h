#pragma once

#include "ui/window_behaviour.h"

#include <QWidget>

namespace lintara::ui {

// An information window: a fixed-size dialog frame with a title bar and no
// title-bar buttons, created once and afterwards only shown and hidden. It
// has one designed way back to the main window, its closing button; every
// other way the window manager or the keyboard closes it (Esc, and Alt+F4
// or a window menu's close where the window manager offers them) goes the
// same way, so the main window is never left waiting with no information
// window on the screen.
class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    SecondaryWindow(const QString &caption, QSize clientSize);

    // Makes the window belong to the main window, as a dialog of its own:
    // every window manager then keeps it above the main window, and sends a
    // click on the main window to it.
    void setOwner(QWidget *mainWindow);

    // Showing the window also makes it the active one, keyboard focus and all.
    void setVisible(bool visible) override;

    // Brings the open window back to the front, restored and active, when
    // the user has reached for the main window that waits for it.
    void bringBack();

signals:
    // The window has been closed (it only ever hides), whichever way.
    void closed();

protected:
    // What the closing button does: hides the window and says so.
    void dismiss();
    // The first time the user has the window in front of them.
    virtual void firstOpened() {}

    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CentredPlace centredPlace_;
    QPoint place_; // outer top-left: where it is shown
    bool settling_ = false;
};

} // namespace lintara::ui
