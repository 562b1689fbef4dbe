#pragma once

#include "ui/letter_area.h"
#include "ui/main_window.h"

#include <QLineEdit>
#include <QObject>
#include <QProgressBar>
#include <QString>
#include <QUrl>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lintara::ui::testing {

// The program's main window, made and shown by the test program as
// start-up makes and shows it.
MainWindow &mainWindow();

// One of the main window's information windows, once it has been opened
// (null before).
template <typename Window> Window *informationWindow() { return mainWindow().findChild<Window *>(); }

// A window's control by its object name. A control that is not there
// fails the test that asked for it (GoogleTest reports the exception).
template <typename Control = QWidget> Control &control(const QObject &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1StringView(name));
    if (found == nullptr) throw std::logic_error(std::string("no control named ") + name);
    return *found;
}

// The main window's controls that the commands work on.
inline LetterArea &letterArea() { return control<LetterArea>(mainWindow(), "letterArea"); }
inline QLineEdit &markerField() { return control<QLineEdit>(mainWindow(), "markerField"); }
inline QProgressBar &progressBar() { return control<QProgressBar>(mainWindow(), "progressBar"); }

// The letter in the main window's text area as the passes read it, CR LF
// between its lines.
std::string areaText();
// Puts a letter (CR LF between its lines) in the main window's text area.
void setArea(const std::string &letter);

// For tests of the main window's commands: each starts with the text area
// empty, the marker field at its first ">" and the bar at 0, whatever the
// test before left.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
};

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
