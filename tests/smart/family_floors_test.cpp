// Smart joining on each letter family, against the floors it must not fall
// below. The floors are what the rules reach today less a small margin, so
// that a change that makes a family worse is caught; the targets it is meant
// to reach (family_table.h) are printed beside them, met or not.

#include "tests/smart/family_scores.h"
#include "tests/smart/family_table.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lintara::smart {
namespace {

constexpr std::uint32_t kSeed = 20261215;
constexpr int kLetters = 300;

struct FamilyFloor {
    const char *testName;
    LetterFamily family;
    // Never wrapped: the share of letters left exactly as typed. Wrapped: the
    // share of typed lines restored.
    double least;
    // Wrong joins as a share of the typed lines, at most.
    double mostWrongJoins;
};

// Each floor: today's figure on 300 letters of seed 20261215, in the
// comment, less about half a point (wrong joins: plus about a sixth). Raise
// them as the rules get better.
constexpr FamilyFloor kUnwrappedPlainFloor{"UnwrappedPlain", LetterFamily::UnwrappedPlain,
                                           0.995,   // today 100.00 % unchanged
                                           0.0002}; // today 0.000 % wrong joins
constexpr FamilyFloor kUnwrappedQuotedFloor{"UnwrappedQuoted", LetterFamily::UnwrappedQuoted,
                                            0.995,   // today 100.00 %
                                            0.0003}; // today 0.021 %
constexpr FamilyFloor kUnwrappedInterleavedFloor{"UnwrappedInterleaved", LetterFamily::UnwrappedInterleaved,
                                                 0.995,   // today 100.00 %
                                                 0.0002}; // today 0.000 %
constexpr FamilyFloor kContinuationsWithoutPrefixFloor{"ContinuationsWithoutPrefix",
                                                       LetterFamily::ContinuationsWithoutPrefix,
                                                       0.984,   // today 98.93 % restored
                                                       0.0007}; // today 0.052 %
constexpr FamilyFloor kContinuationsOneMarkerFewerFloor{"ContinuationsOneMarkerFewer",
                                                        LetterFamily::ContinuationsOneMarkerFewer,
                                                        0.985,   // today 99.05 %
                                                        0.0002}; // today 0.016 %
constexpr FamilyFloor kWrappedTwiceFloor{"WrappedTwice", LetterFamily::WrappedTwice,
                                         0.973,   // today 97.80 %
                                         0.0006}; // today 0.051 %
constexpr FamilyFloor kCopiedIndentationFloor{"CopiedIndentation", LetterFamily::CopiedIndentation,
                                              0.984,   // today 98.91 %
                                              0.0006}; // today 0.051 %
constexpr FamilyFloor kUnicodeLineBreakingFloor{"UnicodeLineBreaking", LetterFamily::UnicodeLineBreaking,
                                                0.988,   // today 99.31 %
                                                0.0013}; // today 0.106 %
constexpr FamilyFloor kLongLinesRewrappedFloor{"LongLinesRewrapped", LetterFamily::LongLinesRewrapped,
                                               0.901,   // today 90.72 %
                                               0.0003}; // today 0.021 %

class SmartJoinOnLetterFamily : public testing::TestWithParam<FamilyFloor> {};

TEST_P(SmartJoinOnLetterFamily, StaysAboveItsFloor)
{
    const FamilyFloor floor = GetParam();
    const FamilyTraits &family = traitsOf(floor.family);
    const std::uint32_t seeds[] = {kSeed};
    const FamilyFigures figures = measureFamily(floor.family, seeds, kLetters);
    printTableHead(stdout);
    printFamilyRows(stdout, family, figures);

    const Tally smart = allDepths(figures.smart);
    const LetterCounts letters = allDepths(figures.letters);
    if (family.wrapped)
        EXPECT_GE(share(smart.restored, smart.typedLines), floor.least) << "typed lines restored";
    else
        EXPECT_GE(share(letters.unchanged, letters.letters), floor.least) << "letters unchanged";
    EXPECT_LE(share(smart.wrongJoins, smart.typedLines), floor.mostWrongJoins) << "wrong joins";
    // The classic cleaning is the yardstick smart joining must beat.
    EXPECT_GT(smart.restored, allDepths(figures.classic).restored);
}

INSTANTIATE_TEST_SUITE_P(Floors, SmartJoinOnLetterFamily,
                         testing::Values(kUnwrappedPlainFloor, kUnwrappedQuotedFloor,
                                         kUnwrappedInterleavedFloor, kContinuationsWithoutPrefixFloor,
                                         kContinuationsOneMarkerFewerFloor, kWrappedTwiceFloor,
                                         kCopiedIndentationFloor, kUnicodeLineBreakingFloor,
                                         kLongLinesRewrappedFloor),
                         [](const testing::TestParamInfo<FamilyFloor> &info) { return info.param.testName; });

// Smart joining's output is what the letter was written as: joining it again
// must change nothing, on every family.
TEST(SmartJoinOnLetterFamilies, JoiningItsOwnOutputChangesNothing)
{
    const std::uint32_t seeds[] = {kSeed};
    const auto figures = measureFamilies(seeds, kLetters);
    for (const auto &[family, familyFigures] : figures) {
        const LetterCounts letters = allDepths(familyFigures.letters);
        EXPECT_EQ(letters.notFixedPoints, 0) << traitsOf(family).name << ": " << letters.notFixedPoints
                                             << " of " << letters.letters << " letters";
    }
}

} // namespace
} // namespace lintara::smart
