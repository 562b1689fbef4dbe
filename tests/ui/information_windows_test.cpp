// The About window and the version and usage window.

#include "tests/ui/widget_test_support.h"

#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/program_resources.h"
#include "ui/version_window.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

using testing::control;
using testing::informationWindow;
using testing::mainWindow;
using testing::OpenedAddresses;

// Drives the About and version windows as a user would, by mouse and keyboard, and checks that the
// main window's input is blocked while one is open and comes back once it closes. about() and
// version() look up a window that the main window has already built, so a test opens it before
// using them. The fixture's tests share mainWindow(), and with it the page, scroll position and
// place that earlier tests left behind. The parameterized test creates a MainWindow of its own,
// since a first opening can be seen only on a fresh one.
AboutWindow &about() { return *informationWindow<AboutWindow>(); }
VersionWindow &version() { return *informationWindow<VersionWindow>(); }

// Keeps a window left open by one test from blocking the shared main window in the next.
class InformationWindows : public ::testing::Test {
protected:
    // GoogleTest calls this even after a failed ASSERT has ended the test body early, so the
    // closing cannot be skipped.
    void TearDown() override
    {
        // Whatever a test left open, give the main window back.
        for (SecondaryWindow *window : mainWindow().findChildren<SecondaryWindow *>())
            if (window->isVisible()) window->close();
    }
};

TEST_F(InformationWindows, EachLinkClickAsksForOneOpening)
{
    // Must exist before the first click, because the requests are read back from its list.
    OpenedAddresses desktop;
    mainWindow().showAboutWindow();
    QTest::mouseClick(&control(about(), "siteButton"), Qt::LeftButton);
    QTest::mouseClick(&control(about(), "siteButton"), Qt::LeftButton);
    QTest::mouseClick(&control(about(), "mailButton"), Qt::LeftButton);
    // An ASSERT, since the lines below index three entries.
    ASSERT_EQ(desktop.opened.size(), 3u);
    EXPECT_EQ(desktop.opened[0], QUrl(SiteAddress));
    EXPECT_EQ(desktop.opened[1], QUrl(SiteAddress));
    EXPECT_EQ(desktop.opened[2], QUrl(MailAddress));
    // Following a link is no way of closing: the window stays up and the main window stays
    // blocked.
    EXPECT_TRUE(about().isVisible());
    EXPECT_FALSE(mainWindow().isInputEnabled());

    // The captions repeat the addresses.
    EXPECT_EQ(control<QPushButton>(about(), "siteButton").text(), SiteAddress);
    // mid() drops the eight characters of "E-Mail: ", and the scheme put in front must then give
    // the full address.
    EXPECT_EQ(QStringLiteral("mailto:") +
                  control<QPushButton>(about(), "mailButton").text().mid(QStringLiteral("E-Mail: ").size()),
              MailAddress);
    EXPECT_TRUE(MailAddress.startsWith(QStringLiteral("mailto:")));
}

// Each information window is built when it is first opened, belongs to
// the main window, and is the same window at every later opening.
struct FirstOpening {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    void (MainWindow::*open)();
    // What the window holds as it comes up for the first time.
    void (*checkContents)(SecondaryWindow &window);
};

// Not derived from InformationWindows: its test closes its own window and leaves the shared one
// alone.
class InformationWindowFirstOpening : public ::testing::TestWithParam<FirstOpening> {};

TEST_P(InformationWindowFirstOpening, BuildsTheWindowOnceForItsOwner)
{
    const FirstOpening &opening = GetParam();
    // A main window of its own, as in a fresh start.
    MainWindow owner;
    owner.show();
    // Focus is checked further down, and the platform grants it only to an active window, so wait
    // for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    ASSERT_TRUE(owner.findChildren<SecondaryWindow *>().isEmpty()) << "built before it was opened";

    (owner.*opening.open)();
    const QList<SecondaryWindow *> built = owner.findChildren<SecondaryWindow *>();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(built.size(), 1);
    SecondaryWindow &window = *built.front();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(owner.isInputEnabled());
    // The parent also owns the window in Qt's sense: it is deleted together with the local owner.
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_EQ(window.windowModality(), Qt::WindowModal);
    EXPECT_EQ(window.focusWidget(), &control(window, "closeButton"));
    // Runs before the window is closed for the first time, so it sees the untouched initial
    // contents.
    opening.checkContents(window);

    QTest::keyClick(&control(window, "closeButton"), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(owner.isInputEnabled());
    (owner.*opening.open)();
    // The lists hold pointers, so equality means the same object was reused and no second one was
    // added.
    EXPECT_EQ(owner.findChildren<SecondaryWindow *>(), built);
    EXPECT_TRUE(window.isVisible());
    window.close();
}

// The empty first argument leaves the suite name without a prefix, giving names that end in
// "/About" and "/Version". The lambdas capture nothing, which lets them convert to the plain
// function pointer in FirstOpening.
INSTANTIATE_TEST_SUITE_P(
    , InformationWindowFirstOpening,
    ::testing::Values(FirstOpening{"About", &MainWindow::showAboutWindow,
                                   [](SecondaryWindow &window) {
                                       EXPECT_FALSE(control<PictureBox>(window, "picture").pixmap().isNull());
                                   }},
                      FirstOpening{"Version", &MainWindow::showVersionWindow,
                                   [](SecondaryWindow &window) {
                                       EXPECT_EQ(control<QTabWidget>(window, "pages").currentWidget(),
                                                 &control(window, "versionPage"));
                                       const QString notes =
                                           control<QPlainTextEdit>(window, "versionNotes").toPlainText();
                                       EXPECT_EQ(notes,
                                                 resourceText(QStringLiteral(":/lintara/version_notes.txt")));
                                       // Without this, a text missing from the resources could
                                       // pass as two equal empty strings.
                                       EXPECT_FALSE(notes.isEmpty());
                                       EXPECT_EQ(control<QPlainTextEdit>(window, "usageText").toPlainText(),
                                                 resourceText(QStringLiteral(":/lintara/usage.txt")));
                                   }}),
    [](const ::testing::TestParamInfo<FirstOpening> &info) { return std::string(info.param.name); });

TEST_F(InformationWindows, AboutWindowOpensWhereItWasLeftWithItsClosingButtonFocused)
{
    mainWindow().showAboutWindow();
    // Moves the window off its initial place, so that a reopening which merely places it afresh is
    // noticed.
    about().move(about().x() + 40, about().y() + 30);
    const QPoint moved = about().pos();
    // Takes the focus off the closing button; the rounds below then show that opening puts it
    // back.
    control(about(), "siteButton").setFocus();
    QTest::keyClick(&about(), Qt::Key_Escape);
    EXPECT_TRUE(mainWindow().isInputEnabled());

    const QPoint mainPlace = mainWindow().pos();
    // Several rounds, because a small shift at each opening, for instance by the height of the
    // title bar, would add up.
    for (int round = 0; round < 5; ++round) {
        mainWindow().showAboutWindow();
        EXPECT_EQ(about().pos(), moved);
        EXPECT_EQ(about().focusWidget(), &control(about(), "closeButton"));
        QTest::mouseClick(&control(about(), "closeButton"), Qt::LeftButton);
    }
    EXPECT_TRUE(mainWindow().isInputEnabled());
    EXPECT_EQ(mainWindow().pos(), mainPlace);
    EXPECT_FALSE(control<PictureBox>(about(), "picture").pixmap().isNull());
}

TEST_F(InformationWindows, VersionWindowKeepsItsPageAndScrollPosition)
{
    mainWindow().showVersionWindow();
    // Expects the first page on the shared window, so a test placed before this one must not leave
    // it on the usage page.
    EXPECT_EQ(control<QTabWidget>(version(), "pages").currentWidget(), &control(version(), "versionPage"));
    control<QTabWidget>(version(), "pages").setCurrentWidget(&control(version(), "usagePage"));
    QScrollBar *scroll = control<QPlainTextEdit>(version(), "usageText").verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the usage text should be longer than its page";
    // The middle differs from both ends, so a reset to the top or a jump to the bottom is caught.
    scroll->setValue(scroll->maximum() / 2);
    // Read back from the bar rather than computed, so the later comparison uses the value it
    // actually took.
    const int position = scroll->value();
    QTest::mouseClick(&control(version(), "closeButton"), Qt::LeftButton);
    EXPECT_TRUE(mainWindow().isInputEnabled());

    mainWindow().showVersionWindow();
    EXPECT_EQ(control<QTabWidget>(version(), "pages").currentWidget(), &control(version(), "usagePage"));
    EXPECT_EQ(scroll->value(), position);
}

TEST_F(InformationWindows, TextsCanBeCopiedButNotChanged)
{
    mainWindow().showVersionWindow();
    for (QPlainTextEdit *area : {&control<QPlainTextEdit>(version(), "versionNotes"),
                                 &control<QPlainTextEdit>(version(), "usageText")}) {
        const QString before = area->toPlainText();
        area->setFocus();
        // Typing and Backspace cover both ways of changing the text, inserting and deleting.
        QTest::keyClicks(area, QStringLiteral("xyz"));
        QTest::keyClick(area, Qt::Key_Backspace);
        EXPECT_EQ(area->toPlainText(), before);

        area->selectAll();
        // Emptied first, so that text from an earlier copy cannot satisfy the check below.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), before);
    }
}

TEST_F(InformationWindows, EnterOnTheFocusedClosingButtonCloses)
{
    mainWindow().showAboutWindow();
    QTest::keyClick(&control(about(), "closeButton"), Qt::Key_Return);
    EXPECT_FALSE(about().isVisible());
    mainWindow().showVersionWindow();
    // Sets the focus explicitly, so the key press does not depend on where opening the window put
    // it.
    control(version(), "closeButton").setFocus();
    QTest::keyClick(&control(version(), "closeButton"), Qt::Key_Return);
    EXPECT_FALSE(version().isVisible());
    EXPECT_TRUE(mainWindow().isInputEnabled());
}

TEST_F(InformationWindows, AnyWayOfClosingGivesTheMainWindowBack)
{
    mainWindow().showVersionWindow();
    // Sent to the window itself, not to a button, so Escape has to work without a click or a
    // button's own key handling.
    QTest::keyClick(&version(), Qt::Key_Escape);
    EXPECT_FALSE(version().isVisible());
    EXPECT_TRUE(mainWindow().isInputEnabled());

    mainWindow().showVersionWindow();
    version().close(); // as Alt+F4 or the window manager would
    EXPECT_FALSE(version().isVisible());
    EXPECT_TRUE(mainWindow().isInputEnabled());

    // Opening the other window right after the version window has closed also shows that the block
    // was fully lifted.
    mainWindow().showAboutWindow();
    about().close();
    EXPECT_FALSE(about().isVisible());
    EXPECT_TRUE(mainWindow().isInputEnabled());
}

} // namespace
} // namespace lintara::ui
