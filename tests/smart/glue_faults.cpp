/*
 * Finds typed lines whose pieces were all joined into one output line that still reads
 * differently, and names the kind of difference. A letter is joined once; its output lines are
 * then matched by index with the spans of input lines they came from. Spans holding exactly one
 * typed line in several pieces are compared with the original, and a mismatch is classified by the
 * spaces and characters around the first differing place.
 */
#include "tests/smart/glue_faults.h"

#include "tests/smart/line_wrapping.h"
#include "tests/smart/restoration_score.h"

#include "cleaning/smart_join.h"

namespace lintara::smart {
namespace {

const char *classOf(char32_t code)
{
    // Code 0 stands for no neighbour, when the difference lies at the start or end of the line.
    if (code == 0) return "end";
    if ((code >= U'0' && code <= U'9') || (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z'))
        return "Latin";
    if (code > U' ' && code < 0x7F) return "ASCII mark";
    if (code >= 0x2E80) return isClosing(code) ? "CJK mark" : "ideograph";
    return "other";
}

// Where `typed` and `output` first part, and how.
std::string kindOf(std::u32string_view typed, std::u32string_view output)
{
    // Walks the common beginning, then compares the runs of spaces that follow. For typed "foo
    // bar" and output "foobar" it stops at 3 with 1 space against 0, giving "space lost,
    // Latin|Latin".
    std::size_t at = 0;
    while (at < typed.size() && at < output.size() && typed[at] == output[at])
        ++at;
    const char32_t before = at > 0 ? typed[at - 1] : 0;
    const auto spaces = [](std::u32string_view text, std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] == U' ')
            ++end;
        return end - from;
    };
    const std::size_t typedSpaces = spaces(typed, at);
    const std::size_t outputSpaces = spaces(output, at);
    if (at == 0 && typedSpaces != outputSpaces) return "indentation";
    // With equal runs of spaces the fault lies in the characters themselves, so no neighbours are
    // named.
    if (typedSpaces == outputSpaces) return "text differs";
    const char32_t after = at + typedSpaces < typed.size() ? typed[at + typedSpaces] : 0;
    std::string around = std::string(classOf(before)) + "|" + classOf(after);
    // Inside a run without spaces: an address, a URL.
    const std::size_t open = typed.substr(0, at).find_last_of(U"< ");
    // The nearest "<" or space before the fault must be "<", and a ">" must come before the next
    // space after it.
    if (open != std::u32string_view::npos && typed[open] == U'<' &&
        typed.find(U'>', at) < typed.find(U' ', at + typedSpaces))
        around += " in <address>";
    if (typedSpaces == 0) return "space added, " + around;
    if (outputSpaces == 0) return "space lost, " + around;
    return "spaces differ, " + around;
}

} // namespace

const char *styleName(WrapStyle style)
{
    switch (style) {
    case WrapStyle::CharacterCut:
        return "character cut";
    case WrapStyle::WordPushDown:
        return "kinsoku down";
    case WrapStyle::WordHang:
        return "kinsoku hang";
    case WrapStyle::Flowed:
        return "format=flowed";
    case WrapStyle::UnicodeLineBreaking:
        return "Unicode";
    }
    return "?";
}

std::vector<GlueFault> glueFaults(const GeneratedLetter &letter)
{
    std::vector<GlueFault> faults;
    const SmartJoinResult joined = smartJoin(letter.text(), ">");
    const std::vector<std::string_view> output = trimmedLines(joined.text);
    const std::vector<OutputLineSpan> spans = outputLineSpans(letter, joined.firstInputLine);
    for (std::size_t group = 0; group < spans.size() && group < output.size(); ++group) {
        // The end is one past the last piece, so first 4 and end 6 are two pieces, the fewest that
        // can hold a join.
        const OutputLineSpan &span = spans[group];
        // Glue faults need a join: two pieces or more of one typed line.
        if (!span.exactlyOneTypedLine || span.end < span.first + 2) continue;
        const std::string_view typed =
            withoutTrailingBlanks(letter.originals[static_cast<std::size_t>(span.origin)]);
        if (typed.empty() || output[group] == typed) continue;
        // Compared as code points, not bytes, so that the neighbours are whole characters.
        GlueFault fault{kindOf(toCodes(typed), toCodes(output[group])),
                        std::string(typed),
                        std::string(output[group]),
                        {}};
        for (std::size_t line = span.first; line < span.end; ++line)
            fault.pieces.push_back(letter.lines[line]);
        faults.push_back(std::move(fault));
    }
    return faults;
}

} // namespace lintara::smart
