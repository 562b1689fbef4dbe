#include "cleaning/text_ops.h"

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
        EXPECT_EQ(find(c.haystack, c.needle), c.position) << c.haystack << " / " << c.needle;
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
        std::string text(c.text);
        remove(text, c.position, c.count);
        EXPECT_EQ(text, c.result) << c.text << " at " << c.position << " count " << c.count;
    }
}

TEST(Length, CountsTheDoubleByteCodePageWidth)
{
    EXPECT_EQ(length(""), 0);
    EXPECT_EQ(length("abc"), 3);
    EXPECT_EQ(length("中文"), 4);
    EXPECT_EQ(length("話ㄚ？」"), 8);
    EXPECT_EQ(length("é😀"), 4); // characters Big5 lacks count as double-byte ones
}

} // namespace
} // namespace lintara::text
