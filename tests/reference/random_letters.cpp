/*
 * Builds random letters by drawing from fixed tables of fragments. One path strings pieces
 * together and makes their line breaks uniform at the end; the other collects whole lines and puts
 * CR LF between them itself. The draws share one engine, so adding, dropping or reordering a draw
 * or a call changes what comes after it for the same seed.
 */
#include "tests/reference/random_letters.h"

#include "cleaning/line_breaks.h"

#include <array>
#include <string_view>
#include <vector>

namespace lintara::reference {
namespace {

constexpr std::array<std::string_view, 18> kPieces = {
    ">",    ">",   "> ", " ",    " ",    "a",  "ab", "中",
    "文字", "　",  "|",  "\r\n", "\r\n", "\r", "\n", "這是一行很長的文字這是一行很長",
    "ba",   "中>",
};

// Entries are picked with equal odds, so a repeated one comes up more often: ">" stands here 3
// times in 16. "" and "  " both trim to an empty marker.
constexpr std::array<std::string_view, 16> kMarkers = {
    ">",   ">",   ">",   " > ", "", "  ", ">>", "> >", "中", "|", "a", "> > > > > > > > > >",
    "aba", ">a>", "a a", "中>",
};

// Parts of short lines, 1 or 2 wide each.
constexpr std::array<std::string_view, 6> kShortBits = {"a", "中", " ", ">", "　", "ab"};

constexpr std::array<std::string_view, 4> kBareMarkers = {">", "> >", ">>", "> > >"};

// 12 and 13 wide, in ASCII and in Chinese.
constexpr std::array<std::string_view, 4> kLinesAtTheLimit = {"123456789012", "1234567890123", "六個中文字呀",
                                                              "七個中文字呀呀"};

constexpr std::string_view kLongLine = "這是一行很長的文字這是一行很長";

} // namespace

// Both bounds are included, and `most` must be at least 1, or the distribution's precondition is
// broken.
int RandomLetters::upTo(int most) { return std::uniform_int_distribution<int>(1, most)(engine_); }

std::string RandomLetters::shortLine()
{
    std::uniform_int_distribution<std::size_t> pick(0, kShortBits.size() - 1);
    std::string line;
    for (int i = upTo(6); i > 0; --i)
        line += kShortBits[pick(engine_)];
    return line;
}

std::string RandomLetters::letterWithRuns()
{
    std::vector<std::string> lines;
    const auto repeat = [&lines](std::string_view line, int times) {
        for (int i = 0; i < times; ++i)
            lines.emplace_back(line);
    };
    std::uniform_int_distribution<int> groups(0, 12);
    std::uniform_int_distribution<int> kind(0, 7);
    for (int group = groups(engine_); group > 0; --group) {
        switch (kind(engine_)) {
        case 0:
            repeat("", upTo(16));
            break;
        case 1:
            // Taking 1 off turns 1 to 4 into an index from 0 to 3; the 4 must follow the size of
            // kBareMarkers.
            repeat(kBareMarkers[static_cast<std::size_t>(upTo(4) - 1)], upTo(16));
            break;
        case 2:
            for (int i = upTo(6); i > 0; --i)
                lines.push_back(shortLine());
            break;
        case 3:
            lines.push_back(shortLine());
            break;
        case 4:
            lines.emplace_back(kLinesAtTheLimit[static_cast<std::size_t>(upTo(4) - 1)]);
            break;
        case 5:
            lines.push_back("> > " + std::string(kLongLine));
            break;
        default:
            lines.emplace_back(kLongLine);
            break;
        }
    }
    std::string text;
    // The break goes before each line but the first. With no groups drawn, the text is empty or a
    // lone CR LF.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    if (upTo(2) == 1) text += "\r\n";
    return text;
}

std::string RandomLetters::piece()
{
    std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
    return std::string(kPieces[pick(engine_)]);
}

std::string RandomLetters::letter()
{
    std::uniform_int_distribution<int> length(0, 40);
    std::string text;
    for (int i = length(engine_); i > 0; --i)
        text += piece();
    // Letters reach the passes with every lone CR and LF made a line break,
    // as pasting does.
    return toCrLf(text);
}

std::string RandomLetters::markerField()
{
    std::uniform_int_distribution<std::size_t> pick(0, kMarkers.size() - 1);
    return std::string(kMarkers[pick(engine_)]);
}

} // namespace lintara::reference
