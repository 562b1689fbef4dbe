// Every caption and label of the three windows drawn whole inside its box,
// measured with the metrics of the Chinese faces that this run's fontconfig
// set-up offers (FONTCONFIG_FILE; ctest runs it with AR PL UMing only, the
// Noto CJK faces only, and both). The face the set-up should give the
// windows' Ming-style text is the first argument.

#include "tests/ui/widget_test_support.h"

#include "ui/about_window.h"
#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/stacked_label.h"
#include "ui/version_window.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <string>

namespace lintara::ui {
namespace {

using testing::control;
using testing::mainWindow;

// Compares measurements from the font the platform really picks with the room that buttons and
// labels have, so a missing or wider face shows up as a failure. main prepares what the tests
// depend on: it stores the face name from the command line, creates the application, then a
// MainWindow, and only then runs the tests. These reach the window through testing::mainWindow(),
// while the About and version windows are built locally in the tests that need them.
std::string expectedFace;
// Borrowed pointer to main's local window; mainWindow() dereferences it unchecked, so it must be
// set before the tests run.
MainWindow *theMainWindow = nullptr;

std::string text(const QString &string) { return string.toStdString(); }

TEST(FontFit, TheSetUpGivesTheWindowsTheFaceItOffers)
{
    // QFontInfo reports the face that was matched, whereas QFont::family() would only repeat the
    // one requested.
    EXPECT_EQ(text(QFontInfo(control(mainWindow(), "pasteButton").font()).family()), expectedFace);
    EXPECT_EQ(text(QFontInfo(control(mainWindow(), "markerLabel").font()).family()), expectedFace);
}

TEST(FontFit, EveryButtonCaptionFitsInsideItsButton)
{
    AboutWindow about;
    VersionWindow version;
    for (QWidget *window : {static_cast<QWidget *>(&mainWindow()), static_cast<QWidget *>(&about),
                            static_cast<QWidget *>(&version)}) {
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            // initFrom() copies the general widget state such as rectangle and font metrics, but
            // not the caption.
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            const QRect ink = metrics.tightBoundingRect(button->text());
            const std::string name = text(button->text()) + " in " + text(QFontInfo(button->font()).family());
            // The advance is how far the pen moves and the ink is what gets painted; either can be
            // the wider, so both are held against the room.
            EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width()) << name;
            EXPECT_LE(ink.width(), room.width()) << name;
            EXPECT_LE(ink.height(), room.height()) << name;
        }
    }
}

TEST(FontFit, TheMarkerLabelShowsBothOfItsLinesWhole)
{
    const auto *label = mainWindow().findChild<const StackedLabel *>(QStringLiteral("markerLabel"));
    ASSERT_NE(label, nullptr);
    const auto lines = label->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(text(lines[0].text), "想去掉");
    EXPECT_EQ(text(lines[1].text), "的字元");
    const QFontMetrics metrics(label->font());
    for (const auto &line : lines) {
        // The tight rectangle is relative to the baseline, with a negative top: ink from -12 on a
        // baseline at y = 14 starts at y = 2 in the label.
        const QRect ink = metrics.tightBoundingRect(line.text).translated(line.baselineStart);
        EXPECT_TRUE(label->rect().contains(ink)) << text(line.text) << " at " << ink.top() << ".."
                                                 << ink.bottom() << ", " << ink.left() << ".." << ink.right();
    }
    EXPECT_LT(lines[0].baselineStart.y(), lines[1].baselineStart.y());
}

TEST(FontFit, TheAboutWindowsLabelsFitBesideTheirButtons)
{
    const AboutWindow about;
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        if (label->text().isEmpty()) continue; // the picture
        EXPECT_TRUE(about.rect().contains(label->geometry())) << text(label->text());
        const QFontMetrics metrics(label->font());
        // Containment alone would pass a label whose text is cut off, hence the separate check of
        // its width.
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text())) << text(label->text());
        for (const QPushButton *button : about.findChildren<QPushButton *>())
            EXPECT_FALSE(label->geometry().intersects(button->geometry()))
                << text(label->text()) << " runs into " << text(button->text());
    }
}

} // namespace

MainWindow &testing::mainWindow() { return *theMainWindow; }

} // namespace lintara::ui

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so the face name is found at
    // index 1 even when such flags are given.
    if (argc > 1) lintara::ui::expectedFace = argv[1];
    // Widgets need a live application object; declared first, it is also destroyed after the
    // window.
    lintara::ui::LintaraApplication application(argc, argv);
    lintara::ui::MainWindow window;
    lintara::ui::theMainWindow = &window;
    return RUN_ALL_TESTS();
}
