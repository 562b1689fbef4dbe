#pragma once

#include "tests/smart/quoted_letters.h"

#include <cstdio>

namespace lintara::smart {

// Shows what smart joining made of `letter`: the letter as it came, then
// each output line, marked where it differs from the typed line it should
// be (or, when it holds pieces of several, from the first).
void printExample(std::FILE *out, const char *family, const GeneratedLetter &letter);

// Prints each line break of the letter that smart joining got wrong, with
// the two lines around it as they came: "joined" where it glued a typed
// line onto the one before, "kept" where it left a mail program's break.
// Returns how many it printed, at most `limit`.
int printFaultyBreaks(std::FILE *out, const char *family, const GeneratedLetter &letter, int limit);

} // namespace lintara::smart
