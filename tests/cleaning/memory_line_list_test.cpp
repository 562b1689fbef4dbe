#include "cleaning/memory_line_list.h"

#include "tests/reference/line_list_conformance.h"

namespace lintara::conformance {

struct MemoryLineListFactory {
    std::unique_ptr<LineList> make(std::string text)
    {
        return std::make_unique<MemoryLineList>(std::move(text));
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, LineListConformance, MemoryLineListFactory);

} // namespace lintara::conformance

namespace lintara {
namespace {

TEST(MemoryLineList, OnlyCrLfPairsDivideLines)
{
    // The text area never holds a lone CR or LF (pasting makes them line
    // breaks), so only the in-memory list meets them.
    MemoryLineList lines("a\rb\nc\r\nd");
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.line(0), "a\rb\nc");
}

TEST(MemoryLineListCaret, StandsAfterWhatAWriteInserted)
{
    MemoryLineList lines("ab\r\ncd\r\nef");
    lines.replaceLine(1, "XYZ");
    EXPECT_EQ(lines.caret(), 7u); // after "ab\r\nXYZ"
    lines.deleteLine(1);
    EXPECT_EQ(lines.caret(), 4u); // where the deleted line began
    lines.append("gh");
    EXPECT_EQ(lines.caret(), lines.text().size());
}

} // namespace
} // namespace lintara
