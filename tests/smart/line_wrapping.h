#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ways mail programs break a line that is too wide for their column, as
// the generated letters need them. Text is held as code points; a character
// below U+0080 takes one column, every other character two.
namespace lintara::smart {

enum class WrapStyle {
    // Cuts at the column whatever stands there; spaces stay where they were.
    CharacterCut,
    // Breaks at spaces (dropping them) and between wide characters, never
    // before closing punctuation: the character before moves down with it.
    WordPushDown,
    // The same, but closing punctuation that reaches past the column hangs
    // there instead of starting the next line.
    WordHang,
    // format=flowed: every soft break ends in one space (the space the text
    // had, or one added between two wide characters), no break before
    // closing punctuation.
    Flowed,
    // Unicode's line breaking rules, as mail composers and browsers wrap:
    // see unicode_line_breaking.h.
    UnicodeLineBreaking,
};

int columns(char32_t code);
int columns(std::u32string_view text);

// Punctuation that never starts a line in Chinese typesetting (and the ASCII
// punctuation that should not either).
bool isClosing(char32_t code);

// Splits `text` so that the first piece takes at most `firstRoom` columns and
// every other piece at most `room`, except where the style lets punctuation
// hang or an unbreakable word (a URL) is wider than the room. No break falls
// inside or right after the first `keepWhole` characters. Joining the pieces gives `text`
// back, less the spaces a word wrapper drops and plus the spaces a flowed
// wrapper adds at breaks between wide characters.
std::vector<std::u32string> wrapText(std::u32string_view text, int firstRoom, int room, WrapStyle style,
                                     std::size_t keepWhole = 0);

std::u32string toCodes(std::string_view utf8);
std::string toUtf8(std::u32string_view codes);

} // namespace lintara::smart
