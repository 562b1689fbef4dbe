// Fuzzes smart joining. Input: one byte giving the marker field's length
// (0..7), that many bytes of marker field, then the letter, line breaks made
// CR LF as the program's edges do; the bytes are left as they come, since
// smart joining must carry ill-formed UTF-8 through too. Checks, against an
// independent reading of the quote prefixes:
//   - every output line is its input lines' bodies in order, with nothing
//     changed but the spaces at a join (the trailing spaces before it
//     dropped or kept, at most one added, the leading spaces after it
//     kept or dropped), the line's trailing blanks, and the space of the
//     signature separator "-- ";
//   - no join across a blank line; in the first reading, none into a deeper
//     quote;
//   - firstInputLine numbers the output lines' first input lines, rising
//     from 0, and the join counts add up to the lines removed;
//   - the lines left without a record give the result a record for each
//     gives;
//   - on well-formed UTF-8, smart joining of the output changes nothing.
//     (Ill-formed bytes that a join brings together into a full-width space
//     are kept, and would be a trailing blank the second time.)

#include "cleaning/line_breaks.h"
#include "cleaning/smart_join.h"
#include "cleaning/strip_pass.h"
#include "cleaning/utf8.h"
#include "tests/support/test_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lintara;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_smart_join: %s\n", what);
        std::abort();
    }
}

// The lines of a CR LF text whose last line ends with a line break exactly
// when `finalBreak` (the letter's convention, which the output keeps).
std::vector<std::string_view> splitLines(std::string_view text, bool finalBreak)
{
    std::vector<std::string_view> lines = testtext::crlfLines(text);
    if (finalBreak) {
        require(lines.back().empty(), "final line break not kept");
        lines.pop_back();
    }
    return lines;
}

struct InputLine {
    std::string_view body;
    int depth = 0;
};

// Groups of up to three spaces and the marker, then at most one space (not
// one that leaves three spaces and a marker at the body's start).
InputLine readLine(std::string_view line, std::string_view marker)
{
    InputLine read{line, 0};
    if (marker.empty()) return read;
    std::size_t at = 0;
    for (;;) {
        std::size_t spaces = 0;
        while (spaces < 3 && at + spaces < line.size() && line[at + spaces] == ' ')
            ++spaces;
        if (line.compare(at + spaces, marker.size(), marker) != 0) break;
        at += spaces + marker.size();
        ++read.depth;
    }
    if (read.depth > 0 && at < line.size() && line[at] == ' ' &&
        !(line.substr(at + 1).starts_with("   ") && line.substr(at + 4).starts_with(marker)))
        ++at;
    read.body = line.substr(at);
    return read;
}

bool isWellFormedUtf8(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(bytes + i, text.size() - i, code);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool isBlankText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\t')
            ++i;
        else if (text.compare(i, 3, "\xE3\x80\x80") == 0)
            i += 3;
        else
            return false;
    }
    return true;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        else if (text.ends_with("\xE3\x80\x80"))
            text.remove_suffix(3);
        else
            return text;
    }
}

std::string_view withoutTrailingSpaces(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Whether `out` is `pieces` glued with, at each join, the earlier piece's
// trailing spaces kept, or dropped (or all its trailing blanks) with nothing
// or one space in their place, and the whole line's trailing blanks gone. Positions reachable after each
// piece are tracked as a set, so that every way of gluing is tried.
bool isGluedFrom(std::string_view out, const std::vector<std::string_view> &pieces)
{
    std::vector<char> reachable(out.size() + 1, 0);
    reachable[0] = 1;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        std::vector<char> next(out.size() + 1, 0);
        const bool last = j + 1 == pieces.size();
        const auto advance = [&](std::string_view piece) {
            const std::string_view core = last ? withoutTrailingBlanks(piece) : withoutTrailingSpaces(piece);
            const std::string_view spaces = last ? std::string_view{} : piece.substr(core.size());
            for (std::size_t at = 0; at <= out.size(); ++at) {
                if (!reachable[at] || out.compare(at, core.size(), core) != 0) continue;
                const std::size_t end = at + core.size();
                next[end] = 1;
                if (last) continue;
                if (end < out.size() && out[end] == ' ') next[end + 1] = 1;
                if (out.compare(end, spaces.size(), spaces) == 0) next[end + spaces.size()] = 1;
            }
            // A join made when the rebuilt letter was read again comes after
            // the piece lost all its trailing blanks, tabs and full-width
            // spaces too.
            if (!last) {
                const std::string_view bare = withoutTrailingBlanks(piece);
                for (std::size_t at = 0; at <= out.size(); ++at) {
                    if (!reachable[at] || out.compare(at, bare.size(), bare) != 0) continue;
                    const std::size_t end = at + bare.size();
                    next[end] = 1;
                    if (end < out.size() && out[end] == ' ') next[end + 1] = 1;
                }
            }
        };
        advance(pieces[j]);
        // A continuation whose wrapper copied its line's indentation onto it
        // comes without its leading spaces.
        const std::size_t leading = pieces[j].find_first_not_of(' ');
        if (j > 0 && leading != std::string_view::npos && leading > 0) advance(pieces[j].substr(leading));
        reachable.swap(next);
    }
    return reachable[out.size()] != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t fieldLength = std::min<std::size_t>(data[0] % 8, size - 1);
    const std::string field(reinterpret_cast<const char *>(data + 1), fieldLength);
    const std::string marker = markerFromField(field);
    const std::string letter =
        toCrLf(std::string(reinterpret_cast<const char *>(data + 1 + fieldLength), size - 1 - fieldLength));

    const SmartJoinResult result = smartJoin(letter, marker);
    // A large letter is read in pieces on several threads; the result must
    // not depend on where the pieces start. Starting threads costs far more
    // than joining a small letter, so one input in 32 is read so.
    if (size % 32 == 0) {
        const SmartJoinResult inPieces = smartJoinInPieces(letter, marker, 2 + data[0] % 4);
        require(inPieces.text == result.text && inPieces.firstInputLine == result.firstInputLine &&
                    inPieces.joins.width == result.joins.width &&
                    inPieces.joins.strongEvidence == result.joins.strongEvidence &&
                    inPieces.joins.flowed == result.joins.flowed,
                "reading the letter in pieces changed the result");
    }

    // Lines that nothing can join get no record of their own; with a record
    // for every line, the result is the same.
    if (countLines(letter) > 64) {
        const SmartJoinResult everyLine = smartJoinKeepingEveryLine(letter, marker, 1);
        require(everyLine.text == result.text && everyLine.firstInputLine == result.firstInputLine &&
                    everyLine.joins.total() == result.joins.total(),
                "lines without records changed the result");
    }

    if (letter.empty()) {
        require(result.text.empty() && result.firstInputLine.empty(), "an empty letter did not stay empty");
        return 0;
    }
    const bool finalBreak = letter.ends_with("\r\n");
    const auto inputLines = splitLines(letter, finalBreak);
    const auto outputLines = splitLines(result.text, finalBreak);
    require(static_cast<std::int64_t>(inputLines.size()) == countLines(letter), "input lines miscounted");
    require(result.firstInputLine.size() == outputLines.size(),
            "firstInputLine does not match the output lines");
    require(result.joins.total() == static_cast<std::int64_t>(inputLines.size() - outputLines.size()),
            "join counts do not add up to the lines removed");

    // Reading the rebuilt letter again may join lines of other quote
    // levels; the first reading never joins a line to a deeper one.
    const SmartJoinResult firstReading = smartJoinOneReading(letter, marker, 1);
    const std::vector<std::int64_t> &groups = firstReading.firstInputLine;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::int64_t end =
            i + 1 < groups.size() ? groups[i + 1] : static_cast<std::int64_t>(inputLines.size());
        const int headDepth = readLine(inputLines[static_cast<std::size_t>(groups[i])], marker).depth;
        for (std::int64_t k = groups[i]; k < end; ++k)
            require(readLine(inputLines[static_cast<std::size_t>(k)], marker).depth <= headDepth,
                    "joined into a deeper quote");
    }

    for (std::size_t i = 0; i < outputLines.size(); ++i) {
        const std::int64_t first = result.firstInputLine[i];
        const std::int64_t end = i + 1 < outputLines.size() ? result.firstInputLine[i + 1]
                                                            : static_cast<std::int64_t>(inputLines.size());
        require(first >= 0 && first < end, "firstInputLine does not rise");
        require(i > 0 || first == 0, "the first output line does not start at the first input line");
        std::vector<std::string_view> pieces;
        for (std::int64_t k = first; k < end; ++k) {
            const InputLine line = readLine(inputLines[static_cast<std::size_t>(k)], marker);
            require(end - first == 1 || !isBlankText(line.body), "joined across a blank line");
            pieces.push_back(line.body);
        }
        // The signature separator comes out with its space, typed or not.
        const bool separator =
            pieces.size() == 1 && outputLines[i] == "-- " && withoutTrailingBlanks(pieces[0]) == "--";
        // Ill-formed bytes of two lines can meet as a full-width space at
        // the rebuilt line's end, which goes as its trailing blank.
        const std::string_view out = outputLines[i];
        const bool glued = isGluedFrom(out, pieces) || isGluedFrom(std::string(out) + "\xE3\x80\x80", pieces);
        require(separator || glued, "an output line is not its input lines glued");
    }
    // The rebuilt letter is read again from the records it was rebuilt
    // from; reading it as a letter of its own, again and again until a
    // reading joins nothing, gives the same.
    std::string readAsLetters = firstReading.text;
    for (int reading = 1; reading < 1000; ++reading) {
        SmartJoinResult again = smartJoinOneReading(readAsLetters, marker, 1);
        readAsLetters = std::move(again.text);
        if (again.joins.total() == 0) break;
    }
    require(readAsLetters == result.text, "reading the rebuilt letter from its records differs");
    if (isWellFormedUtf8(letter))
        require(smartJoin(result.text, marker).text == result.text,
                "smart joining its own output changed it");
    return 0;
}
