#include "cleaning/text_ops.h"
#include "cleaning/utf8.h"
#include "reference/reference_text.h"

#include <gtest/gtest.h>

namespace lintara::text {
namespace {

TEST(Trim, RemovesControlCharactersAndSpacesAtBothEnds)
{
    const struct {
        std::string_view in, out;
    } cases[] = {
        {" \t> \x20 ", ">"},
        {"   ", ""},
        {"", ""},
        {std::string_view("\0\r\n>\x01", 5), ">"},
        {"　", "　"},           // a full-width space is no control character
        {" > > ", "> >"},        // inside stays
        {"\x7f>", "\x7f>"},      // DEL is above U+0020
    };
    for (const auto &c : cases) EXPECT_EQ(trimControls(c.in), c.out) << "[" << c.in << "]";
}

// Find and Remove exist as written-out operations only in the step-by-step
// passes the fast ones are held against; their edge cases are checked there.

TEST(Find, GivesTheCharacterPositionOfTheFirstOccurrence)
{
    const struct {
        std::string_view haystack, needle;
        std::int64_t position;
    } cases[] = {
        {"abc", "", 0},
        {"", ">", 0},
        {"a", "ab", 0},
        {"a> > b", "> >", 2},
        {"ab>", ">", 3},
        {"中文>", ">", 3},       // characters, not bytes
        {"中文>", "文", 2},
        {"ABC", "b", 0},          // case matters
    };
    for (const auto &c : cases)
        EXPECT_EQ(reference::find(reference::split(c.haystack), reference::split(c.needle)), c.position) << c.haystack << " / " << c.needle;
}

TEST(Remove, TakesWholeCharactersAndIgnoresPositionsOutside)
{
    const struct {
        std::string_view text;
        std::int64_t position, count;
        std::string_view result;
    } cases[] = {
        {"abc", 0, 1, "abc"},
        {"abc", 4, 1, "abc"},
        {"abc", 1, 0, "abc"},
        {"abc", 2, -1, "abc"},
        {"abc", 2, 1, "ac"},
        {"abc", 2, 9, "a"},
        {"中文字", 2, 1, "中字"},
        {"中文字", 3, 1, "中文"},
        {"", 1, 1, ""},
    };
    for (const auto &c : cases) {
        reference::Characters text = reference::split(c.text);
        reference::remove(text, c.position, c.count);
        EXPECT_EQ(reference::join(text), c.result) << c.text << " at " << c.position << " count " << c.count;
    }
}

TEST(Length, CountsTheDoubleByteCodePageWidth)
{
    const struct {
        std::string_view text;
        std::int64_t width;
    } cases[] = {
        {"", 0}, {"abc", 3}, {"中文", 4}, {"話ㄚ？」", 8},
        {"é😀", 4}, // characters Big5 lacks count as double-byte ones
    };
    for (const auto &c : cases) {
        EXPECT_EQ(utf8::big5Width(c.text), c.width) << c.text;      // the program's
        EXPECT_EQ(reference::width(c.text), c.width) << c.text; // and the yardstick's
    }
}

} // namespace
} // namespace lintara::text
