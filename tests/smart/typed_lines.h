#pragma once

#include <string>
#include <string_view>
#include <vector>

// How an author ends the lines of what they type.
namespace lintara::smart {

// Adds the lines of `text` ("\n" between them) to `lines`.
void appendLines(std::vector<std::string> &lines, std::string_view text);

// The width of a UTF-8 text in columns, as line_wrapping counts them.
int columnsOf(std::string_view utf8);

// The pieces an author may end a line after: a Chinese clause with its
// punctuation (and a closing quote after it), or a word of Latin text.
std::vector<std::string> clauses(std::string_view sentence);

// What an author may end a line after: a clause, or a word of text that has
// spaces, with the space before it that a line break takes the place of.
struct Piece {
    std::string text;
    bool spaceBefore = false;
};

// Fills lines of at most `width` columns with the pieces, as an author does
// who presses Enter when the line is long enough.
void fill(std::vector<std::string> &lines, const std::vector<Piece> &pieces, int width);

// The words of a text, the first one glued to what stands before it.
void appendWords(std::vector<Piece> &pieces, std::string_view text);

} // namespace lintara::smart
