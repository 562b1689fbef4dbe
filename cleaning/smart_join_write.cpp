#include "cleaning/smart_join_write.h"

#include "cleaning/line_breaks.h"
#include "cleaning/line_chunks.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace lintara::smartjoin {
namespace {

// The end of out[from, to) without its spaces, tabs and full-width spaces.
std::size_t withoutTrailingBlanks(const char *out, std::size_t from, std::size_t to)
{
    for (;;) {
        if (to > from && (out[to - 1] == ' ' || out[to - 1] == '\t')) {
            --to;
        } else if (to - from >= 3 && std::memcmp(out + to - 3, "\xE3\x80\x80", 3) == 0) {
            to -= 3;
        } else {
            return to;
        }
    }
}

// The end of the output line of `u`, out[lineOutStart, written).
std::size_t finishOutputLine(char *out, std::size_t lineOutStart, std::size_t written, const Unit &u)
{
    // The output line's trailing blanks go, also bytes of an ill-formed
    // letter that only form a full-width space across a join: read again,
    // they would be blanks of its own.
    written = withoutTrailingBlanks(out, lineOutStart, written);
    // Mail programs find a signature by its separator with its space: "-- ".
    if (u.flags & kSignatureSeparator) out[written++] = ' ';
    return written;
}

class Writer {
public:
    explicit Writer(const RebuiltUnits &rebuilt) : rebuilt_(rebuilt), text_(rebuilt.letter.text) {}

    // Writes units [from, to) over their own input, from the offset of the
    // first one's first line (where the letter's first unit starts at 0,
    // every other starts right after a CR LF, which stays as the separator).
    // Returns the end of what it wrote. With `map`, map[outputLine] is set
    // to the output line's first input line, from `firstOutputLine` on; with
    // `lengths`, lengths[outputLine] to its length.
    std::size_t writeUnits(std::size_t from, std::size_t to, char *out, std::int64_t *map,
                           std::size_t firstOutputLine, std::uint8_t *lengths) const
    {
        const std::span<const Unit> units = rebuilt_.units;
        const std::uint8_t *glue = rebuilt_.letter.glue;
        std::size_t written = units[from].lineStart;
        std::size_t start = units[from].lineStart;
        std::int64_t line = units[from].firstLine;
        std::size_t outputLine = firstOutputLine;
        const auto mapTo = [&](std::int64_t inputLine) {
            if (map != nullptr) map[outputLine] = inputLine;
            ++outputLine;
        };
        const auto noteLength = [&](std::size_t line, std::size_t length) {
            if (lengths != nullptr)
                lengths[line] =
                    length < kLineLengthUnknown ? static_cast<std::uint8_t>(length) : kLineLengthUnknown;
        };
        // Unitless lines that go out as they came, each with the CR LF
        // before it, are moved a run at a time: input [runFrom, runTo) to
        // out + runOut, before anything else is written.
        std::size_t runFrom = 0;
        std::size_t runTo = 0;
        std::size_t runOut = 0;
        const auto moveRun = [&] {
            if (runTo > runFrom) std::memmove(out + runOut, text_.data() + runFrom, runTo - runFrom);
            runFrom = runTo = 0;
        };
        for (std::size_t i = from; i < to; ++i) {
            const Unit &u = units[i];
            const std::int64_t end = i + 1 < units.size() ? units[i + 1].firstLine : rebuilt_.lineCount;
            const std::size_t unitOutputLine = outputLine;
            mapTo(u.firstLine);
            moveRun();
            if (i > from) {
                out[written++] = '\r';
                out[written++] = '\n';
            }
            std::size_t lineOutStart = written;
            bool unitWritten = false;
            // Where the unit ends is known from the next one; only the lines
            // inside it are looked for.
            const std::size_t unitEnd =
                i + 1 < units.size() ? units[i + 1].lineStart - kLineBreak.size() : rebuilt_.contentEnd;
            for (; line < end; ++line) {
                const std::size_t lineEnd = line + 1 == end ? unitEnd : endOfLine(line, start);
                const std::size_t bodyBegin = rebuilt_.letter.bodyBegin(line, start, lineEnd);
                // Unitless lines after the unit's own: each is an output line
                // of its own, as it came less its quote prefix.
                if (glue[static_cast<std::size_t>(line)] & kGlueUnitless) {
                    if (!unitWritten) {
                        written = finishOutputLine(out, lineOutStart, written, u);
                        noteLength(unitOutputLine, written - lineOutStart);
                    }
                    unitWritten = true;
                    noteLength(outputLine, lineEnd - bodyBegin);
                    mapTo(line);
                    // Without a prefix the line and its CR LF go out as they
                    // are in the input: a run of such lines is one stretch.
                    if (bodyBegin == start) {
                        const std::size_t from = start - kLineBreak.size();
                        if (runTo != from || runTo == runFrom) {
                            moveRun();
                            runFrom = from;
                            runOut = written;
                        }
                        runTo = lineEnd;
                        written += lineEnd - from;
                        start = lineEnd + kLineBreak.size();
                        continue;
                    }
                    out[written++] = '\r';
                    out[written++] = '\n';
                    lineOutStart = written;
                    std::memmove(out + written, text_.data() + bodyBegin, lineEnd - bodyBegin);
                    written += lineEnd - bodyBegin;
                    start = lineEnd + kLineBreak.size();
                    continue;
                }
                if (line > u.firstLine) {
                    const std::uint8_t lineGlue = glue[static_cast<std::size_t>(line)];
                    if (lineGlue & kGlueTrim) {
                        while (written > lineOutStart && out[written - 1] == ' ')
                            --written;
                    }
                    if (lineGlue & kGlueSpace) out[written++] = ' ';
                }
                std::memmove(out + written, text_.data() + bodyBegin, lineEnd - bodyBegin);
                written += lineEnd - bodyBegin;
                start = lineEnd + kLineBreak.size();
            }
            if (!unitWritten) {
                written = finishOutputLine(out, lineOutStart, written, u);
                noteLength(unitOutputLine, written - lineOutStart);
            }
        }
        moveRun();
        return written;
    }

    // Maps each output line to the input line of the letter read before
    // this one, over that letter's own map: in order, since output line i is
    // made of input line i or later, whose entry is then still unchanged.
    void mapThroughPrevious(std::int64_t *map) const
    {
        const std::span<const Unit> units = rebuilt_.units;
        std::size_t outputLine = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Unit &u = units[i];
            map[outputLine++] = map[u.firstLine];
            if (rebuilt_.unitlessLines == 0) continue;
            const std::int64_t end = i + 1 < units.size() ? units[i + 1].firstLine : rebuilt_.lineCount;
            for (std::int64_t line = u.firstLine + 1; line < end; ++line)
                if (rebuilt_.letter.glue[static_cast<std::size_t>(line)] & kGlueUnitless)
                    map[outputLine++] = map[static_cast<std::size_t>(line)];
        }
    }

private:
    // The end of `line`, which starts at `start`: from its length where
    // that is known, or else looked for.
    std::size_t endOfLine(std::int64_t line, std::size_t start) const
    {
        const std::uint8_t *lengths = rebuilt_.lineLengths;
        if (lengths != nullptr && lengths[line] != kLineLengthUnknown) return start + lengths[line];
        return findLineBreak(text_, start);
    }

    const RebuiltUnits &rebuilt_;
    std::string_view text_;
};

} // namespace

std::string writeRebuiltLetter(const RebuiltUnits &rebuilt, std::string &letter, std::int64_t *map,
                               LineMap how, std::uint8_t *lineLengths)
{
    const Writer writer(rebuilt);
    const std::span<const Unit> units = rebuilt.units;
    const std::size_t count = units.size();
    // A bare "--" comes out as "-- ": then the output can be longer than the
    // input, and goes to a buffer of its own, in one piece.
    std::string widened;
    if (rebuilt.separatorsToWiden > 0)
        widened.resize(letter.size() + static_cast<std::size_t>(rebuilt.separatorsToWiden));
    char *const out = rebuilt.separatorsToWiden > 0 ? widened.data() : letter.data();
    // A large letter is written in pieces on all cores, each over its own
    // stretch of the input, and the pieces are then moved together.
    const std::size_t pieces =
        std::min(rebuilt.separatorsToWiden > 0 ? std::size_t{1} : rebuilt.pieces, count);
    std::vector<std::size_t> pieceEnd(pieces);
    const auto firstUnitOf = [&](std::size_t piece) { return count / pieces * piece; };
    // Each piece's first output line: its first unit's, after the units and
    // the unitless lines before it.
    std::vector<std::size_t> firstOutputLine(pieces);
    for (std::size_t k = 0; k < pieces; ++k)
        firstOutputLine[k] = firstUnitOf(k);
    if (rebuilt.unitlessLines > 0) {
        std::size_t unitless = 0;
        std::size_t line = 0;
        for (std::size_t k = 0; k < pieces; ++k) {
            for (const std::size_t first = units[firstUnitOf(k)].firstLine; line < first; ++line)
                unitless += (rebuilt.letter.glue[line] & kGlueUnitless) ? 1 : 0;
            firstOutputLine[k] += unitless;
        }
    }
    runInParallel(pieces, [&](std::size_t k) {
        const std::size_t to = k + 1 < pieces ? firstUnitOf(k + 1) : count;
        pieceEnd[k] = writer.writeUnits(firstUnitOf(k), to, out, how == LineMap::Fresh ? map : nullptr,
                                        firstOutputLine[k], lineLengths);
    });
    if (how == LineMap::ThroughPrevious) writer.mapThroughPrevious(map);
    // Piece k starts at its first unit's input line, right after the CR LF
    // that ends the line before, which is its separator.
    std::size_t written = pieces > 0 ? pieceEnd[0] : 0;
    for (std::size_t k = 1; k < pieces; ++k) {
        const std::size_t from = units[firstUnitOf(k)].lineStart - kLineBreak.size();
        std::memmove(out + written, out + from, pieceEnd[k] - from);
        written += pieceEnd[k] - from;
    }
    if (rebuilt.finalLineBreak) {
        out[written++] = '\r';
        out[written++] = '\n';
    }
    std::string &text = rebuilt.separatorsToWiden > 0 ? widened : letter;
    text.resize(written);
    return std::move(text);
}

} // namespace lintara::smartjoin
