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
};

// Makes the unit of each of the piece's lines, units[line], and notes its
// quote prefix's length, prefixLength[line]. Touches nothing else, so that
// the pieces of a large letter can be read on threads of their own.
PieceFacts readLines(const Letter &letter, const LineChunk &piece, Unit *units, std::uint8_t *prefixLength);

// Reads the end facts of `u` again, whose last line is `lastLine`, ending at
// `lastEnd` (its CR LF, or the letter's end): the end of a joined text may
// span its last join ("即可。" + "」" ends a sentence, "寫" + "道：" a quote
// header).
void readJoinedEnd(const Letter &letter, Unit &u, std::int64_t lastLine, std::size_t lastEnd);

} // namespace lintara::smartjoin
