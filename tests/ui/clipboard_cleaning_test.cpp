// The cleaning of `lintara --clean-clipboard` is the window's automatic run:
// for each letter it gives what 全自動 and 智慧全自動 leave on the clipboard,
// on the letters where the window and lintara-clean part ways too.

#include "tests/ui/widget_test_support.h"

#include "ui/clipboard_cleaning.h"

#include "ui/main_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

using testing::mainWindow;

struct Letter {
    const char *name;
    QString text;
};

// What the window's run leaves on the clipboard for `letter`.
QString windowRun(const QString &letter, Joining joining)
{
    QGuiApplication::clipboard()->setText(letter);
    if (joining == Joining::Smart)
        mainWindow().smartCleanAutomatically();
    else
        mainWindow().cleanAutomatically();
    return QGuiApplication::clipboard()->text();
}

TEST(ClipboardCleaning, GivesWhatTheAutomaticRunGives)
{
    const Letter letters[] = {
        {"cut Chinese lines", QStringLiteral("> > 這一行很長這一行很長\n> > 尾巴\n> 謝謝\n")},
        {"no final line break", QStringLiteral("> 我們下週三下午兩點在三樓會議室開會，請大家準\n> 時出席")},
        // The window leaves the mark out; lintara-clean puts it back in front.
        {"a byte-order mark in front", QStringLiteral("\uFEFF> 甲\n> 乙")},
        {"separators the text area shows as line breaks", QStringLiteral("> 甲\u2028> 乙\u2029> 丙\uFDD0丁")},
        {"lone CRs among CR LFs", QStringLiteral("> 甲\r> 乙\r\n> 丙\r")},
        {"blank lines and spaces only", QStringLiteral("\n  \n>\n")},
        {"a paragraph re-wrapped under two quote levels",
         QStringLiteral("> > 下週一起圖書館的開放時間延長到晚上十點，週末則維持原來的時間，請\n"
                        "> > 大家多加利用。\n> > 謝謝！\n> > 館員 小林\n")},
    };
    for (const Joining joining : {Joining::Classic, Joining::Smart})
        for (const Letter &letter : letters)
            EXPECT_EQ(cleanClipboardText(letter.text, joining).text.toStdString(),
                      windowRun(letter.text, joining).toStdString())
                << letter.name << (joining == Joining::Smart ? ", smart joining" : ", classic cleaning");
}

} // namespace
} // namespace lintara::ui
