#pragma once

#include "tests/smart/quoted_letters.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// How well a cleaning gave a generated letter its typed lines back.
namespace lintara::smart {

struct Tally {
    std::int64_t typedLines = 0; // non-blank typed lines: the real line starts
    std::int64_t restored = 0;   // given back verbatim as one output line
    std::int64_t wrongJoins = 0; // output lines glued across a typed line's start
    std::int64_t wraps = 0;      // breaks the mail programs made
    std::int64_t missedJoins = 0;

    Tally &operator+=(const Tally &other);
};

// Tallies by how often a line was quoted (index 0 to 3).
using TallyByDepth = std::array<Tally, 4>;

// Output line `group` of a joined letter: the letter's input lines
// [first, end), the typed line the first of them comes from, and whether
// they are exactly that typed line's pieces, no more and no fewer.
struct OutputLineSpan {
    std::size_t first = 0;
    std::size_t end = 0;
    int origin = 0;
    bool exactlyOneTypedLine = false;
};

// The spans of the output lines, as `firstInputLine` (see scoreJoined) says.
std::vector<OutputLineSpan> outputLineSpans(const GeneratedLetter &letter,
                                            const std::vector<std::int64_t> &firstInputLine);

// `joined` (CR LF lines) is made of the letter's lines as `firstInputLine`
// says: output line i of input lines firstInputLine[i] up to the next one's.
// A typed line counts as restored when exactly its pieces make one output
// line and that line reads as typed (trailing blanks aside).
TallyByDepth scoreJoined(const GeneratedLetter &letter, std::string_view joined,
                         const std::vector<std::int64_t> &firstInputLine);

// For a cleaning that tells nothing of where its lines came from: the typed
// lines found verbatim, in order, among the output lines (a longest common
// subsequence). Only the typed-line and restored counts are filled in.
TallyByDepth scoreRestoredInOrder(const GeneratedLetter &letter, std::string_view cleaned);

// `text` without its trailing blanks (space, tab, U+3000).
std::string_view withoutTrailingBlanks(std::string_view text);

// The lines of a CR LF text, trailing blanks removed.
std::vector<std::string_view> trimmedLines(std::string_view text);

} // namespace lintara::smart
