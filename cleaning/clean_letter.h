#pragma once

#include "cleaning/join_counts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lintara {

struct CleanedLetter {
    std::string text;
    std::int64_t strippingCycles = 0;
    // The join count of every joining pass, the last one always 0.
    JoinCounts joinsPerPass;
};

// What the automatic run does to a letter: one stripping pass with `marker`
// (already trimmed), then joining passes until one joins nothing. `text` has
// CR LF line breaks. Every join removes a line, so a letter of N counted
// lines takes at most N + 1 joining passes.
CleanedLetter cleanLetter(std::string text, std::string_view marker);

} // namespace lintara
