// The window and lintara-clean follow one rule for what is a line: every
// character that shows as a line break is one, and a byte-order mark at the
// start is no character of the letter.

#include "tests/ui/widget_test_support.h"

#include "ui/main_window.h"

#include "cli/filter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

using testing::answerMessageBoxes;
using testing::mainWindow;
using testing::markerField;

const QString kLong = QStringLiteral("這一行很長這一行很長");

TEST(LineRule, TheWindowAndTheFilterGiveTheSameLetter)
{
    const struct {
        const char *what;
        QString letter;
    } cases[] = {
        {"line separators",
         QStringLiteral("> > ") + kLong + u'\u2028' + QStringLiteral("> > 尾巴\u2028> ") + kLong},
        {"paragraph separators", QStringLiteral("> ") + kLong + u'\u2029' + QStringLiteral("> 尾巴\u2029")},
        {"frame marks", QStringLiteral("\uFDD0> ") + kLong + QStringLiteral("\uFDD1> 尾巴")},
        {"separators beside CR and LF", QStringLiteral("> ") + kLong +
                                            QStringLiteral("\r\u2028> 短\u2029\n> ") + kLong +
                                            QStringLiteral("\r\uFDD0\r\n> 短")},
        {"a byte-order mark hides no marker", QStringLiteral("\uFEFF> > 短\n> ") + kLong},
        {"one further on is a character", QStringLiteral("> ") + kLong + QStringLiteral("\n\uFEFF> 短\n")},
    };
    markerField().setText(QStringLiteral(">"));
    for (const auto &c : cases) {
        QGuiApplication::clipboard()->setText(c.letter);
        answerMessageBoxes([] { mainWindow().cleanAutomatically(); });
        const std::string window = QGuiApplication::clipboard()->text().toStdString();

        const std::string input = c.letter.toStdString();
        auto filtered = cli::filterLetter(input, cli::Options{});
        ASSERT_TRUE(std::holds_alternative<cli::Filtered>(filtered)) << c.what;
        std::string filter = std::get<cli::Filtered>(filtered).output;
        // The filter writes a file's mark back in front; the clipboard has none.
        const std::string mark = "\xEF\xBB\xBF";
        EXPECT_EQ(filter.starts_with(mark), input.starts_with(mark)) << c.what;
        if (input.starts_with(mark)) filter.erase(0, mark.size());

        EXPECT_EQ(window, filter) << c.what;
    }
}

} // namespace
} // namespace lintara::ui
