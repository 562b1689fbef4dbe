#pragma once

#include "tests/smart/quoted_letters.h"

#include <cstdio>
#include <string>
#include <vector>

// Typed lines that smart joining rebuilt from the right pieces but glued
// wrongly: a space put inside a cut word, or lost between two words.
namespace lintara::smart {

struct GlueFault {
    // What went wrong at the first place the output differs from the typed
    // line: "space added, Latin|Latin", "space lost, Latin|ideograph", ...
    std::string kind;
    std::string typed;
    std::string output;
    // The input lines the output line was made of.
    std::vector<std::string> pieces;
};

// "character cut", "kinsoku down", ...
const char *styleName(WrapStyle style);

// Every output line of `letter` that holds exactly the pieces of one typed
// line yet does not read as typed.
std::vector<GlueFault> glueFaults(const GeneratedLetter &letter);

} // namespace lintara::smart
