// The main window and its commands, on real widgets and the real clipboard.

#include "tests/ui/widget_test_support.h"

#include "ui/about_window.h"
#include "ui/letter_text.h"
#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/program_messages.h"
#include "ui/text_area_line_list.h"
#include "ui/version_window.h"

#include "tests/reference/reference_passes.h"
#include "tests/support/test_files.h"
#include "tests/support/test_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

using testing::answerMessageBoxes;
using testtext::crlf;

std::string areaText() { return TextAreaLineList(Form1->Memo1).text(); }

void setArea(const std::string &letter) { Form1->Memo1->setPlainText(textFromLetter(letter)); }

void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form1->clearLetter();
        Form1->Edit1->setText(QStringLiteral(">"));
        Form1->ProgressBar1->setValue(0);
    }
};

TEST_F(MainWindowTest, StartsEmptyWithItsCaptionAndMarker)
{
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lintara v1.3版(FreeWare)"));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral(">"));
    EXPECT_EQ(Form1->ProgressBar1->value(), 0);
    EXPECT_EQ(Form1->size(), QSize(604, 404));
    EXPECT_EQ(DemoText, testtext::demoLetterFile());
    EXPECT_EQ(Form1->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(MainWindowTest, DemonstrationLetterIsAppended)
{
    TextAreaLineList lines(Form1->Memo1);
    Form1->appendDemoLetter();
    EXPECT_EQ(lines.count(), 22);
    EXPECT_EQ(lines.line(21), "");
    EXPECT_TRUE(areaText().ends_with("\r\n\r\n"));
    Form1->appendDemoLetter();
    EXPECT_EQ(lines.count(), 44);

    setArea("typed");
    Form1->appendDemoLetter();
    EXPECT_EQ(lines.count(), 22);
    EXPECT_EQ(areaText(), "typed\r\n" + DemoText);
}

TEST_F(MainWindowTest, PasteReplacesTheSelectionAndIgnoresAnEmptyClipboard)
{
    setArea("abcdef");
    QTextCursor cursor = Form1->Memo1->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    Form1->Memo1->setTextCursor(cursor);
    setClipboard(QStringLiteral("中\n文"));
    Form1->pasteLetter();
    EXPECT_EQ(areaText(), "ab中\r\n文ef");

    QGuiApplication::clipboard()->clear();
    Form1->pasteLetter();
    EXPECT_EQ(areaText(), "ab中\r\n文ef");
}

TEST_F(MainWindowTest, WhatLooksLikeALineIsALine)
{
    // The automatic run reads the clipboard itself; it must see the lines a
    // paste into the area gives.
    const QString pasted[] = {
        QStringLiteral("a\u2028b"),            // line separator
        QStringLiteral("a\uFDD0b\uFDD1c"),     // frame marks
        QStringLiteral("a\rb\r\nc\nd\u2029e"), // every other kind of break
        QStringLiteral("中\u00A0文😀"),
    };
    for (const QString &text : pasted) {
        Form1->clearLetter();
        setClipboard(text);
        Form1->pasteLetter();
        EXPECT_EQ(areaText(), letterFromText(asPastedLines(text))) << text.toStdString();
    }
    Form1->clearLetter();
    QTest::keyClicks(Form1->Memo1, QStringLiteral("> a"));
    QTest::keyClick(Form1->Memo1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(Form1->Memo1, QStringLiteral("> b"));
    EXPECT_EQ(areaText(), "> a\r\n> b");
}

TEST_F(MainWindowTest, CopyLeavesAllSelectedAndSaysSoOnce)
{
    setArea(crlf("第一行|第二行\u00A0"));
    const auto texts = answerMessageBoxes([] { Form1->copyLetter(); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("已經複製到剪貼簿了,到新信件中按下 Ctrl+V 吧!!"));
    EXPECT_EQ(Form1->Memo1->textCursor().selectedText().size(),
              Form1->Memo1->document()->characterCount() - 1);
    EXPECT_EQ(clipboardText(), QStringLiteral("第一行\n第二行\u00A0")); // the no-break space stays one
}

TEST_F(MainWindowTest, StrippingReportsAndResetsTheBarAfterTheBox)
{
    Form1->appendDemoLetter();
    int barWhileOpen = -1;
    const auto texts = answerMessageBoxes([] { Form1->stripMarkers(); },
                                          [&] { barWhileOpen = Form1->ProgressBar1->value(); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("總共吃了42個 '>'"));
    EXPECT_EQ(barWhileOpen, 100);
    EXPECT_EQ(Form1->ProgressBar1->value(), 0);
    EXPECT_EQ(Form1->Memo1->textCursor().position(), Form1->Memo1->document()->characterCount() - 1);

    EXPECT_EQ(answerMessageBoxes([] { Form1->joinLines(); }),
              std::vector<QString>{QStringLiteral("這次整理了1行!!")});
    EXPECT_EQ(Form1->FJoinedCount, 1);
    // The caret stands where the joined line was removed: the start of line 14.
    EXPECT_EQ(Form1->Memo1->textCursor().blockNumber(), 14);
    EXPECT_EQ(answerMessageBoxes([] { Form1->joinLines(); }),
              std::vector<QString>{QStringLiteral("這次整理了0行!!")});
    EXPECT_EQ(Form1->FJoinedCount, 0);
}

// What resting the pointer on a control shows: the help event goes to the
// control and, while none takes it, on up through its parents. A marker
// text stands in the pop-up beforehand, so that showing nothing shows.
QString hintShownFor(QWidget *control)
{
    const QString nothing = QStringLiteral("(nothing shown)");
    QToolTip::showText(Form1->mapToGlobal(QPoint(1, 1)), nothing, Form1);
    const QPoint middle = control->rect().center();
    QHelpEvent resting(QEvent::ToolTip, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &resting);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown == nothing ? QString() : shown;
}

TEST_F(MainWindowTest, HintsAndTabOrder)
{
    // The hint each control shows. The picture shows the window's hint; the
    // text area, the marker field, its label and the panel show none, not
    // even one of a parent's.
    const struct {
        QWidget *control;
        const char *hint;
    } hints[] = {
        {Form1->Button6, "就是把E-mail的文章貼到這兒嘛"},
        {Form1->Button1, "幫你除掉回信時所產生的\">\"符號"},
        {Form1->Button2, "讓段落分明,越按越簡潔ㄛ~~"},
        {Form1->Button3, "就是幫你按了Ctrl+C嘛"},
        {Form1->Button4, "畫面清空,再處理其它ㄌㄡ"},
        {Form1->Button5, "結束程式"},
        {Form1->Button9, "會自動從步驟1做到步驟5"},
        {Form1->Button7, "秀個笑話來試試"},
        {Form1->Button8, "看看使用說明~~"},
        {Form1->ProgressBar1, "完成率"},
        {Form1->Image1, "Who am i??"},
        {Form1->Memo1, ""},
        {Form1->Edit1, ""},
        {Form1->Label1, ""},
        {Form1->Panel1, ""},
    };
    for (const auto &h : hints)
        EXPECT_EQ(hintShownFor(h.control).toStdString(), h.hint);

    const QWidget *order[] = {Form1->Memo1,   Form1->Button6, Form1->Button4, Form1->Button5,
                              Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button7,
                              Form1->Button8, Form1->Button9, Form1->Edit1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(Form1))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << "after control " << i;
    }
}

TEST_F(MainWindowTest, TabLeavesTheTextAreaForTheButtons)
{
    Form1->Memo1->setFocus();
    QTest::keyClick(Form1->Memo1, Qt::Key_Tab);
    EXPECT_EQ(areaText(), "");
    EXPECT_EQ(Form1->focusWidget(), Form1->Button6);
}

TEST_F(MainWindowTest, MessageBoxStandsInTheMiddleAndWrapsAtHalfTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QString &text : {QStringLiteral("這次整理了0行!!"), QString(300, QChar(0x5B57))}) {
        QRect frame;
        int labelWidth = 0;
        answerMessageBoxes([&] { showProgramMessage(text); },
                           [&] {
                               auto *box = QApplication::activeModalWidget();
                               frame = box->frameGeometry();
                               labelWidth =
                                   box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->width();
                           });
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1) << frame.width();
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << frame.height();
        EXPECT_LE(labelWidth, screen.width() / 2);
    }
}

TEST_F(MainWindowTest, ClearKeepsTheMarkerField)
{
    Form1->Edit1->setText(QStringLiteral("#"));
    setArea("abc");
    Form1->clearLetter();
    EXPECT_EQ(areaText(), "");
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("#"));
}

TEST_F(MainWindowTest, AutomaticRunCleansTheClipboardSilently)
{
    // The letter as "4.Copy全文" copies it right after "示範文件" on an empty area.
    Form1->appendDemoLetter();
    answerMessageBoxes([] { Form1->copyLetter(); });
    setArea("typed text goes");

    const auto texts = answerMessageBoxes([] { Form1->cleanAutomatically(); });
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(areaText(), "");
    EXPECT_FALSE(Form1->FAutoRunning);
    EXPECT_EQ(Form1->FJoinedCount, 0);
    EXPECT_EQ(Form1->ProgressBar1->value(), 0);

    // The area held the letter and the empty line after it: the cleaned
    // letter with one more line break.
    const std::string expected = testtext::cleanedDemoLetterFile() + "\n";
    EXPECT_EQ(clipboardText().toStdString(), expected);

    // A second run finds nothing more to do.
    answerMessageBoxes([] { Form1->cleanAutomatically(); });
    EXPECT_EQ(clipboardText().toStdString(), expected);

    // And the commands speak again afterwards.
    EXPECT_EQ(answerMessageBoxes([] { Form1->joinLines(); }).size(), 1u);
}

TEST_F(MainWindowTest, AutomaticRunUsesTheMarkerFieldAndLosesNothingOfHostileText)
{
    const std::string longLine(1'000'000, 'x');
    const struct {
        const char *what;
        QString marker;
        QString clipboard;
    } cases[] = {
        {"a user's marker", QStringLiteral("#"), QStringLiteral("# # 這一行很長這一行很長\n# # 尾巴\n")},
        {"NUL characters", QStringLiteral(">"), QString(QChar(0)) + QStringLiteral("> a\0b這一行很長")},
        {"lone CR and LF mixed with CR LF", QStringLiteral(">"),
         QStringLiteral("> 第一行很長很長很長\r> a\n> 第三行很長很長很長\r\n> b")},
        {"outside the basic plane", QStringLiteral(">"), QStringLiteral("> 😀😀😀😀😀😀😀\n> 😀\n")},
        {"a lone surrogate", QStringLiteral(">"),
         QStringLiteral("> 很長很長很長很長") + QChar(0xD800) + QStringLiteral("\n> ") + QChar(0xDC00)},
        {"a Chinese marker", QStringLiteral("中"), QStringLiteral("中 文字中很長很長很長\n 中文")},
        {"a marker longer than every line", QStringLiteral(">>>>>>>>>>>>>>>>>>>>"),
         QStringLiteral("> a\n>> b\n")},
        {"one line of a million characters", QStringLiteral(">"),
         QStringLiteral("> ") + QString::fromStdString(longLine)},
        {"bare quote lines before a short line", QStringLiteral(">"),
         QStringLiteral("> > 這一行很長這一行很長\n") + QStringLiteral(">\n").repeated(300) +
             QStringLiteral("> 尾巴")},
    };
    for (const auto &c : cases) {
        Form1->Edit1->setText(c.marker);
        setClipboard(c.clipboard);
        answerMessageBoxes([] { Form1->cleanAutomatically(); });
        // What the run must give: the step-by-step passes over a text area
        // of its own into which the same text was pasted.
        LetterArea area(nullptr);
        area.pasteText(c.clipboard);
        TextAreaLineList lines(&area);
        reference::stripPass(lines, letterFromText(c.marker));
        while (reference::joinPass(lines).count != 0) {
        }
        EXPECT_EQ(clipboardText(), area.toPlainText()) << c.what;
    }
}

TEST_F(MainWindowTest, AutomaticRunEndsWithAJoiningPassThatJoinsNothing)
{
    // Stripped: a long line, two blank lines and a short line, which takes
    // three passes to climb onto the long line.
    setClipboard(QStringLiteral("> > 這一行很長這一行很長\n>\n>\n> 尾巴"));
    std::vector<int> bar;
    const auto connection = QObject::connect(Form1->ProgressBar1, &QProgressBar::valueChanged,
                                             [&bar](int percent) { bar.push_back(percent); });
    answerMessageBoxes([] { Form1->cleanAutomatically(); });
    QObject::disconnect(connection);

    EXPECT_EQ(clipboardText(), QStringLiteral("這一行很長這一行很長尾巴\n"));
    EXPECT_EQ(Form1->FJoinedCount, 0);
    // The stripping pass and the first joining pass over the four lines,
    // then the pass over the one line left, which joins nothing.
    EXPECT_EQ(bar, (std::vector<int>{25, 50, 75, 100, 0, 25, 50, 75, 100, 0, 100, 0}));
}

TEST_F(MainWindowTest, AutomaticRunTakesAHundredMegabyteLetter)
{
    // The demonstration letter over and over: each copy cleans as it does
    // alone (it begins and ends with an empty line, and an empty line is
    // never joined), so the cleaned letter is the cleaned copies in a row.
    const std::string cleanedDemo = testtext::cleanedDemoLetterFile();
    std::string letter;
    std::string cleaned;
    letter.reserve(101'000'000);
    cleaned.reserve(101'000'000);
    while (letter.size() < 100'000'000) {
        letter += DemoText;
        cleaned += cleanedDemo;
    }
    setClipboard(textFromLetter(letter));
    answerMessageBoxes([] { Form1->cleanAutomatically(); });
    // Not EXPECT_EQ: a failure would print two hundred megabytes.
    EXPECT_TRUE(clipboardText().toStdString() == cleaned) << "the clipboard does not hold the cleaned letter";
    EXPECT_EQ(areaText(), "");
}

TEST_F(MainWindowTest, InformationWindowsBlockTheMainWindowWithoutGreyingIt)
{
    const QPoint place = Form1->pos();
    for (int round = 0; round < 3; ++round) {
        Form1->showAboutWindow();
        Form1->showMinimized(); // the minimize box does nothing either
        EXPECT_FALSE(Form1->isMinimized());
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_FALSE(Form1->isInputEnabled());
        EXPECT_TRUE(Form1->Button7->isEnabled()); // not greyed, its own state untouched
        QTest::mouseClick(Form1->Button7, Qt::LeftButton);
        QTest::keyClicks(Form1->Memo1, QStringLiteral("typed"));
        EXPECT_EQ(areaText(), "") << "the main window took input while blocked";
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_TRUE(Form1->isInputEnabled());
    }

    Form1->showVersionWindow();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form1->isInputEnabled());
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form1->isInputEnabled());

    // And the main window takes input again, in its place.
    QTest::mouseClick(Form1->Button7, Qt::LeftButton);
    EXPECT_EQ(TextAreaLineList(Form1->Memo1).count(), 22);
    EXPECT_EQ(Form1->pos(), place);
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(MainWindowTest, AnErrorInAHandlerGoesToTheErrorBox)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const auto texts = answerMessageBoxes(
        [] { runHandler([] { throw std::runtime_error("Out of memory"); }); },
        [&] { icon = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())->icon(); });
    EXPECT_EQ(texts, std::vector<QString>{QStringLiteral("Out of memory.")});
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(MainWindowTest, SlidesInOnItsFirstActivationOnly)
{
    // The test program showed the window as start-up does.
    ASSERT_EQ(Form1->FSlidIn, 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = Form1->frameGeometry().size();
    EXPECT_EQ(Form1->frameGeometry().left(), (screen.width() - outer.width()) / 2);
    // It came down from above the screen and stopped near its centred top.
    const int centredTop = (screen.height() - outer.height()) / 2;
    int expectedTop = -350;
    for (int k = 0; expectedTop < centredTop - 20; ++k)
        expectedTop += 30 * k;
    EXPECT_EQ(Form1->frameGeometry().top(), expectedTop);

    // A later activation leaves it where it is.
    Form1->move(Form1->x(), 150);
    Form1->showAboutWindow();
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QApplication::setActiveWindow(Form1);
    QTest::qWait(20);
    EXPECT_EQ(Form1->frameGeometry().top(), 150);
}

} // namespace
} // namespace lintara::ui
