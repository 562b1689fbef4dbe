/*
 * Compares two ways of listing the CR LF breaks of a text. One helper drains a LineBreakScanner
 * until it returns none; the other calls findLineBreak again from two bytes past each break. The
 * test wants the same positions from both, first on fixed texts and then on random ones from a
 * fixed seed.
 */
#include "cleaning/line_break_scanner.h"

#include "cleaning/line_breaks.h"
#include "tests/support/test_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lintara {
namespace {

std::vector<std::size_t> scanned(const std::string &text)
{
    std::vector<std::size_t> found;
    LineBreakScanner scanner(text);
    for (std::size_t at = scanner.next(); at != LineBreakScanner::none; at = scanner.next())
        found.push_back(at);
    return found;
}

// The breaks findLineBreak gives from each line's start.
std::vector<std::size_t> lineByLine(const std::string &text)
{
    std::vector<std::size_t> found;
    // A break that ends the text makes the next search start at text.size(), so findLineBreak has
    // to answer npos there.
    for (std::size_t at = findLineBreak(text, 0); at != std::string::npos; at = findLineBreak(text, at + 2))
        found.push_back(at);
    return found;
}

TEST(LineBreakScanner, FindsTheBreaksThatLineByLineSearchFinds)
{
    // Lone CRs and LFs, CR CR LF, breaks on and across every 8-byte
    // boundary, long stretches without any.
    const std::string fixed[] = {"",
                                 "a",
                                 "\r\n",
                                 "\r",
                                 "\n",
                                 "\r\r\n\n",
                                 "a\rb\nc\r\r\nd\r",
                                 std::string(100, 'x') + "\r\n",
                                 std::string(40, '\n') + "\r\n" + std::string(40, '\r')};
    for (const std::string &text : fixed)
        EXPECT_EQ(scanned(text), lineByLine(text)) << testtext::bars(text);

    std::mt19937 engine(5);
    // CR and LF are listed twice, so four characters in six are break bytes and pairs, lone ones
    // and runs all come up often.
    const char alphabet[] = {'a', '\r', '\n', '\r', '\n', 'x'};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    // Up to 70 characters is eight blocks of 8 bytes and a tail of 6.
    std::uniform_int_distribution<int> length(0, 70);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int i = length(engine); i > 0; --i)
            text += alphabet[pick(engine)];
        ASSERT_EQ(scanned(text), lineByLine(text)) << testtext::bars(text);
    }
}

} // namespace
} // namespace lintara
