// The main window and its commands, on real widgets and the real clipboard.

#include "tests/ui/widget_test_support.h"

#include "ui/about_window.h"
#include "ui/letter_text.h"
#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/program_messages.h"
#include "ui/slide_in.h"
#include "ui/text_area_line_list.h"
#include "ui/version_window.h"

#include "tests/reference/reference_passes.h"
#include "tests/support/test_files.h"
#include "tests/support/test_text.h"

#include "lintara_version.h"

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
using testing::areaText;
using testing::control;
using testing::informationWindow;
using testing::letterArea;
using testing::mainWindow;
using testing::markerField;
using testing::progressBar;
using testing::setArea;
using testtext::crlf;

void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

class MainWindowTest : public testing::MainWindowFixture {};

TEST_F(MainWindowTest, StartsEmptyWithItsCaptionAndMarker)
{
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Lintara v") + QLatin1StringView(kShortVersion) +
                                              QStringLiteral("版(FreeWare)"));
    EXPECT_EQ(markerField().text(), QStringLiteral(">"));
    EXPECT_EQ(progressBar().value(), 0);
    EXPECT_EQ(mainWindow().size(), QSize(604, 404));
    EXPECT_EQ(letterArea().lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(MainWindowTest, DemonstrationLetterIsAppended)
{
    TextAreaLineList lines(&letterArea());
    mainWindow().appendDemoLetter();
    EXPECT_EQ(lines.count(), 22);
    EXPECT_EQ(lines.line(21), "");
    EXPECT_TRUE(areaText().ends_with("\r\n\r\n"));
    mainWindow().appendDemoLetter();
    EXPECT_EQ(lines.count(), 44);

    setArea("typed");
    mainWindow().appendDemoLetter();
    EXPECT_EQ(lines.count(), 22);
    EXPECT_EQ(areaText(), "typed\r\n" + testtext::demoLetterFile());
}

TEST_F(MainWindowTest, PasteReplacesTheSelectionAndIgnoresAnEmptyClipboard)
{
    setArea("abcdef");
    QTextCursor cursor = letterArea().textCursor();
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    letterArea().setTextCursor(cursor);
    setClipboard(QStringLiteral("中\n文"));
    mainWindow().pasteLetter();
    EXPECT_EQ(areaText(), "ab中\r\n文ef");

    QGuiApplication::clipboard()->clear();
    mainWindow().pasteLetter();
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
        mainWindow().clearLetter();
        setClipboard(text);
        mainWindow().pasteLetter();
        EXPECT_EQ(areaText(), letterFromText(asPastedLines(text))) << text.toStdString();
    }
    mainWindow().clearLetter();
    QTest::keyClicks(&letterArea(), QStringLiteral("> a"));
    QTest::keyClick(&letterArea(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&letterArea(), QStringLiteral("> b"));
    EXPECT_EQ(areaText(), "> a\r\n> b");
}

TEST_F(MainWindowTest, CopyLeavesAllSelectedAndSaysSoOnce)
{
    setArea(crlf("第一行|第二行\u00A0"));
    const auto texts = answerMessageBoxes([] { mainWindow().copyLetter(); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("已經複製到剪貼簿了,到新信件中按下 Ctrl+V 吧!!"));
    EXPECT_EQ(letterArea().textCursor().selectedText().size(), letterArea().document()->characterCount() - 1);
    EXPECT_EQ(clipboardText(), QStringLiteral("第一行\n第二行\u00A0")); // the no-break space stays one
}

TEST_F(MainWindowTest, StrippingReportsAndResetsTheBarAfterTheBox)
{
    mainWindow().appendDemoLetter();
    int barWhileOpen = -1;
    const auto texts = answerMessageBoxes([] { mainWindow().stripMarkers(); },
                                          [&] { barWhileOpen = progressBar().value(); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("總共吃了42個 '>'"));
    EXPECT_EQ(barWhileOpen, 100);
    EXPECT_EQ(progressBar().value(), 0);
    EXPECT_EQ(letterArea().textCursor().position(), letterArea().document()->characterCount() - 1);

    EXPECT_EQ(answerMessageBoxes([] { mainWindow().joinLines(); }),
              std::vector<QString>{QStringLiteral("這次整理了1行!!")});
    EXPECT_EQ(mainWindow().joinedLineCount(), 1);
    // The caret stands where the joined line was removed: the start of line 14.
    EXPECT_EQ(letterArea().textCursor().blockNumber(), 14);
    EXPECT_EQ(answerMessageBoxes([] { mainWindow().joinLines(); }),
              std::vector<QString>{QStringLiteral("這次整理了0行!!")});
    EXPECT_EQ(mainWindow().joinedLineCount(), 0);
}

// What resting the pointer on a control shows: the help event goes to the
// control and, while none takes it, on up through its parents. A marker
// text stands in the pop-up beforehand, so that showing nothing shows.
QString hintShownFor(QWidget *control)
{
    const QString nothing = QStringLiteral("(nothing shown)");
    QToolTip::showText(mainWindow().mapToGlobal(QPoint(1, 1)), nothing, &mainWindow());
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
        {&control(mainWindow(), "pasteButton"), "就是把E-mail的文章貼到這兒嘛"},
        {&control(mainWindow(), "stripButton"), "幫你除掉回信時所產生的\">\"符號"},
        {&control(mainWindow(), "joinButton"), "讓段落分明,越按越簡潔ㄛ~~"},
        {&control(mainWindow(), "copyButton"), "就是幫你按了Ctrl+C嘛"},
        {&control(mainWindow(), "clearButton"), "畫面清空,再處理其它ㄌㄡ"},
        {&control(mainWindow(), "quitButton"), "結束程式"},
        {&control(mainWindow(), "automaticButton"), "會自動從步驟1做到步驟5"},
        {&control(mainWindow(), "demoButton"), "秀個笑話來試試"},
        {&control(mainWindow(), "versionButton"), "看看使用說明~~"},
        {&progressBar(), "完成率"},
        {&control(mainWindow(), "picture"), "Who am i??"},
        {&letterArea(), ""},
        {&markerField(), ""},
        {&control(mainWindow(), "markerLabel"), ""},
        {&control(mainWindow(), "buttonPanel"), ""},
    };
    for (const auto &h : hints)
        EXPECT_EQ(hintShownFor(h.control).toStdString(), h.hint);

    const QWidget *order[] = {&letterArea(),
                              &control(mainWindow(), "pasteButton"),
                              &control(mainWindow(), "clearButton"),
                              &control(mainWindow(), "quitButton"),
                              &control(mainWindow(), "stripButton"),
                              &control(mainWindow(), "joinButton"),
                              &control(mainWindow(), "copyButton"),
                              &control(mainWindow(), "demoButton"),
                              &control(mainWindow(), "versionButton"),
                              &control(mainWindow(), "automaticButton"),
                              &markerField()};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(&mainWindow()))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << "after control " << i;
    }
}

TEST_F(MainWindowTest, TabLeavesTheTextAreaForTheButtons)
{
    letterArea().setFocus();
    QTest::keyClick(&letterArea(), Qt::Key_Tab);
    EXPECT_EQ(areaText(), "");
    EXPECT_EQ(mainWindow().focusWidget(), &control(mainWindow(), "pasteButton"));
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
    markerField().setText(QStringLiteral("#"));
    setArea("abc");
    mainWindow().clearLetter();
    EXPECT_EQ(areaText(), "");
    EXPECT_EQ(markerField().text(), QStringLiteral("#"));
}

TEST_F(MainWindowTest, AutomaticRunCleansTheClipboardSilently)
{
    // The letter as "4.Copy全文" copies it right after "示範文件" on an empty area.
    mainWindow().appendDemoLetter();
    answerMessageBoxes([] { mainWindow().copyLetter(); });
    setArea("typed text goes");

    const auto texts = answerMessageBoxes([] { mainWindow().cleanAutomatically(); });
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(areaText(), "");
    EXPECT_FALSE(mainWindow().isRunningAutomatically());
    EXPECT_EQ(mainWindow().joinedLineCount(), 0);
    EXPECT_EQ(progressBar().value(), 0);

    // The area held the letter and the empty line after it: the cleaned
    // letter with one more line break.
    const std::string expected = testtext::cleanedDemoLetterFile() + "\n";
    EXPECT_EQ(clipboardText().toStdString(), expected);

    // A second run finds nothing more to do.
    answerMessageBoxes([] { mainWindow().cleanAutomatically(); });
    EXPECT_EQ(clipboardText().toStdString(), expected);

    // And the commands speak again afterwards.
    EXPECT_EQ(answerMessageBoxes([] { mainWindow().joinLines(); }).size(), 1u);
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
        markerField().setText(c.marker);
        setClipboard(c.clipboard);
        answerMessageBoxes([] { mainWindow().cleanAutomatically(); });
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
    const auto connection = QObject::connect(&progressBar(), &QProgressBar::valueChanged,
                                             [&bar](int percent) { bar.push_back(percent); });
    answerMessageBoxes([] { mainWindow().cleanAutomatically(); });
    QObject::disconnect(connection);

    EXPECT_EQ(clipboardText(), QStringLiteral("這一行很長這一行很長尾巴\n"));
    EXPECT_EQ(mainWindow().joinedLineCount(), 0);
    // The stripping pass and the first joining pass over the four lines,
    // then the pass over the one line left, which joins nothing.
    EXPECT_EQ(bar, (std::vector<int>{25, 50, 75, 100, 0, 25, 50, 75, 100, 0, 100, 0}));
}

TEST_F(MainWindowTest, AutomaticRunTakesAHundredMegabyteLetter)
{
    // The demonstration letter over and over: each copy cleans as it does
    // alone (it begins and ends with an empty line, and an empty line is
    // never joined), so the cleaned letter is the cleaned copies in a row.
    const std::string demo = testtext::demoLetterFile();
    const std::string cleanedDemo = testtext::cleanedDemoLetterFile();
    std::string letter;
    std::string cleaned;
    letter.reserve(101'000'000);
    cleaned.reserve(101'000'000);
    while (letter.size() < 100'000'000) {
        letter += demo;
        cleaned += cleanedDemo;
    }
    setClipboard(textFromLetter(letter));
    answerMessageBoxes([] { mainWindow().cleanAutomatically(); });
    // Not EXPECT_EQ: a failure would print two hundred megabytes.
    EXPECT_TRUE(clipboardText().toStdString() == cleaned) << "the clipboard does not hold the cleaned letter";
    EXPECT_EQ(areaText(), "");
}

TEST_F(MainWindowTest, InformationWindowsBlockTheMainWindowWithoutGreyingIt)
{
    const QPoint place = mainWindow().pos();
    for (int round = 0; round < 3; ++round) {
        mainWindow().showAboutWindow();
        mainWindow().showMinimized(); // the minimize box does nothing either
        EXPECT_FALSE(mainWindow().isMinimized());
        EXPECT_TRUE(informationWindow<AboutWindow>()->isVisible());
        EXPECT_FALSE(mainWindow().isInputEnabled());
        EXPECT_TRUE(control(mainWindow(), "demoButton").isEnabled()); // not greyed, its own state untouched
        QTest::mouseClick(&control(mainWindow(), "demoButton"), Qt::LeftButton);
        QTest::keyClicks(&letterArea(), QStringLiteral("typed"));
        EXPECT_EQ(areaText(), "") << "the main window took input while blocked";
        QTest::mouseClick(&control(*informationWindow<AboutWindow>(), "closeButton"), Qt::LeftButton);
        EXPECT_FALSE(informationWindow<AboutWindow>()->isVisible());
        EXPECT_TRUE(mainWindow().isInputEnabled());
    }

    mainWindow().showVersionWindow();
    EXPECT_TRUE(informationWindow<VersionWindow>()->isVisible());
    EXPECT_FALSE(mainWindow().isInputEnabled());
    QTest::mouseClick(&control(*informationWindow<VersionWindow>(), "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(informationWindow<VersionWindow>()->isVisible());
    EXPECT_TRUE(mainWindow().isInputEnabled());

    // And the main window takes input again, in its place.
    QTest::mouseClick(&control(mainWindow(), "demoButton"), Qt::LeftButton);
    EXPECT_EQ(TextAreaLineList(&letterArea()).count(), 22);
    EXPECT_EQ(mainWindow().pos(), place);
    EXPECT_TRUE(mainWindow().isVisible());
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

// Where the slide-in leaves a window whose centred top is `centredTop`: the
// slide played on a window that only notes its top (slide_in_test checks
// the moves).
int slideInEnd(int centredTop)
{
    class NotedTop final : public SlidingWindow {
    public:
        explicit NotedTop(int top) : top_(top) {}
        int top() const override { return top_; }
        void setTop(int top) override { top_ = top; }
        void pause() override {}

    private:
        int top_;
    } window(centredTop);
    slideIn(window);
    return window.top();
}

TEST_F(MainWindowTest, SlidesInOnItsFirstActivationOnly)
{
    // The test program showed the window as start-up does.
    ASSERT_TRUE(mainWindow().hasSlidIn());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = mainWindow().frameGeometry().size();
    EXPECT_EQ(mainWindow().frameGeometry().left(), (screen.width() - outer.width()) / 2);
    // It came down from above the screen and stopped where the slide-in
    // stops for its centred top.
    const int centredTop = (screen.height() - outer.height()) / 2;
    EXPECT_EQ(mainWindow().frameGeometry().top(), slideInEnd(centredTop));

    // A later activation leaves it where it is.
    mainWindow().move(mainWindow().x(), 150);
    mainWindow().showAboutWindow();
    QTest::mouseClick(&control(*informationWindow<AboutWindow>(), "closeButton"), Qt::LeftButton);
    QApplication::setActiveWindow(&mainWindow());
    QTest::qWait(20);
    EXPECT_EQ(mainWindow().frameGeometry().top(), 150);
}

} // namespace
} // namespace lintara::ui
