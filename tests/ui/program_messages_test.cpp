#include "ui/program_messages.h"

#include "tests/ui/widget_test_support.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

TEST(ApplicationTitle, IsTheProgramNameWithTheRestInLowerCase)
{
    const struct {
        const char *path, *title;
    } cases[] = {
        {"/usr/bin/lintara", "lintara"}, // the first character stays as it is
        {"/opt/x/LINTARA.BIN", "Lintara"}, {"ABC.EXE", "Abc"}, {"/a.b/LiNtArA.tar.gz", "Lintara"}, {"x", "x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(applicationTitleFor(QString::fromUtf8(c.path)), QString::fromUtf8(c.title));
}

TEST(ErrorBoxText, AddsAFullStopUnlessTheMessageEndsInOneOrBelowIt)
{
    const struct {
        const char *message, *shown;
    } cases[] = {
        {"Out of memory", "Out of memory."},
        {"Done.", "Done."},
        {"Oops!", "Oops!"}, // '!' sorts before '.'
        {"Trailing ", "Trailing "},
        {"記憶體不足", "記憶體不足."}, // a double-byte character gets it too
        {"x/", "x/."},                 // '/' sorts after '.'
        {"", "."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

TEST(ProgramMessageBox, IsWideEnoughForItsTitleBesideTheTitleBarButtons)
{
    // A one-character message makes the narrowest box there is.
    int width = 0;
    QString title;
    testing::answerMessageBoxes([] { showProgramMessage(QStringLiteral("0")); },
                                [&] {
                                    const QWidget *box = QApplication::activeModalWidget();
                                    width = box->width();
                                    title = box->windowTitle();
                                });
    ASSERT_FALSE(title.isEmpty());
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(title);
    // Room for four buttons beside the title, each as wide as a title bar
    // is high, and a bar is at least as high as its text.
    const int bar = QFontMetrics(bold).height();
    EXPECT_GE(width, titleWidth + 4 * bar) << "title " << title.toStdString();
    EXPECT_EQ(widthForTitle(title, 20) - widthForTitle(title, 10), 5 * 10);
    EXPECT_GT(widthForTitle(title + title, 20), widthForTitle(title, 20));
}

} // namespace
} // namespace lintara::ui
