// "全自動用智慧整理" in the text area's context menu: when checked, 全自動
// runs with smart joining; the choice is kept in the user's settings file
// for the next run, and is off until the user turns it on.

#include "tests/ui/widget_test_support.h"

#include "ui/clipboard_cleaning.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

using testing::letterArea;
using testing::mainWindow;

const QString kEntry = QStringLiteral("全自動用智慧整理");
// A line the mail program cut at its column and a poem: the classic run
// glues the poem together, smart joining keeps it.
const QString kLetter = QStringLiteral("> 我們下週三下午兩點在三樓會議室開會，請大家準時出席，並先看過附\n"
                                       "> 件資料，好的。\n"
                                       "> 謝謝\n"
                                       ">\n"
                                       "> > 春眠不覺曉，\n"
                                       "> > 處處聞啼鳥。\n");

QString settingsFile()
{
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/lintara/lintara.ini");
}

QByteArray settingsFileText()
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SeenEntry {
    bool found = false;
    bool checkable = false;
    bool checked = false;
};

// Opens the text area's context menu and looks at the entry, choosing it
// when `choose` says so, as a click on it would.
SeenEntry openMenuAtEntry(bool choose)
{
    SeenEntry seen;
    QTimer::singleShot(0, [&seen, choose] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction *action : menu->actions()) {
            if (action->text() != kEntry) continue;
            seen = {true, action->isCheckable(), action->isChecked()};
            if (choose) action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            letterArea().mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(letterArea().viewport(), &event);
    return seen;
}

bool entryIsChecked()
{
    const SeenEntry seen = openMenuAtEntry(false);
    EXPECT_TRUE(seen.found && seen.checkable) << "the menu has the entry, with a check box";
    return seen.checked;
}

// What 全自動 leaves on the clipboard for the letter.
QString automaticRun()
{
    QGuiApplication::clipboard()->setText(kLetter);
    mainWindow().cleanAutomatically();
    return QGuiApplication::clipboard()->text();
}

class AutomaticRunPreference : public ::testing::Test {
protected:
    // As on a first start: no settings file yet.
    void SetUp() override
    {
        QFile::remove(settingsFile());
        mainWindow().clearLetter();
        ASSERT_NE(cleanClipboardText(kLetter, Joining::Smart).text,
                  cleanClipboardText(kLetter, Joining::Classic).text);
    }
    void TearDown() override { QFile::remove(settingsFile()); }

    const QString smart = cleanClipboardText(kLetter, Joining::Smart).text;
    const QString classic = cleanClipboardText(kLetter, Joining::Classic).text;
};

TEST_F(AutomaticRunPreference, IsOffAtFirstAndTheButtonRunsClassically)
{
    EXPECT_FALSE(entryIsChecked());
    EXPECT_EQ(automaticRun().toStdString(), classic.toStdString());
}

TEST_F(AutomaticRunPreference, CheckedTheButtonJoinsSmartlyAndTheFileKeepsItUncheckedClassicAgain)
{
    openMenuAtEntry(true);
    EXPECT_TRUE(entryIsChecked());
    EXPECT_EQ(automaticRun().toStdString(), smart.toStdString());
    EXPECT_TRUE(settingsFileText().contains("smart-joining=true")) << settingsFileText().toStdString();

    openMenuAtEntry(true);
    EXPECT_FALSE(entryIsChecked());
    EXPECT_EQ(automaticRun().toStdString(), classic.toStdString());
    EXPECT_TRUE(settingsFileText().contains("smart-joining=false")) << settingsFileText().toStdString();
}

TEST_F(AutomaticRunPreference, AChoiceAnEarlierRunLeftHolds)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[automatic-run]\nsmart-joining=true\n");
    file.close();
    EXPECT_TRUE(entryIsChecked());
    EXPECT_EQ(automaticRun().toStdString(), smart.toStdString());
}

} // namespace
} // namespace lintara::ui
