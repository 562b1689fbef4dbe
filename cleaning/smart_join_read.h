#pragma once

#include "cleaning/line_breaks.h"
#include "cleaning/line_chunks.h"
#include "cleaning/smart_join_column.h"
#include "cleaning/smart_join_lines.h"
#include "cleaning/smart_join_unit.h"
#include "cleaning/utf8.h"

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

// Whether the three bytes from `at` in `text` (it has them) are a character
// whatever bytes stand around them: a lead byte of E1..EC or EE..EF (whose
// second byte may be any continuation byte) and two continuation bytes.
inline bool isWholeThreeByteCharacterAt(std::string_view text, std::size_t at)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data()) + at;
    return bytes[0] >= 0xE1 && bytes[0] <= 0xEF && bytes[0] != 0xED && utf8::isContinuationByte(bytes[1]) &&
           utf8::isContinuationByte(bytes[2]);
}

// Whether joining `b` onto `into` with `glue` leaves the joined text with the
// facts its record comes to have: then smart joining, reading its own output
// again for a fixed point, can take the record of the rebuilt line as it is
// (less its quote prefix) instead of reading the line. So it is when two
// well-formed characters of three bytes meet directly, with no space, tab,
// pipe or box drawing brought in (the facts of the whole text are then
// those of its parts together), and when the first line is long enough that
// every test of a line's start reads within it.
// Inline: it is asked at every join.
inline bool joinKeepsTheRecordsFacts(const Letter &letter, const Unit &into, const Unit &b, std::uint8_t glue)
{
    if ((glue & (kGlueSpace | kGlueDropIndent)) || into.trailingBlankWidth > 0 || b.indent > 0 ||
        (b.flags & (kTable | kOnePipe | kTwoPipes)))
        return false;
    const std::uint8_t bPrefix = letter.prefixLength[b.firstLine];
    if (bPrefix == kPrefixReadAgain) return false;
    // into's last line ends right before b's line: joins never pass over a
    // line.
    const std::size_t intoEnd = b.lineStart - kLineBreak.size();
    const std::size_t bBody = b.lineStart + bPrefix;
    if (bBody + 3 > letter.text.size() || !isWholeThreeByteCharacterAt(letter.text, bBody)) return false;
    if (into.flags & kRebuilt) {
        // Its first line passed at its first join, and the first character
        // of its last line at the last: that line's last one must be whole
        // too.
        return intoEnd >= into.lineStart + 3 && isWholeThreeByteCharacterAt(letter.text, intoEnd - 3);
    }
    const std::uint8_t intoPrefix = letter.prefixLength[into.firstLine];
    if (intoPrefix == kPrefixReadAgain) return false;
    const std::size_t intoBody = into.lineStart + intoPrefix;
    // The tests of a line's start read no further than a closing line's
    // length past its leading blanks (a blank is at most twice as many bytes
    // as it is wide), and the first unit ends inside the line.
    constexpr std::uint8_t kSaturated = 255;
    return into.leadingBlankWidth < kSaturated && into.firstUnitWidth < kSaturated &&
           intoEnd >= intoBody + kMaxSignOffBytes + 1 + 2 * std::size_t{into.leadingBlankWidth} &&
           into.indent == 0 && into.firstUnitWidth < into.width &&
           isWholeThreeByteCharacterAt(letter.text, intoEnd - 3);
}

} // namespace lintara::smartjoin
