#pragma once

#include "tests/smart/letter_families.h"
#include "tests/smart/restoration_score.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>

// How smart joining does on each letter family, against the classic
// cleaning.
namespace lintara::smart {

struct LetterCounts {
    std::int64_t letters = 0;
    // Smart joining gave back exactly the typed lines (trailing blanks aside).
    std::int64_t unchanged = 0;
    // Smart joining of smart joining's output changed it.
    std::int64_t notFixedPoints = 0;

    LetterCounts &operator+=(const LetterCounts &other);
};

struct FamilyFigures {
    // By how often a typed line was quoted (0 to 3).
    TallyByDepth smart{};
    TallyByDepth classic{};
    // By how often the letter's deepest typed line was quoted.
    std::array<LetterCounts, 4> letters{};

    FamilyFigures &operator+=(const FamilyFigures &other);
};

// All of one family, every depth together.
Tally allDepths(const TallyByDepth &tallies);
LetterCounts allDepths(const std::array<LetterCounts, 4> &counts);

// part / whole, 1 when there is no whole.
double share(std::int64_t part, std::int64_t whole);

// How one letter came out.
struct LetterOutcome {
    bool unchanged = false;
    Tally smart;
    bool fixedPoint = true;
};

// Runs smart joining (twice) and the classic cleaning on `letter`.
LetterOutcome measureLetter(const GeneratedLetter &letter, FamilyFigures &figures);

// Called with every letter measured.
using EachLetter = std::function<void(const FamilyTraits &, const GeneratedLetter &, const LetterOutcome &)>;

// `count` letters of every family for each seed.
std::map<LetterFamily, FamilyFigures> measureFamilies(std::span<const std::uint32_t> seeds, int count,
                                                      const EachLetter &each = {});

// `count` letters of one family that is not one of the generated ones (whose
// letters depend on the others being drawn too) for each seed.
FamilyFigures measureFamily(LetterFamily family, std::span<const std::uint32_t> seeds, int count);

} // namespace lintara::smart
