/*
 * Prints letters for reading by eye, to show what smart joining did to them. One function shows a
 * whole letter before and after, with marks on the output lines; the other lists only the wrongly
 * handled line breaks. Both join the letter afresh and use the first input line of each output
 * line to trace the output back to the typed lines.
 */
#include "tests/smart/letter_examples.h"

#include "tests/smart/restoration_score.h"

#include "cleaning/smart_join.h"

#include <algorithm>

namespace lintara::smart {

void printExample(std::FILE *out, const char *family, const GeneratedLetter &letter)
{
    const SmartJoinResult joined = smartJoin(letter.text(), ">");
    const std::vector<std::string_view> output = trimmedLines(joined.text);
    std::fprintf(out, "=== %s, quoted %d times", family, letter.quoteSteps);
    // A quoting that never re-wraps has no column.
    if (std::any_of(letter.wrapColumns.begin(), letter.wrapColumns.end(),
                    [](int column) { return column > 0; })) {
        std::fprintf(out, ", re-wrapped at");
        for (const int column : letter.wrapColumns)
            std::fprintf(out, " %d", column);
    }
    std::fprintf(out, "\n--- as it came\n");
    for (const std::string &line : letter.lines)
        std::fprintf(out, "%s\n", line.c_str());
    std::fprintf(out, "--- smart joining (! differs from the typed line, + typed line started inside)\n");
    for (std::size_t group = 0; group < joined.firstInputLine.size() && group < output.size(); ++group) {
        const auto first = static_cast<std::size_t>(joined.firstInputLine[group]);
        const std::size_t end = group + 1 < joined.firstInputLine.size()
                                    ? static_cast<std::size_t>(joined.firstInputLine[group + 1])
                                    : letter.lines.size();
        const int origin = letter.origin[first];
        bool glued = false;
        // Starts at the second piece, as a change of origin at the first is the rightful border
        // with the output line before.
        for (std::size_t line = first + 1; line < end; ++line)
            glued = glued || letter.origin[line] != letter.origin[line - 1];
        const bool differs =
            output[group] != withoutTrailingBlanks(letter.originals[static_cast<std::size_t>(origin)]);
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(out, "%c%c %.*s\n", differs ? '!' : ' ', glued ? '+' : ' ',
                     static_cast<int>(output[group].size()), output[group].data());
    }
    std::fprintf(out, "\n");
}

int printFaultyBreaks(std::FILE *out, const char *family, const GeneratedLetter &letter, int limit)
{
    const SmartJoinResult joined = smartJoin(letter.text(), ">");
    std::vector<bool> startsOutputLine(letter.lines.size() + 1, false);
    for (const std::int64_t first : joined.firstInputLine)
        startsOutputLine[static_cast<std::size_t>(first)] = true;
    int printed = 0;
    for (std::size_t line = 1; line < letter.lines.size() && printed < limit; ++line) {
        const bool wrap = letter.origin[line] == letter.origin[line - 1];
        const bool kept = startsOutputLine[line];
        // A break is right when a wrap was joined or a typed break was kept, which is when these
        // two flags differ.
        if (wrap != kept) continue;
        // Breaks next to an empty line are neither printed nor counted towards the limit.
        if (letter.lines[line].empty() || letter.lines[line - 1].empty()) continue;
        ++printed;
        std::fprintf(out, "%s (%s): %s\n  %s\n  %s\n", wrap ? "kept" : "joined", family,
                     line >= 2 ? letter.lines[line - 2].c_str() : "", letter.lines[line - 1].c_str(),
                     letter.lines[line].c_str());
    }
    return printed;
}

} // namespace lintara::smart
