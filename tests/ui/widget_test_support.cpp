/*
 * Lets widget tests drive the one main window and see what it does to the outside. Letters go in
 * and out of the text area through conversions between letter text and Qt text. Message boxes are
 * answered from a timer while the tested action is still running, and web and mail addresses are
 * diverted to a recording object for as long as it lives.
 */
#include "tests/ui/widget_test_support.h"

#include "ui/letter_text.h"
#include "ui/text_area_line_list.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace lintara::ui::testing {

std::string areaText() { return TextAreaLineList(&letterArea()).text(); }

void setArea(const std::string &letter) { letterArea().setPlainText(textFromLetter(letter)); }

void MainWindowFixture::SetUp()
{
    mainWindow().clearLetter();
    markerField().setText(QStringLiteral(">"));
    progressBar().setValue(0);
}

std::vector<QString> answerMessageBoxes(const std::function<void()> &action,
                                        const std::function<void()> &whileOpen)
{
    std::vector<QString> texts;
    QTimer watcher;
    watcher.setInterval(5);
    // A box opened with exec() keeps action() from returning until it closes, but its nested event
    // loop still runs timers, so the answer has to come from here.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Other modal windows, and a box not yet visible, are left for a later tick.
        if (box == nullptr || !box->isVisible()) return;
        texts.push_back(box->text());
        if (whileOpen) whileOpen();
        QTest::keyClick(box, Qt::Key_Enter);
    });
    watcher.start();
    action();
    watcher.stop();
    return texts;
}

OpenedAddresses::OpenedAddresses()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
}

OpenedAddresses::~OpenedAddresses()
{
    // The handlers are process-wide and point at this object, so they must go before it does.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

} // namespace lintara::ui::testing
