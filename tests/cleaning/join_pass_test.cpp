/*
 * Pins down what joinShortLines does in a single pass: which lines count as short, which line is
 * joined to the one above, and what it reports as join count, progress and caret line. Multi-pass
 * cases feed each result into the next pass, so they show how a run of short lines shrinks step by
 * step until nothing joins.
 */
#include "cleaning/join_pass.h"

#include "tests/support/test_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace lintara {
namespace {

using testtext::bars;
using testtext::crlf;

// Over the 12-byte limit, so a line starting with it is not short and can only take in the line
// below.
const std::string kLong = "這一行很長這一行很長"; // 20 bytes in the code page

// The limit is tested on both sides in code page bytes, not characters or UTF-8 bytes: six emoji
// make 12 and are short, one more letter makes 13. An empty line is not short.
TEST(JoinPass, ShortMeansOneToTwelveCodePageBytes)
{
    const struct {
        std::string_view line;
        bool isShort;
    } cases[] = {
        {"", false},
        {"123456789012", true},
        {"1234567890123", false},
        {"六個中文字呀", true},    // 12 bytes
        {"七個中文字呀呀", false}, // 14 bytes
        {"  ", true},
        {"😀😀😀😀😀😀", true}, // 24 UTF-8 bytes, 12 in the code page
        {"😀😀😀😀😀😀a", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isShortLine(c.line), c.isShort) << "[" << c.line << "]";
}

// Each row: a text, then the text and join count after each further pass.
struct Passes {
    const char *what;
    std::string text;
    // Ends with the pass that joins nothing, which has a count of 0 and repeats the text before
    // it.
    std::vector<std::pair<std::string, std::int64_t>> after;
};

TEST(JoinPass, JoinsPassByPass)
{
    const std::string L = kLong;
    // In L|b|c|d|e| the first pass joins b to L, lets c move up untested, joins d to c and lets e
    // move up, giving Lb|cd|e| with 2 joins. In the last case xyz joins 1234567890 and makes 13
    // bytes, so the next pass leaves that line alone.
    const Passes cases[] = {
        {"12 bytes join, 13 do not",
         L + "|123456789012|" + L + "|1234567890123",
         {{L + "123456789012|" + L + "|1234567890123", 1}, {L + "123456789012|" + L + "|1234567890123", 0}}},
        {"two spaces are a short line", L + "|  |", {{L + "  |", 1}, {L + "  |", 0}}},
        {"a short first line stays", "short|" + L, {{"short|" + L, 0}}},
        {"one line", "abc", {{"abc", 0}}},
        {"empty text", "", {{"", 0}}},
        {"the line after a join moves up untested",
         L + "|b|c|d|e|",
         {{L + "b|cd|e|", 2}, {L + "bcd|e|", 1}, {L + "bcde|", 1}, {L + "bcde|", 0}}},
        {"joining the last line leaves a final break",
         L + "|b|c|d|e",
         {{L + "b|cd|e", 2}, {L + "bcd|e", 1}, {L + "bcde|", 1}, {L + "bcde|", 0}}},
        {"a blank line takes the short line after it",
         L + "||short",
         {{L + "|short|", 1}, {L + "short|", 1}, {L + "short|", 0}}},
        {"two blank lines", "||ab", {{"|ab|", 1}, {"ab|", 1}, {"ab|", 0}}},
        {"a line that has grown long is no longer short",
         L + "|ab|1234567890|xyz",
         {{L + "ab|1234567890xyz|", 2}, {L + "ab|1234567890xyz|", 0}}},
    };
    for (const auto &c : cases) {
        std::string text = crlf(c.text);
        int pass = 1;
        for (const auto &[expected, joins] : c.after) {
            JoinOutcome outcome = joinShortLines(text);
            EXPECT_EQ(bars(outcome.text), bars(crlf(expected))) << c.what << ", pass " << pass;
            EXPECT_EQ(outcome.joins, joins) << c.what << ", pass " << pass;
            // The next pass works on the real output, not on the expected text, so one wrong pass
            // can also fail the later ones of its case.
            text = std::move(outcome.text);
            ++pass;
        }
    }
}

TEST(JoinPass, ReportsEveryStepAndPutsTheCaretAtTheLastJoin)
{
    std::vector<int> bar;
    const JoinOutcome outcome =
        joinShortLines(crlf(kLong + "|b|c|d|e"), [&bar](int percent) { bar.push_back(percent); });
    // N is taken once: five lines give six steps although two lines go.
    EXPECT_EQ(bar, (std::vector<int>{0, 20, 40, 60, 80, 100}));
    EXPECT_EQ(outcome.caretLine, 2); // d was removed from line 2, where e now starts

    bar.clear();
    EXPECT_EQ(joinShortLines("", [&bar](int percent) { bar.push_back(percent); }).joins, 0);
    // An empty text makes no progress call at all, not even for 0 or 100.
    EXPECT_TRUE(bar.empty());
}

} // namespace
} // namespace lintara
