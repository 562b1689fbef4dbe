// Smart joining on letters quoted and re-wrapped the way mail programs do it,
// measured against the lines their authors typed.

#include "tests/smart/quoted_letters.h"
#include "tests/smart/restoration_score.h"

#include "cleaning/clean_letter.h"
#include "cleaning/smart_join.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace lintara::smart {
namespace {

constexpr int kLettersPerStyle = 100;
// What smart joining is meant to reach on these letters: 98.5 % of the typed
// lines restored, wrong joins at under 0.2 % of them. What is left is mostly
// what the rules leave alone on purpose: a break after a sentence's end (。)
// the mailer made, a typed line wider than 80 columns, a paragraph the author
// wrapped by hand at about the mailer's column, a level with a single wrapped
// line that does not show its cut, and a URL moved down from its label onto a
// line of its own. The test prints both; it fails on a fall below what the
// rules reach today, so that a change that makes them worse is caught.
constexpr double kTargetRestoredShare = 0.985;
constexpr double kTargetWrongJoinShare = 0.002;
constexpr double kLeastRestoredShare = 0.9860;
constexpr double kMostWrongJoinShare = 0.0012;

constexpr std::pair<WrapStyle, const char *> kStyles[] = {
    {WrapStyle::CharacterCut, "character cut"},
    {WrapStyle::WordPushDown, "words, kinsoku down"},
    {WrapStyle::WordHang, "words, kinsoku hang"},
    {WrapStyle::Flowed, "format=flowed"},
};

struct Figures {
    Tally smart;
    Tally classic;
};

double share(std::int64_t part, std::int64_t whole)
{
    return whole == 0 ? 1.0 : double(part) / double(whole);
}

void printRow(const std::string &style, const std::string &depth, const Figures &figures)
{
    const Tally &t = figures.smart;
    std::printf("%-22s %5s %6lld  %7.2f %%  %4lld (%.3f %%)  %4lld of %5lld  %7.2f %%\n", style.c_str(),
                depth.c_str(), static_cast<long long>(t.typedLines), 100 * share(t.restored, t.typedLines),
                static_cast<long long>(t.wrongJoins), 100 * share(t.wrongJoins, t.typedLines),
                static_cast<long long>(t.missedJoins), static_cast<long long>(t.wraps),
                100 * share(figures.classic.restored, figures.classic.typedLines));
}

TEST(SmartJoinOnGeneratedLetters, RestoresTheTypedLines)
{
    QuotedLetters letters(20261215);
    std::map<std::pair<int, int>, Figures> byStyleAndDepth; // depth 0: all depths
    for (int styleIndex = 0; styleIndex < static_cast<int>(std::size(kStyles)); ++styleIndex) {
        for (int n = 0; n < kLettersPerStyle; ++n) {
            const GeneratedLetter letter = letters.next(kStyles[styleIndex].first);
            const std::string text = letter.text();
            const SmartJoinResult joined = smartJoin(text, ">");
            const TallyByDepth smart = scoreJoined(letter, joined.text, joined.firstInputLine);
            const TallyByDepth classic = scoreRestoredInOrder(letter, cleanLetter(text, ">").text);
            for (int depth = 1; depth <= 3; ++depth) {
                for (const int row : {depth, 0}) {
                    Figures &figures = byStyleAndDepth[{styleIndex, row}];
                    figures.smart += smart[static_cast<std::size_t>(depth)];
                    figures.classic += classic[static_cast<std::size_t>(depth)];
                }
            }
        }
    }

    std::printf("%-22s %5s %6s  %9s  %15s  %14s  %9s\n", "wrapping", "depth", "lines", "restored",
                "wrong joins", "missed / wraps", "classic");
    std::map<int, Figures> byDepth;
    Figures all;
    for (const auto &[key, figures] : byStyleAndDepth) {
        const auto [styleIndex, depth] = key;
        printRow(kStyles[styleIndex].second, depth == 0 ? "all" : std::to_string(depth), figures);
        if (depth == 0) {
            all.smart += figures.smart;
            all.classic += figures.classic;
        } else {
            byDepth[depth].smart += figures.smart;
            byDepth[depth].classic += figures.classic;
        }
    }
    for (const auto &[depth, figures] : byDepth)
        printRow("every wrapping", std::to_string(depth), figures);
    printRow("every wrapping", "all", all);

    const double restored = share(all.smart.restored, all.smart.typedLines);
    const double wrong = share(all.smart.wrongJoins, all.smart.typedLines);
    std::printf("target: %.1f %% restored (%s), under %.2f %% wrong joins (%s)\n", 100 * kTargetRestoredShare,
                restored >= kTargetRestoredShare ? "met" : "not met", 100 * kTargetWrongJoinShare,
                wrong < kTargetWrongJoinShare ? "met" : "not met");
    EXPECT_GE(share(all.smart.restored, all.smart.typedLines), kLeastRestoredShare);
    EXPECT_LT(share(all.smart.wrongJoins, all.smart.typedLines), kMostWrongJoinShare);
    // The classic cleaning is the yardstick smart joining must beat by far.
    EXPECT_GT(all.smart.restored, all.classic.restored);
}

// A large letter is read in pieces on several threads: on a long run of
// generated letters, wherever the pieces start, the result is the same.
TEST(SmartJoinOnGeneratedLetters, ReadingInPiecesChangesNothing)
{
    QuotedLetters letters(7);
    std::string text;
    for (int n = 0; n < 40; ++n) {
        for (const auto &style : kStyles)
            text += letters.next(style.first).text() + "\r\n";
    }
    const SmartJoinResult whole = smartJoinInPieces(text, ">", 1);
    for (const std::size_t pieces : {2u, 3u, 7u}) {
        const SmartJoinResult read = smartJoinInPieces(text, ">", pieces);
        EXPECT_TRUE(read.text == whole.text) << pieces << " pieces";
        EXPECT_EQ(read.firstInputLine, whole.firstInputLine) << pieces << " pieces";
        EXPECT_EQ(read.joins.total(), whole.joins.total()) << pieces << " pieces";
    }
}

} // namespace
} // namespace lintara::smart
