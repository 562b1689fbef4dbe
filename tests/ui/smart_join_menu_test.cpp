// Smart joining from the text area's context menu: "智慧段落整理" on the
// area's letter, "智慧全自動" from clipboard to clipboard.

#include "tests/ui/widget_test_support.h"
#include "ui/main_window.h"
#include "ui/text_area_line_list.h"

#include "ui/letter_text.h"

#include "cleaning/line_breaks.h"
#include "tests/support/test_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

using testing::answerMessageBoxes;
using testing::areaText;
using testing::letterArea;
using testing::mainWindow;
using testing::markerField;
using testing::progressBar;
using testing::setArea;
using testtext::crlf;

// A line the mail program cut at its column, a short genuine line, and a
// poem the classic cleaning would glue together.
const std::string kQuoted = crlf("> 我們下週三下午兩點在三樓會議室開會，請大家準時出席，並先看過附|"
                                 "> 件資料，好的。|"
                                 "> 謝謝|"
                                 ">|"
                                 "> > 春眠不覺曉，|"
                                 "> > 處處聞啼鳥。");
// Six quoted lines become five: only 附 and 件 meet again, which is the 1 that the message reports.
// The bare ">" leaves an empty line, and both marks of "> > " go.
const std::string kRebuilt =
    crlf("我們下週三下午兩點在三樓會議室開會，請大家準時出席，並先看過附件資料，好的。|"
         "謝謝|"
         "|"
         "春眠不覺曉，|"
         "處處聞啼鳥。");

class SmartJoinMenu : public testing::MainWindowFixture {};

TEST_F(SmartJoinMenu, ComesBelowTheToolkitsOwnEntries)
{
    QStringList captions;
    // The test runs no event loop of its own, so this fires only in the one the menu runs inside
    // sendEvent. It must be queued before the event is sent, and it must close the menu, or
    // sendEvent would not return.
    QTimer::singleShot(0, [&captions] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without a menu the captions stay empty and the size check below fails.
        if (menu == nullptr) return;
        for (const QAction *action : menu->actions())
            captions << (action->isSeparator() ? QStringLiteral("|") : action->text());
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            letterArea().mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(letterArea().viewport(), &event);

    // Five entries are the program's own, separators included, so six means at least one from the
    // toolkit. Stopping here also keeps the start given to mid() from going negative.
    ASSERT_GE(captions.size(), 6) << captions.join(u',').toStdString();
    EXPECT_EQ(captions.mid(captions.size() - 5),
              (QStringList{QStringLiteral("|"), QStringLiteral("智慧段落整理"), QStringLiteral("智慧全自動"),
                           QStringLiteral("|"), QStringLiteral("全自動用智慧整理")}));
    EXPECT_GT(captions.indexOf(QStringLiteral("|")), 0) << "the toolkit's entries come first";
}

TEST_F(SmartJoinMenu, RebuildsTheAreasLetterAndSaysHowManyLinesItJoined)
{
    setArea(kQuoted);
    // No percentage is -1, so a box that never opens cannot pass for a full bar.
    int barWhileOpen = -1;
    const auto messages = answerMessageBoxes([] { mainWindow().smartJoin(); },
                                             [&barWhileOpen] { barWhileOpen = progressBar().value(); });
    EXPECT_EQ(areaText(), kRebuilt);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("這次整理了1行!!")});
    EXPECT_EQ(barWhileOpen, 100);
    EXPECT_EQ(progressBar().value(), 0);
}

TEST_F(SmartJoinMenu, UsesTheMarkerInTheField)
{
    // The spaces around the marker are not required in the letter: "# 甲" has none in front and
    // still loses its mark, and "# # 乙" loses both.
    markerField().setText(QStringLiteral(" # "));
    setArea(crlf("# 甲|# # 乙"));
    answerMessageBoxes([] { mainWindow().smartJoin(); });
    EXPECT_EQ(areaText(), crlf("甲|乙"));
}

TEST_F(SmartJoinMenu, AutomaticRunGoesFromClipboardToClipboardSilently)
{
    // This text must be gone afterwards: the clipboard has to hold the rebuilt letter alone, and
    // the area has to end empty.
    letterArea().setPlainText(QStringLiteral("typed before"));
    // The clipboard text breaks lines with LF, while the letter constants use CR LF, so the input
    // and the expected result are both converted.
    QGuiApplication::clipboard()->setText(textFromLetter(crLfToLf(kQuoted)));
    const auto messages = answerMessageBoxes([] { mainWindow().smartCleanAutomatically(); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), textFromLetter(crLfToLf(kRebuilt)));
    EXPECT_TRUE(letterArea().document()->isEmpty());
    EXPECT_FALSE(mainWindow().isRunningAutomatically());
    // The commands speak again afterwards.
    setArea(kQuoted);
    EXPECT_EQ(answerMessageBoxes([] { mainWindow().smartJoin(); }).size(), 1u);
}

} // namespace
} // namespace lintara::ui
