#pragma once

#include "cleaning/smart_join_unit.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Writing the letter smart joining rebuilt: each unit's lines glued as its
// joins say, less their quote prefixes and trailing blanks.
namespace lintara::smartjoin {

// A line length not kept, as it does not fit. A byte a line is enough for
// most lines (a rebuilt line is at most 80 columns wide) and keeps a letter
// of millions of short lines within its memory.
inline constexpr std::uint8_t kLineLengthUnknown = 0xFF;

// What the rebuilt letter is written from: the letter as it was read, its
// units after the passes, and what the reading found of its lines.
struct RebuiltUnits {
    Letter letter; // the text, and each line's glue and prefix length
    std::span<const Unit> units;
    std::int64_t lineCount = 0; // the letter's lines, those without a unit included
    std::size_t contentEnd = 0; // the end of its last line
    bool finalLineBreak = false;
    std::int64_t unitlessLines = 0;
    // Lines that are a bare "--", written back as "-- ".
    std::int64_t separatorsToWiden = 0;
    // Pieces written on threads of their own, at most.
    std::size_t pieces = 1;
    // The length of each of the letter's lines (kLineLengthUnknown where it
    // did not fit), where known: smart joining's own output read again.
    const std::uint8_t *lineLengths = nullptr;
};

// How the writing fills the map of output lines to input lines.
enum class LineMap {
    // map[outputLine] is set to the output line's first input line.
    Fresh,
    // map holds the map of the letter this one was rebuilt from, and each
    // output line's entry is mapped through it, in place.
    ThroughPrevious,
};

// Writes the rebuilt letter over `letter`, the buffer rebuilt.letter.text
// views, and returns it. Every line's output is never longer than what it
// was read from (a prefix and trailing blanks only go, a join puts at most
// one space for a CR LF), so the writing never overtakes the reading; only
// a bare "--" grows, and then the letter is written to a buffer of its own.
// `map` has room for an entry per output line: the units and the unitless
// lines.
//
// With `lineLengths` (room for as many entries), lineLengths[outputLine] is
// set to the output line's length in bytes, or kLineLengthUnknown where it
// does not fit: the rebuilt letter can then be read again without looking
// for its line breaks.
std::string writeRebuiltLetter(const RebuiltUnits &rebuilt, std::string &letter, std::int64_t *map,
                               LineMap how, std::uint8_t *lineLengths = nullptr);

} // namespace lintara::smartjoin
