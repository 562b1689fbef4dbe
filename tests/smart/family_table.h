#pragma once

#include "tests/smart/family_scores.h"

#include <cstdio>
#include <map>
#include <string>

// The figures of the letter families as one table, each row judged against
// what smart joining is meant to reach.
namespace lintara::smart {

// A letter that needed nothing must come out as typed.
inline constexpr double kTargetUnchangedShare = 0.995;
// Of the typed lines of wrapped letters, the share given back verbatim.
inline constexpr double kTargetRestoredShare = 0.99;
// Joins across a typed line's start, as a share of the typed lines.
inline constexpr double kTargetWrongJoinShare = 0.001;

struct Verdict {
    bool met = true;
    std::string missed; // what fell short, "" when met
};

// For a never-wrapped family: the letters unchanged and the wrong joins;
// for a wrapped one: the lines restored and the wrong joins. `counts` may
// hold no letters (a depth no letter reaches as its deepest).
Verdict judge(bool wrapped, const Tally &smart, const LetterCounts &counts);

void printTableHead(std::FILE *out);
// The family's rows: each depth that has typed lines or letters, then all.
void printFamilyRows(std::FILE *out, const FamilyTraits &family, const FamilyFigures &figures);
void printTable(std::FILE *out, const std::map<LetterFamily, FamilyFigures> &figures);

} // namespace lintara::smart
