#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Smart joining: rebuilds the lines a quoted letter was written with by
// finding the column each quote level was re-wrapped at and undoing exactly
// those breaks, where the classic cleaning joins every short line it sees.
namespace lintara {

struct SmartJoinCounts {
    // Joins made because the line before was full at the wrap column (the
    // plain width joins of the passes).
    std::int64_t width = 0;
    // Joins made on strong evidence: a line that starts with closing
    // punctuation, or a short middle piece between deeper quoted lines
    // (in the passes and in the closing sweep after them).
    std::int64_t strongEvidence = 0;
    // Joins of format=flowed soft breaks (a line ending in one space).
    std::int64_t flowed = 0;
    // A join that strong evidence and width would both allow counts as
    // strong evidence.
    std::int64_t total() const { return width + strongEvidence + flowed; }
};

struct SmartJoinResult {
    // The rebuilt letter, lines separated by CR LF (same convention as the
    // input; a final CR LF of the input is kept).
    std::string text;
    // For each output line i, the index of its first input line; output line
    // i is made of input lines [firstInputLine[i], firstInputLine[i+1]) (the
    // last one up to the input's line count, countLines(letter)). A letter
    // of one blank line thus comes out as an empty text of one line, {0}.
    std::vector<std::int64_t> firstInputLine;
    SmartJoinCounts joins;
};

// `letter`: lines separated by CR LF (callers turn every other line break
// into CR LF first). `marker`: the marker field's text already trimmed (">"
// by default); an empty marker means no quote prefix is recognised.
//
// Removes the quote prefixes (the markers, up to three spaces before each
// and one space after the last), the trailing blanks of every output line and
// the spaces a join replaces; adds at most one space at a join. Everything
// else, indentation included, comes out as it went in. Linear in the letter;
// ill-formed UTF-8 is carried through byte for byte.
SmartJoinResult smartJoin(std::string_view letter, std::string_view marker);

// The same, rebuilding the letter in its own buffer: pass it with std::move
// to keep a single copy of a large letter in memory.
SmartJoinResult smartJoinInPlace(std::string letter, std::string_view marker);

// The same, with the lines read in `pieces` pieces on as many threads,
// whatever the letter's size. The result does not depend on the count: the
// functions above pick one from the letter's size and the machine's cores.
//
// The result is a fixed point: smart joining of it changes nothing. To that
// end the rebuilt letter is read again as a letter of its own, whose quote
// levels are gone, so a line can end up joined to one that was quoted
// deeper, where the letter read afresh shows the break as a wrap.
SmartJoinResult smartJoinInPieces(std::string letter, std::string_view marker, std::size_t pieces);

// The same, with a record kept for every line, also for the lines in a long
// run of short plain lines that nothing can join (which the functions above
// leave without one, so that a letter of millions of them needs no record
// of each). Gives the same result: the reference for tests of that saving.
SmartJoinResult smartJoinKeepingEveryLine(std::string letter, std::string_view marker, std::size_t pieces);

// One reading of the letter, without reading the rebuilt letter again for
// a fixed point: the quote levels alone decide, so no line joins a deeper
// quoted one. For tests of the passes.
SmartJoinResult smartJoinOneReading(std::string letter, std::string_view marker, std::size_t pieces);

} // namespace lintara
