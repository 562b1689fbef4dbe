#include "ui/text_area_line_list.h"

#include "ui/letter_text.h"

#include "tests/reference/line_list_conformance.h"

#include <QPlainTextEdit>

namespace lintara::conformance {

// Each list gets its own text area with the text pasted in as a user would.
struct TextAreaFactory {
    std::unique_ptr<LineList> make(const std::string &text)
    {
        auto area = std::make_shared<QPlainTextEdit>();
        area->setPlainText(ui::textFromLetter(text));
        areas.push_back(area);
        return std::make_unique<ui::TextAreaLineList>(area.get());
    }
    std::vector<std::shared_ptr<QPlainTextEdit>> areas;
};
INSTANTIATE_TYPED_TEST_SUITE_P(TextArea, LineListConformance, TextAreaFactory);

} // namespace lintara::conformance

namespace lintara::ui {
namespace {

TEST(TextAreaLineList, WritesMoveTheCaretAndCannotBeUndone)
{
    QPlainTextEdit area;
    area.setPlainText(QStringLiteral("ab\ncd\nef"));
    TextAreaLineList lines(&area);
    lines.replaceLine(1, "XYZ");
    EXPECT_EQ(area.textCursor().position(), 6); // after "ab\nXYZ"
    EXPECT_FALSE(area.document()->isUndoAvailable());
    lines.deleteLine(1);
    EXPECT_EQ(area.textCursor().position(), 3); // where the deleted line began
    lines.append("gh");
    EXPECT_EQ(area.textCursor().position(), area.document()->characterCount() - 1);
}

} // namespace
} // namespace lintara::ui
