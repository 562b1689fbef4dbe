/*
 * Checks wrapText against small texts whose pieces can be counted by hand. A table runs the same
 * few texts through the different styles, so that their differences show, and two further tests
 * cover the kept prefix and the separate room of the first piece. Text goes in and comes out as
 * UTF-8, which also takes toCodes and toUtf8 through each case.
 */
#include "tests/smart/line_wrapping.h"

#include <gtest/gtest.h>

namespace lintara::smart {
namespace {

// Gives the first piece the same room as the others; a test that needs two different rooms calls
// wrapText itself.
std::vector<std::string> wrapped(std::string_view text, int room, WrapStyle style, std::size_t keepWhole = 0)
{
    std::vector<std::string> pieces;
    for (const std::u32string &piece : wrapText(toCodes(text), room, room, style, keepWhole))
        pieces.push_back(toUtf8(piece));
    return pieces;
}

using Pieces = std::vector<std::string>;

TEST(LineWrapping, EachStyleBreaksAsItsMailPrograms)
{
    // The room is in columns, so 8 holds four wide characters. In "我用Excel整理" the break after
    // Excel would need 9 columns, so the first piece is "我用"; the rest is again 9 wide and gives
    // up its last character. The 23 columns of the address exceed a room of 10, but it has no
    // break inside and goes out whole. A flowed piece counts its final space: "abc def " fills 8
    // exactly, and "一二 " takes 5.
    const struct {
        const char *what;
        std::string_view text;
        int room;
        WrapStyle style;
        Pieces pieces;
    } cases[] = {
        {"a cut at the column, punctuation or not",
         "一二三四，五六",
         8,
         WrapStyle::CharacterCut,
         {"一二三四", "，五六"}},
        {"a wide character that does not fit moves down",
         "ab一二三",
         6,
         WrapStyle::CharacterCut,
         {"ab一二", "三"}},
        {"a cut keeps the spaces where they were",
         "abc def ghi",
         4,
         WrapStyle::CharacterCut,
         {"abc ", "def ", "ghi"}},
        {"closing punctuation takes the character before down",
         "一二三四，五六",
         8,
         WrapStyle::WordPushDown,
         {"一二三", "四，五六"}},
        {"a run of closing punctuation moves down whole",
         "一二三四。」五六",
         10,
         WrapStyle::WordPushDown,
         {"一二三", "四。」五六"}},
        {"closing punctuation hangs past the column",
         "一二三四，五六",
         8,
         WrapStyle::WordHang,
         {"一二三四，", "五六"}},
        {"a run of closing punctuation hangs whole",
         "一二三四。」五六",
         8,
         WrapStyle::WordHang,
         {"一二三四。」", "五六"}},
        {"a word wrapper drops the space it breaks at",
         "abc def ghi",
         8,
         WrapStyle::WordPushDown,
         {"abc def", "ghi"}},
        {"a word wrapper breaks where wide meets narrow",
         "我用Excel整理",
         8,
         WrapStyle::WordHang,
         {"我用", "Excel整", "理"}},
        {"an address wider than the room goes out past it",
         "下載 https://example.org/a/b 好",
         10,
         WrapStyle::WordPushDown,
         {"下載", "https://example.org/a/b", "好"}},
        {"a soft break keeps its space", "abc def ghi", 8, WrapStyle::Flowed, {"abc def ", "ghi"}},
        {"a soft break between wide characters adds one",
         "一二三四，五六",
         8,
         WrapStyle::Flowed,
         {"一二三 ", "四，五六"}},
        {"no soft break where wide meets narrow without a space",
         "一二三Excel",
         8,
         WrapStyle::Flowed,
         {"一二 ", "三Excel"}},
        {"a line that fits stays whole", "一二三", 6, WrapStyle::CharacterCut, {"一二三"}},
        {"Unicode rules: closing punctuation never starts a line",
         "一二三四，五六",
         8,
         WrapStyle::UnicodeLineBreaking,
         {"一二三", "四，五六"}},
        {"Unicode rules: an opening bracket never ends one",
         "一二「三四」",
         6,
         WrapStyle::UnicodeLineBreaking,
         {"一二", "「三", "四」"}},
        {"Unicode rules: a URL breaks after / and -",
         "see https://example.org/autumn-camp/reg",
         20,
         WrapStyle::UnicodeLineBreaking,
         {"see https://", "example.org/autumn-", "camp/reg"}},
        {"Unicode rules: the space at a break is dropped",
         "abc def ghi",
         8,
         WrapStyle::UnicodeLineBreaking,
         {"abc def", "ghi"}},
        {"Unicode rules: a word wider than the room goes out whole",
         "一 abcdefghijkl 二",
         6,
         WrapStyle::UnicodeLineBreaking,
         {"一", "abcdefghijkl", "二"}},
    };
    // EXPECT lets the remaining cases run after a failure, and the case's description tells which
    // one failed.
    for (const auto &c : cases)
        EXPECT_EQ(wrapped(c.text, c.room, c.style), c.pieces) << c.what;
}

TEST(LineWrapping, NeverBreaksInsideOrRightAfterTheKeptPrefix)
{
    // The prefix takes 4 of the 8 columns, which leaves room for two wide characters. The
    // continuation comes back without a prefix, since wrapText adds none.
    EXPECT_EQ(wrapped("> > 一二三四五", 8, WrapStyle::CharacterCut, 4), (Pieces{"> > 一二", "三四五"}));
    // The space before the address would be a break if the prefix were not kept, leaving "> >"
    // alone on a line. With 4 characters kept no break remains, so the line stays whole at any
    // width.
    EXPECT_EQ(wrapped("> > https://example.org/x", 8, WrapStyle::WordPushDown, 4),
              (Pieces{"> > https://example.org/x"}));
    EXPECT_EQ(wrapped("> > 一二三四五", 8, WrapStyle::UnicodeLineBreaking, 4),
              (Pieces{"> > 一二", "三四五"}));
}

TEST(LineWrapping, FirstPieceHasItsOwnRoom)
{
    // Eight wide characters take 16 columns: 4 go to the first piece, 8 to the second, and the
    // remaining 4 make the third.
    const auto pieces = wrapText(toCodes("一二三四五六七八"), 4, 8, WrapStyle::CharacterCut);
    // ASSERT stops the test here on a wrong count, before pieces are read by index.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(toUtf8(pieces[0]), "一二");
    EXPECT_EQ(toUtf8(pieces[1]), "三四五六");
}

} // namespace
} // namespace lintara::smart
