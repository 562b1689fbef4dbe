/*
 * Compares what a cleaning made of a generated letter with the lines its author typed, and counts
 * the result by how deeply each line was quoted. scoreJoined is told which input lines went into
 * each output line: outputLineSpans turns that into ranges, which are held against the typed line
 * that each input line comes from. scoreRestoredInOrder has only the cleaned text, so it aligns
 * the text with the typed lines instead. Both compare lines with the trailing blanks removed on
 * either side.
 */
#include "tests/smart/restoration_score.h"

#include "tests/support/test_text.h"

#include <algorithm>

namespace lintara::smart {
namespace {

bool isBlankLine(std::string_view text) { return withoutTrailingBlanks(text).empty(); }

// The tallies have four entries, so a depth beyond them counts with the nearest one: depth 5 goes
// to index 3.
std::size_t depthIndex(int depth) { return static_cast<std::size_t>(std::clamp(depth, 0, 3)); }

} // namespace

std::string_view withoutTrailingBlanks(std::string_view text)
{
    // Blanks of different kinds may alternate, so each round takes off one and looks again. U+3000
    // is three bytes in UTF-8 and has to go as a whole.
    for (;;) {
        if (text.ends_with(' ') || text.ends_with('\t'))
            text.remove_suffix(1);
        else if (text.ends_with("\u3000"))
            text.remove_suffix(3);
        else
            return text;
    }
}

Tally &Tally::operator+=(const Tally &other)
{
    typedLines += other.typedLines;
    restored += other.restored;
    wrongJoins += other.wrongJoins;
    wraps += other.wraps;
    missedJoins += other.missedJoins;
    return *this;
}

std::vector<std::string_view> trimmedLines(std::string_view text)
{
    // The lines are views into `text`, which must outlive them.
    std::vector<std::string_view> lines = testtext::crlfLines(text);
    for (std::string_view &line : lines)
        line = withoutTrailingBlanks(line);
    return lines;
}

std::vector<OutputLineSpan> outputLineSpans(const GeneratedLetter &letter,
                                            const std::vector<std::int64_t> &firstInputLine)
{
    // A letter whose last line is empty ends in a line break, which the
    // joining reads as the final line break: its lines end one earlier.
    std::size_t inputCount = letter.lines.size();
    if (inputCount > 1 && letter.lines.back().empty()) --inputCount;
    std::vector<OutputLineSpan> spans(firstInputLine.size());
    for (std::size_t group = 0; group < firstInputLine.size(); ++group) {
        OutputLineSpan &span = spans[group];
        span.first = static_cast<std::size_t>(firstInputLine[group]);
        // A span ends where the next one starts, the last one at the end of the input. With starts
        // 0, 2, 3 and five input lines the spans are [0, 2), [2, 3) and [3, 5). The starts must
        // rise and lie within the letter, since they index `origin` directly.
        span.end = group + 1 < firstInputLine.size() ? static_cast<std::size_t>(firstInputLine[group + 1])
                                                     : inputCount;
        span.origin = letter.origin[span.first];
        bool onlyOneTypedLine = true;
        for (std::size_t line = span.first + 1; line < span.end; ++line)
            onlyOneTypedLine = onlyOneTypedLine && letter.origin[line] == span.origin;
        const bool whole = (span.first == 0 || letter.origin[span.first - 1] != span.origin) &&
                           (span.end == inputCount || letter.origin[span.end] != span.origin);
        span.exactlyOneTypedLine = onlyOneTypedLine && whole;
    }
    return spans;
}

TallyByDepth scoreJoined(const GeneratedLetter &letter, std::string_view joined,
                         const std::vector<std::int64_t> &firstInputLine)
{
    TallyByDepth tallies{};
    const std::vector<std::string_view> output = trimmedLines(joined);
    const auto depthOf = [&](int origin) {
        return depthIndex(letter.originalDepth[static_cast<std::size_t>(origin)]);
    };
    const std::vector<OutputLineSpan> spans = outputLineSpans(letter, firstInputLine);
    for (std::size_t group = 0; group < spans.size(); ++group) {
        const OutputLineSpan &span = spans[group];
        Tally &startTally = tallies[depthOf(span.origin)];
        // A break the mail programs made, left in place.
        if (span.first > 0 && letter.origin[span.first - 1] == span.origin) ++startTally.missedJoins;
        for (std::size_t line = span.first + 1; line < span.end; ++line) {
            if (letter.origin[line] != letter.origin[line - 1])
                ++tallies[depthOf(letter.origin[line])].wrongJoins;
        }
        const std::string &typed = letter.originals[static_cast<std::size_t>(span.origin)];
        // Blank typed lines are left out here as in the typedLines count below, so both counts
        // speak of the same lines. A span beyond the end of the output counts as not restored.
        if (span.exactlyOneTypedLine && !isBlankLine(typed) && group < output.size() &&
            output[group] == withoutTrailingBlanks(typed))
            ++startTally.restored;
    }
    // These two counts depend on the letter alone, not on the joining. The first input line of a
    // typed line counts as its start and each further one as a wrap: origins 4, 4, 4, 7 give two
    // starts and two wraps.
    for (std::size_t line = 0; line < letter.lines.size(); ++line) {
        const int origin = letter.origin[line];
        Tally &tally = tallies[depthIndex(letter.originalDepth[static_cast<std::size_t>(origin)])];
        if (line > 0 && letter.origin[line - 1] == origin)
            ++tally.wraps;
        else if (!isBlankLine(letter.originals[static_cast<std::size_t>(origin)]))
            ++tally.typedLines;
    }
    return tallies;
}

TallyByDepth scoreRestoredInOrder(const GeneratedLetter &letter, std::string_view cleaned)
{
    TallyByDepth tallies{};
    // The non-blank typed lines in the order the letter shows them.
    std::vector<int> typed;
    for (std::size_t line = 0; line < letter.lines.size(); ++line) {
        const int origin = letter.origin[line];
        if (line > 0 && letter.origin[line - 1] == origin) continue;
        if (isBlankLine(letter.originals[static_cast<std::size_t>(origin)])) continue;
        typed.push_back(origin);
        ++tallies[depthIndex(letter.originalDepth[static_cast<std::size_t>(origin)])].typedLines;
    }
    const std::vector<std::string_view> output = trimmedLines(cleaned);
    const std::size_t rows = typed.size();
    const std::size_t cols = output.size();
    // at(row, col) is the length of the longest common subsequence of the typed lines from `row`
    // on and the output lines from `col` on. The extra last row and column stay 0, for when either
    // side has run out.
    std::vector<int> length((rows + 1) * (cols + 1), 0);
    const auto at = [&](std::size_t row, std::size_t col) -> int & { return length[row * (cols + 1) + col]; };
    const auto same = [&](std::size_t row, std::size_t col) {
        return withoutTrailingBlanks(letter.originals[static_cast<std::size_t>(typed[row])]) == output[col];
    };
    // Filled from the end, because each cell needs the ones below it and to its right.
    for (std::size_t row = rows; row-- > 0;)
        for (std::size_t col = cols; col-- > 0;)
            at(row, col) =
                same(row, col) ? at(row + 1, col + 1) + 1 : std::max(at(row + 1, col), at(row, col + 1));
    // Walks one longest match from the front to learn which typed lines are in it, since the table
    // holds only lengths and the depths are needed. For typed A, B, C and output A, X, C it takes
    // A, skips B, skips X and takes C: two restored.
    for (std::size_t row = 0, col = 0; row < rows && col < cols;) {
        if (same(row, col) && at(row, col) == at(row + 1, col + 1) + 1) {
            ++tallies[depthIndex(letter.originalDepth[static_cast<std::size_t>(typed[row])])].restored;
            ++row;
            ++col;
        } else if (at(row + 1, col) >= at(row, col + 1)) {
            ++row;
        } else {
            ++col;
        }
    }
    return tallies;
}

} // namespace lintara::smart
