/*
 * Cuts typed text into lines, clauses and words, and packs pieces into lines of limited width.
 * appendWords keeps the space before a word as a flag, so that fill can write it within a line and
 * drop it where a line starts. Widths are columns, not bytes.
 */
#include "tests/smart/typed_lines.h"

#include "tests/smart/line_wrapping.h"

namespace lintara::smart {

void appendLines(std::vector<std::string> &lines, std::string_view text)
{
    std::size_t start = 0;
    // A text with n line breaks adds n + 1 lines: "a\n" adds "a" and an empty line.
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

int columnsOf(std::string_view utf8) { return columns(toCodes(utf8)); }

std::vector<std::string> clauses(std::string_view sentence)
{
    static constexpr std::u32string_view kClauseEnds = U"，。；：！？、…—";
    static constexpr std::u32string_view kQuoteEnds = U"」』）";
    const std::u32string codes = toCodes(sentence);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (kClauseEnds.find(codes[at]) == std::u32string_view::npos) continue;
        std::size_t end = at + 1;
        // A repeated mark such as "……" and the closing quotes after it stay with their clause.
        while (end < codes.size() &&
               (kQuoteEnds.find(codes[end]) != std::u32string_view::npos || codes[end] == codes[at]))
            ++end;
        pieces.push_back(toUtf8(std::u32string_view(codes).substr(start, end - start)));
        start = at = end;
        // Offsets the loop's own step, so that the scan goes on exactly at `end`.
        --at;
    }
    if (start < codes.size()) pieces.push_back(toUtf8(std::u32string_view(codes).substr(start)));
    return pieces;
}

void fill(std::vector<std::string> &lines, const std::vector<Piece> &pieces, int width)
{
    std::string line;
    for (const Piece &piece : pieces) {
        const std::string longer =
            line.empty() ? piece.text : line + (piece.spaceBefore ? " " : "") + piece.text;
        // Only a line that holds something is closed, so a piece wider than `width` gets a line to
        // itself, uncut.
        if (!line.empty() && columnsOf(longer) > width) {
            lines.push_back(line);
            line = piece.text;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
}

void appendWords(std::vector<Piece> &pieces, std::string_view text)
{
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        // A leading space makes an empty first step, so in " b" the word does get a space before
        // it. A run of spaces counts as one.
        if (end > start) pieces.push_back({std::string(text.substr(start, end - start)), !first});
        first = false;
        start = end + 1;
    }
}

} // namespace lintara::smart
