#include "cleaning/join_until_stable.h"

#include "tests/support/test_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace lintara {
namespace {

using testtext::bars;
using testtext::crlf;

const std::string L = "這一行很長這一行很長"; // 20 bytes in the code page

std::vector<std::int64_t> onesThenZero(int ones)
{
    std::vector<std::int64_t> counts(static_cast<std::size_t>(ones), 1);
    counts.push_back(0);
    return counts;
}

// Where one pass joins decides where the next one can, so the passes must
// run in their order: joining the same short lines in any other order, or
// all in one sweep, gives another text.
TEST(JoinUntilStable, GivesTheTextOfThePassesOneAfterAnother)
{
    const struct {
        const char *what;
        std::string text;
        std::string joined;
        std::vector<std::int64_t> joinsPerPass;
    } cases[] = {
        {"a line that moved up waits for the next pass", L + "|b|c|d|e", L + "bcde|", {2, 1, 1, 0}},
        {"a short line climbs one blank line per pass", L + "||||ab", L + "ab|", onesThenZero(4)},
        {"short lines after blank lines follow one another up", L + "|||x|y", L + "xy|", onesThenZero(4)},
        {"a line left alone can grow past the limit and stay",
         L + "|1234567|123456|1234567",
         L + "1234567|1234561234567|",
         {2, 0}},
        {"a line left alone can take one and still be short",
         L + "|abcdef|ghijkl|m",
         L + "abcdefghijklm|",
         {2, 1, 0}},
        {"a blank first line takes the short line after it", "|ab|cd", "abcd|", {1, 1, 0}},
        {"the first line is never joined", "ab|" + L, "ab|" + L, {0}},
        {"nothing short", L + "|" + L + "|", L + "|" + L + "|", {0}},
        {"empty text", "", "", {0}},
        {"a hundred blank lines, as stripped bare quote markers leave", L + std::string(100, '|') + "尾巴",
         L + "尾巴|", onesThenZero(100)},
    };
    for (const auto &c : cases) {
        const RepeatedJoinOutcome outcome = joinUntilStable(crlf(c.text));
        EXPECT_EQ(bars(outcome.text), bars(crlf(c.joined))) << c.what;
        EXPECT_EQ(outcome.joinsPerPass.perPass(), c.joinsPerPass) << c.what;
    }
}

} // namespace
} // namespace lintara
