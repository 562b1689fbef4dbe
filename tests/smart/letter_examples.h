#pragma once

#include "tests/smart/quoted_letters.h"

#include <cstdio>

namespace lintara::smart {

// Shows what smart joining made of `letter`: the letter as it came, then
// each output line, marked where it differs from the typed line it should
// be (or, when it holds pieces of several, from the first).
void printExample(std::FILE *out, const char *family, const GeneratedLetter &letter);

} // namespace lintara::smart
