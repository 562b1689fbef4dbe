#pragma once

#include <QWidget>

namespace lintara::ui {

// An information window: a fixed-size dialog frame with a title bar and no
// title-bar buttons, created once and afterwards only shown and hidden. It
// has one designed way back to the main window, its closing button; every
// other way the window manager or the keyboard closes it (Esc, Alt+F4) goes
// the same way, so the main window is never left waiting with no
// information window on the screen.
class SecondaryWindow : public QWidget {
public:
    SecondaryWindow(const QString &caption, QSize clientSize);

    // Showing the window also makes it the active one, keyboard focus and all.
    void setVisible(bool visible) override;

protected:
    // What the closing button does.
    virtual void closeByButton() = 0;

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool placed_ = false;
    bool framed_ = false;
};

// Puts a window in the middle of the whole primary screen, no further left
// or up than its corner.
void centreOnPrimaryScreen(QWidget *window);

} // namespace lintara::ui
