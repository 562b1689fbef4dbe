/*
 * Checks properties that hold for any generated letter, since the text itself is random. Fixed
 * seeds make a failure repeatable. The tests compare letters from equal and different seeds, put
 * the typed lines together again from the pieces, measure every line against the last column, and
 * confirm the range of quoting steps and columns. origin and bodies make the second check
 * possible, and wrapColumns the third.
 */
#include "tests/smart/quoted_letters.h"

#include <gtest/gtest.h>

namespace lintara::smart {
namespace {

// UnicodeLineBreaking is not in this list, so the loops below do not run it.
constexpr WrapStyle kStyles[] = {WrapStyle::CharacterCut, WrapStyle::WordPushDown, WrapStyle::WordHang,
                                 WrapStyle::Flowed};

// The same condition by which WordHang lets punctuation hang, so exactly those marks are forgiven
// below.
bool isWideClosing(char32_t code) { return code >= 0x80 && isClosing(code); }

bool hasUnbreakableWord(std::u32string_view text)
{
    int run = 0;
    for (const char32_t code : text) {
        // Counts visible ASCII characters in a row; a space or a wide character starts the count
        // again, because a line may break there.
        run = code > U' ' && code < 0x7F ? run + 1 : 0;
        if (run >= 20) return true;
    }
    return false;
}

TEST(QuotedLetters, SameSeedSameLetters)
{
    // All three generators are asked for the same styles in the same order, so the seed is the
    // only difference between them.
    QuotedLetters first(11), second(11), other(12);
    for (const WrapStyle style : kStyles) {
        const std::string text = first.next(style).text();
        EXPECT_EQ(text, second.next(style).text());
        EXPECT_NE(text, other.next(style).text());
    }
}

// The pieces of every typed line, read in order, give it back: a cut loses
// nothing, a word wrapper only the spaces it broke at, and a flowed wrapper's
// added spaces are the only ones it has more.
TEST(QuotedLetters, PiecesGiveTheTypedLinesBack)
{
    QuotedLetters letters(5);
    for (const WrapStyle style : kStyles) {
        for (int n = 0; n < 40; ++n) {
            const GeneratedLetter letter = letters.next(style);
            ASSERT_EQ(letter.lines.size(), letter.origin.size());
            ASSERT_EQ(letter.lines.size(), letter.bodies.size());
            std::size_t line = 0;
            while (line < letter.lines.size()) {
                const int origin = letter.origin[line];
                const std::u32string typed = toCodes(letter.originals[static_cast<std::size_t>(origin)]);
                std::size_t at = 0;
                // Pieces of one typed line stand next to each other, so a run of equal origins is
                // one typed line.
                for (; line < letter.lines.size() && letter.origin[line] == origin; ++line) {
                    std::u32string piece = toCodes(letter.bodies[line]);
                    ASSERT_TRUE(letter.lines[line].ends_with(letter.bodies[line]));
                    // A final space is an added one if the typed text has something else there or
                    // has already ended. For "一二三 " from "一二三四，五六", place 3 holds 四, so the space
                    // goes; in "abc def " place 7 is a real space and stays. The size is compared
                    // first to keep the index in range.
                    if (style == WrapStyle::Flowed && piece.ends_with(U' ') &&
                        (at + piece.size() > typed.size() || typed[at + piece.size() - 1] != U' '))
                        piece.pop_back();
                    ASSERT_EQ(typed.substr(at, piece.size()), piece) << letter.text();
                    at += piece.size();
                    const bool continues =
                        line + 1 < letter.lines.size() && letter.origin[line + 1] == origin;
                    // Dropped spaces are skipped only when another piece follows. After the last
                    // piece nothing may be missing, so the final space of "-- " has to be there.
                    if (continues && (style == WrapStyle::WordPushDown || style == WrapStyle::WordHang))
                        while (at < typed.size() && typed[at] == U' ')
                            ++at;
                }
                // Catches a lost ending, which comparing piece by piece would not notice.
                EXPECT_EQ(at, typed.size()) << toUtf8(typed);
            }
        }
    }
}

// The last mail program wrapped every line at its column: only hanging
// punctuation and words too long for any line reach past it.
TEST(QuotedLetters, LinesFitTheLastColumn)
{
    QuotedLetters letters(6);
    for (const WrapStyle style : kStyles) {
        for (int n = 0; n < 40; ++n) {
            const GeneratedLetter letter = letters.next(style);
            for (const std::string &line : letter.lines) {
                std::u32string codes = toCodes(line);
                // The last step quotes everything, so even the newest author's lines carry a mark.
                ASSERT_TRUE(codes.starts_with(U">")) << line;
                // A flowed quote is ">" per level, then one space.
                if (style == WrapStyle::Flowed) {
                    ASSERT_FALSE(codes.starts_with(U"> >")) << line;
                }
                if (columns(codes) <= letter.wrapColumns.back()) continue;
                // A cut can fall anywhere, so this style has no excuse for a line past the column.
                EXPECT_NE(style, WrapStyle::CharacterCut) << line;
                // Hanging marks are taken off before measuring again: at column 60, a line of 62
                // that ends in one "，" passes.
                if (style == WrapStyle::WordHang)
                    while (!codes.empty() && isWideClosing(codes.back()))
                        codes.pop_back();
                EXPECT_TRUE(columns(codes) <= letter.wrapColumns.back() || hasUnbreakableWord(codes)) << line;
            }
        }
    }
}

TEST(QuotedLetters, QuotesOneToThreeTimes)
{
    QuotedLetters letters(7);
    // Indexed by quoteSteps, so place 0 is unused; the two ASSERTs below keep the index in range.
    int seen[4] = {};
    for (int n = 0; n < 60; ++n) {
        const GeneratedLetter letter = letters.next(WrapStyle::WordPushDown);
        ASSERT_GE(letter.quoteSteps, 1);
        ASSERT_LE(letter.quoteSteps, 3);
        ++seen[letter.quoteSteps];
        for (const int column : letter.wrapColumns) {
            EXPECT_GE(column, 56);
            EXPECT_LE(column, 80);
        }
    }
    // Over 60 letters each number of steps has to turn up at least once.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

} // namespace
} // namespace lintara::smart
