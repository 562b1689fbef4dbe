// The demonstration letter must have exactly the form the window's commands
// are shown off with: measured here in real Big5 bytes.

#include "cleaning/join_pass.h"
#include "cleaning/line_breaks.h"
#include "cleaning/memory_line_list.h"
#include "cleaning/strip_pass.h"
#include "tests/support/bar_values.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace lintara {
namespace {

// Text after the last break is kept as a line of its own, so a text ending in CR LF yields a final
// empty string, and an empty text yields one empty line.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = findLineBreak(text, 0); at != std::string::npos; at = findLineBreak(text, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A failed conversion is recorded and an empty string returned, so the caller carries on. EXPECT
// is used because ASSERT works only in functions returning void.
std::string big5(const std::string &utf8)
{
    const std::optional<std::string> bytes = testtext::big5Bytes(utf8);
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or(std::string());
}

TEST(DemoLetter, HasTheFormOfATwiceQuotedLetter)
{
    const std::string letter = testtext::demoLetterFile();
    const std::vector<std::string> lines = splitLines(letter);
    ASSERT_EQ(lines.size(), 22u) << "21 lines, each ending in CR LF";
    EXPECT_EQ(lines.back(), "");

    // Keys are line numbers from 1, values the Big5 size of the text after "> > ". The six numbers
    // left out (1, 11, 16, 18, 19 and 21) are lines holding just "> >".
    const std::map<int, std::size_t> pieceBytes = {{2, 28},  {3, 34},  {4, 48}, {5, 52},  {6, 52},
                                                   {7, 44},  {8, 52},  {9, 46}, {10, 32}, {12, 52},
                                                   {13, 52}, {14, 48}, {15, 8}, {17, 29}, {20, 36}};
    int commas = 0;
    for (int number = 1; number <= 21; ++number) {
        const std::string &line = lines[number - 1];
        if (!pieceBytes.contains(number)) {
            EXPECT_EQ(line, "> >") << "line " << number;
            continue;
        }
        // This has to stop the test on a mismatch: substr(4) below throws when the line has fewer
        // than four characters.
        ASSERT_EQ(line.substr(0, 4), "> > ") << "line " << number;
        const std::string piece = big5(line.substr(4));
        EXPECT_EQ(piece.size(), pieceBytes.at(number)) << "line " << number;
        const bool indented = piece.rfind("\xA1\x40\xA1\x40", 0) == 0;
        EXPECT_EQ(indented, number == 3 || number == 4 || number == 12) << "line " << number;
        // Counting bytes is sound here, since the second byte of a Big5 character is 0x40 or
        // higher and cannot be mistaken for a comma, 0x2C.
        commas += static_cast<int>(std::count(piece.begin(), piece.end(), ','));
    }
    EXPECT_EQ(lines[14], "> > 話ㄚ？」");
    EXPECT_EQ(commas, 1);
}

TEST(DemoLetter, StripsIn42CyclesThenJoinsItsOneShortLine)
{
    MemoryLineList area;
    area.append(testtext::demoLetterFile());
    ASSERT_EQ(area.count(), 22);

    testtext::BarValues bar;
    const StripOutcome stripped = stripQuoteMarkers(area.text(), ">", bar.recorder());
    // 21 lines with two markers each make 42 cycles.
    EXPECT_EQ(stripped.cycles, 42);
    // A 0 and then one value for each of the 22 lines, the empty last one included, rounded to the
    // nearest percent: step 1 is 4.5 and shows 5, step 10 is 45.45 and shows 45.
    EXPECT_EQ(bar.values, (std::vector<int>{0,  5,  9,  14, 18, 23, 27, 32, 36, 41, 45, 50,
                                            55, 59, 64, 68, 73, 77, 82, 86, 91, 95, 100}));
    for (const std::string &line : splitLines(stripped.text))
        EXPECT_NE(line.rfind(">", 0), 0u) << line;

    const JoinOutcome first = joinShortLines(stripped.text);
    EXPECT_EQ(first.joins, 1);
    EXPECT_EQ(splitLines(first.text)[13], "老師，我爸爸說他閉著眼睛也會簽，我哪敢不相信他的話ㄚ？」");
    EXPECT_EQ(joinShortLines(first.text).joins, 0);
}

} // namespace
} // namespace lintara
