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

using testing::OpenedAddresses;

class InformationWindows : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Whatever a test left open, give the main window back.
        if (Form2 != nullptr && Form2->isVisible()) Form2->dismiss();
        if (Form3 != nullptr && Form3->isVisible()) Form3->dismiss();
    }
};

TEST_F(InformationWindows, EachLinkClickAsksForOneOpening)
{
    OpenedAddresses desktop;
    Form1->showAboutWindow();
    QTest::mouseClick(Form2->Button2, Qt::LeftButton);
    QTest::mouseClick(Form2->Button2, Qt::LeftButton);
    QTest::mouseClick(Form2->Button3, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 3u);
    EXPECT_EQ(desktop.opened[0], QUrl(SiteAddress));
    EXPECT_EQ(desktop.opened[1], QUrl(SiteAddress));
    EXPECT_EQ(desktop.opened[2], QUrl(MailAddress));
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isInputEnabled());

    // The captions repeat the addresses.
    EXPECT_EQ(Form2->Button2->text(), SiteAddress);
    EXPECT_EQ(QStringLiteral("mailto:") + Form2->Button3->text().mid(QStringLiteral("E-Mail: ").size()),
              MailAddress);
    EXPECT_TRUE(MailAddress.startsWith(QStringLiteral("mailto:")));
}

TEST_F(InformationWindows, AboutWindowIsBuiltWhenFirstOpened)
{
    // As in a fresh start, where the window does not exist yet.
    delete Form2;
    Form2 = nullptr;
    Form1->showAboutWindow();
    ASSERT_NE(Form2, nullptr);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isInputEnabled());
    EXPECT_EQ(Form2->parentWidget(), Form1);
    EXPECT_EQ(Form2->windowModality(), Qt::WindowModal);
    EXPECT_EQ(Form2->focusWidget(), Form2->Button1);
    EXPECT_FALSE(Form2->Image1->pixmap().isNull());

    AboutWindow *const built = Form2;
    QTest::keyClick(Form2->Button1, Qt::Key_Return);
    EXPECT_TRUE(Form1->isInputEnabled());
    Form1->showAboutWindow();
    EXPECT_EQ(Form2, built);
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(InformationWindows, AboutWindowOpensWhereItWasLeftWithItsClosingButtonFocused)
{
    Form1->showAboutWindow();
    Form2->move(Form2->x() + 40, Form2->y() + 30);
    const QPoint moved = Form2->pos();
    Form2->Button2->setFocus();
    QTest::keyClick(Form2, Qt::Key_Escape);
    EXPECT_TRUE(Form1->isInputEnabled());

    const QPoint mainPlace = Form1->pos();
    for (int round = 0; round < 5; ++round) {
        Form1->showAboutWindow();
        EXPECT_EQ(Form2->pos(), moved);
        EXPECT_EQ(Form2->focusWidget(), Form2->Button1);
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    }
    EXPECT_TRUE(Form1->isInputEnabled());
    EXPECT_EQ(Form1->pos(), mainPlace);
    EXPECT_FALSE(Form2->Image1->pixmap().isNull());
}

TEST_F(InformationWindows, VersionWindowIsBuiltWhenFirstOpened)
{
    // As in a fresh start, where the window does not exist yet.
    delete Form3;
    Form3 = nullptr;
    Form1->showVersionWindow();
    ASSERT_NE(Form3, nullptr);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form1->isInputEnabled());
    EXPECT_EQ(Form3->parentWidget(), Form1);
    EXPECT_EQ(Form3->windowModality(), Qt::WindowModal);
    EXPECT_EQ(Form3->PageControl1->currentWidget(), Form3->TabSheet1);
    EXPECT_EQ(Form3->focusWidget(), Form3->Button2);
    EXPECT_EQ(Form3->Memo1->toPlainText(), resourceText(QStringLiteral(":/lintara/version_notes.txt")));
    EXPECT_EQ(Form3->Memo2->toPlainText(), resourceText(QStringLiteral(":/lintara/usage.txt")));
    EXPECT_FALSE(Form3->Memo1->toPlainText().isEmpty());

    // Built once: a second opening shows the same window.
    VersionWindow *const built = Form3;
    QTest::keyClick(Form3->Button2, Qt::Key_Return);
    EXPECT_TRUE(Form1->isInputEnabled());
    Form1->showVersionWindow();
    EXPECT_EQ(Form3, built);
    EXPECT_TRUE(Form3->isVisible());
}

TEST_F(InformationWindows, VersionWindowKeepsItsPageAndScrollPosition)
{
    Form1->showVersionWindow();
    EXPECT_EQ(Form3->PageControl1->currentWidget(), Form3->TabSheet1);
    Form3->PageControl1->setCurrentWidget(Form3->TabSheet2);
    QScrollBar *scroll = Form3->Memo2->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the usage text should be longer than its page";
    scroll->setValue(scroll->maximum() / 2);
    const int position = scroll->value();
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    EXPECT_TRUE(Form1->isInputEnabled());

    Form1->showVersionWindow();
    EXPECT_EQ(Form3->PageControl1->currentWidget(), Form3->TabSheet2);
    EXPECT_EQ(scroll->value(), position);
}

TEST_F(InformationWindows, TextsCanBeCopiedButNotChanged)
{
    Form1->showVersionWindow();
    for (QPlainTextEdit *area : {Form3->Memo1, Form3->Memo2}) {
        const QString before = area->toPlainText();
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("xyz"));
        QTest::keyClick(area, Qt::Key_Backspace);
        EXPECT_EQ(area->toPlainText(), before);

        area->selectAll();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), before);
    }
}

TEST_F(InformationWindows, EnterOnTheFocusedClosingButtonCloses)
{
    Form1->showAboutWindow();
    QTest::keyClick(Form2->Button1, Qt::Key_Return);
    EXPECT_FALSE(Form2->isVisible());
    Form1->showVersionWindow();
    Form3->Button2->setFocus();
    QTest::keyClick(Form3->Button2, Qt::Key_Return);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form1->isInputEnabled());
}

TEST_F(InformationWindows, AnyWayOfClosingGivesTheMainWindowBack)
{
    Form1->showVersionWindow();
    QTest::keyClick(Form3, Qt::Key_Escape);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form1->isInputEnabled());

    Form1->showVersionWindow();
    Form3->close(); // as Alt+F4 or the window manager would
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form1->isInputEnabled());

    Form1->showAboutWindow();
    Form2->close();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isInputEnabled());
}

} // namespace
} // namespace lintara::ui
