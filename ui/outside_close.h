#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

namespace lintara::ui {

// While the main window waits for an information window, its own close box
// does nothing, but a request to close the program from outside its
// windows (a task bar's close, wmctrl -c) still ends it. On X11 both reach
// the window as the same WM_DELETE_WINDOW message. So while it waits, the
// main window asks the window manager to offer no close function; a close
// request that still arrives, where the window manager has taken the close
// function away, can only have come from outside. A window manager that
// keeps offering the close function (openbox does, whatever the hints ask)
// leaves the two indistinguishable, and the request is ignored as before.
class OutsideCloseWatch final : public QAbstractNativeEventFilter {
public:
    OutsideCloseWatch(QWidget *mainWindow, std::function<void()> closeProgram);
    ~OutsideCloseWatch() override;
    OutsideCloseWatch(const OutsideCloseWatch &) = delete;
    OutsideCloseWatch &operator=(const OutsideCloseWatch &) = delete;

    // True while an information window is open.
    void setWaiting(bool waiting);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool windowManagerOffersClose() const;

    QWidget *mainWindow_;
    std::function<void()> closeProgram_;
    bool waiting_ = false;
};

} // namespace lintara::ui
