#pragma once

#include <QObject>

class QWidget;

namespace lintara::ui {

// Makes a window ignore mouse and keyboard input while it is closed, without
// changing its look: its controls are not greyed and keep their own enabled
// state. This is how the main window waits while an information window is
// open.
class InputGate final : public QObject {
    Q_OBJECT

public:
    explicit InputGate(QWidget *window);

    void setOpen(bool open) { open_ = open; }
    bool isOpen() const { return open_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    bool open_ = true;
};

} // namespace lintara::ui
