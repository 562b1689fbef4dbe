#pragma once

#include "ui/main_window.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

namespace lintara::ui::testing {

// The program's main window, made and shown by the test program as
// start-up makes and shows it.
MainWindow &mainWindow();

// One of the main window's information windows, once it has been opened
// (null before).
template <typename Window> Window *informationWindow() { return mainWindow().findChild<Window *>(); }

// Runs `action`, which is expected to open message boxes; each box is
// read and closed with Enter as soon as it is up. Returns the texts of the
// boxes in the order they came. `whileOpen` runs while each box is open.
std::vector<QString> answerMessageBoxes(const std::function<void()> &action,
                                        const std::function<void()> &whileOpen = {});

// Stands in for the browser and the mail program: writes down every
// address the program asks the desktop to open.
class OpenedAddresses final : public QObject {
    Q_OBJECT
public:
    OpenedAddresses();
    ~OpenedAddresses() override;
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl &address) { opened.push_back(address); }
};

} // namespace lintara::ui::testing
