#pragma once

#include "cleaning/line_chunks.h"
#include "cleaning/smart_join_column.h"
#include "cleaning/smart_join_unit.h"

#include <cstddef>
#include <cstdint>

// Reading the lines of a letter into the records smart joining rebuilds
// them from: one sweep, each line on its own.
namespace lintara::smartjoin {

// What reading a piece of the letter found besides its units.
struct PieceFacts {
    bool sawQuotedLine = false;
    bool firstQuotedLineCut = false;
    bool laterQuotedLineCut = false;
    std::int64_t deepest = 0;
    int longSoftLines = 0;
    // Unquoted lines that are exactly "--", which are written back as "-- ".
    std::int64_t separatorsToWiden = 0;
    // Lines with trailing blanks, which the rebuilt letter loses (the
    // separator "-- " aside).
    std::int64_t linesWithTrailingBlanks = 0;
    // Lines indented by two or more spaces.
    std::int64_t indentedLines = 0;
    ColumnEvidence evidence; // every non-blank line's, for the first pass
    // Lines left without a unit (glue kGlueUnitless).
    std::int64_t unitlessLines = 0;
};

// A short plain line (see isShortAndPlain) is left without a unit when at
// least this many short plain lines of its depth come right before it: no
// rule can join it then. A width join needs a full line before, and the
// rebuilt line's text is at most kMaxRejoinedWidth wide, so a run of joins
// onto a wide line ends within that many lines; the other joins need a line
// that is soft, or that starts with closing punctuation, or a quote header,
// or one quoted less deeply than the line before, none of which a run of
// short plain lines of one depth holds.
inline constexpr std::int64_t kLinesBeforeAnUnjoinableLine = kMaxRejoinedWidth + 16;

// Makes the unit of each of the piece's lines, units[0] for its first, and
// notes its quote prefix's length, prefixLength[line]. With `glue`, a line that
// nothing can join gets no unit but the mark kGlueUnitless in glue[line]
// instead: a letter of millions of short lines then needs no record of
// each. With `lineLengths`, notes each line's length in bytes there
// (kLineLengthUnknown where it does not fit), so that the writing need not
// look for the line breaks again. Touches nothing else, so that the pieces
// of a large letter can be read on threads of their own.
PieceFacts readLines(const Letter &letter, const LineChunk &piece, Unit *units, std::uint8_t *prefixLength,
                     std::uint8_t *glue = nullptr, std::uint8_t *lineLengths = nullptr);

// Reads the end facts of `u` again, whose last line is `lastLine`, ending at
// `lastEnd` (its CR LF, or the letter's end): the end of a joined text may
// span its last join ("即可。" + "」" ends a sentence, "寫" + "道：" a quote
// header).
void readJoinedEnd(const Letter &letter, Unit &u, std::int64_t lastLine, std::size_t lastEnd);

// Whether joining `b` onto `into` with `glue` leaves the joined text with the
// facts its record comes to have: then smart joining, reading its own output
// again for a fixed point, can take the record of the rebuilt line as it is
// (less its quote prefix) instead of reading the line. So it is when two
// well-formed characters of three bytes meet directly, with no space, tab,
// pipe or box drawing brought in (the facts of the whole text are then
// those of its parts together), and when the first line is long enough that
// every test of a line's start reads within it.
bool joinKeepsTheRecordsFacts(const Letter &letter, const Unit &into, const Unit &b, std::uint8_t glue);

} // namespace lintara::smartjoin
