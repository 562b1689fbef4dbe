#pragma once

#include "cleaning/join_counts.h"
#include "cleaning/pass_progress.h"

#include <cstdint>
#include <string>

namespace lintara {

struct RepeatedJoinOutcome {
    std::string text;
    // The join count of every pass, ending with the one pass that joins
    // nothing (0).
    JoinCounts joinsPerPass;
    // When some pass joined: the caret line that the last pass which joined
    // left (JoinOutcome::caretLine of that pass).
    std::int64_t caretLine = 0;
};

// Joining passes (joinShortLines) run one after the other until one joins
// nothing, with exactly their text and join counts, in time and memory
// linear in the letter. `firstPassProgress` gets the first pass's bar values
// (steps 0..N; none when N is 0); the later passes report none.
//
// Repeating whole passes is quadratic: a short line after k blank lines
// climbs one line per pass, so it takes k passes over the whole letter. And
// the passes cannot be merged into one sweep, since where a pass joins
// depends on where the one before it did. But a pass changes the text only at
// its short lines, and every short line it leaves alone follows one it
// joined; so each pass here visits only the short lines, at most twice its
// join count, and all the joins together are fewer than the lines.
RepeatedJoinOutcome joinUntilStable(std::string text, const ProgressCallback &firstPassProgress = {});

namespace detail {
// The same with 64-bit line numbers, which joinUntilStable takes for letters
// of 4 G lines or more; here so that it can be tested on small letters.
RepeatedJoinOutcome joinUntilStableWithWideLineNumbers(std::string text,
                                                       const ProgressCallback &firstPassProgress = {});
} // namespace detail

} // namespace lintara
