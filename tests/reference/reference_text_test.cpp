// The string operations the step-by-step passes are written in: the
// yardstick the program's passes are held against must itself be right.

#include "tests/reference/reference_text.h"

#include "tests/support/width_cases.h"

#include <gtest/gtest.h>

namespace lintara::reference {
namespace {

// Both strings are split before the search, so in "中文>" the marker is expected at 3, although it
// is the seventh byte. The "> >" row checks that a marker of several characters is matched as a
// whole and reported where it begins.
TEST(Find, GivesTheCharacterPositionOfTheFirstOccurrence)
{
    const struct {
        std::string_view haystack, needle;
        std::int64_t position;
    } cases[] = {
        {"abc", "", 0},       {"", ">", 0},    {"a", "ab", 0},
        {"a> > b", "> >", 2}, {"ab>", ">", 3}, {"中文>", ">", 3}, // characters, not bytes
        {"中文>", "文", 2},   {"ABC", "b", 0},                    // case matters
    };
    for (const auto &c : cases)
        EXPECT_EQ(find(split(c.haystack), split(c.needle)), c.position) << c.haystack << " / " << c.needle;
}

// Positions 0 and 4 lie just outside "abc" on either side and must change nothing. The text is
// split anew for each row because remove edits it in place.
TEST(Remove, TakesWholeCharactersAndIgnoresPositionsOutside)
{
    const struct {
        std::string_view text;
        std::int64_t position, count;
        std::string_view result;
    } cases[] = {
        {"abc", 0, 1, "abc"},     {"abc", 4, 1, "abc"},     {"abc", 1, 0, "abc"},
        {"abc", 2, -1, "abc"},    {"abc", 2, 1, "ac"},      {"abc", 2, 9, "a"},
        {"中文字", 2, 1, "中字"}, {"中文字", 3, 1, "中文"}, {"", 1, 1, ""},
    };
    for (const auto &c : cases) {
        Characters text = split(c.text);
        remove(text, c.position, c.count);
        EXPECT_EQ(join(text), c.result) << c.text << " at " << c.position << " count " << c.count;
    }
}

// The rows come from a table in the test support code, so a case added there is checked here as
// well. A failed row prints its text and the loop goes on to the rest.
TEST(Width, CountsTheDoubleByteCodePageWidth)
{
    for (const auto &c : testtext::kWidthCases)
        EXPECT_EQ(width(c.text), c.width) << c.text;
}

} // namespace
} // namespace lintara::reference
