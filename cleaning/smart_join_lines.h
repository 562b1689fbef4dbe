#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What smart joining reads off a single line: its quote prefix, the classes
// of its characters and whether it starts a block of its own. Short
// hand-written prefix tests; no pattern engine.
namespace lintara::smartjoin {

// Blank: spaces, tabs and the full-width space.
inline bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
inline bool isCjk(char32_t c) { return c >= 0x2E80; }
// Printable ASCII other than the space.
inline bool isLatin(char32_t c) { return c >= 0x21 && c <= 0x7E; }
inline bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
inline bool isAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Width of a character in the double-byte code page.
inline std::int64_t charWidth(char32_t c) { return c < 0x80 ? 1 : 2; }

// Punctuation that Chinese typesetting never puts at a line start.
bool isClosing(char32_t c);
// Punctuation that ends a sentence.
bool isTerminal(char32_t c);
// Closing quotes and brackets that may follow a sentence's end.
bool isClosingQuote(char32_t c);
// Punctuation that takes no space before it when Latin words are rejoined.
inline bool isLatinTrailingPunctuation(char32_t c)
{
    return c == U',' || c == U'.' || c == U';' || c == U':' || c == U'!' || c == U'?' || c == U')' ||
           c == U']' || c == U'}';
}

// Ill-formed bytes decode one at a time as U+FFFD, so that any bytes can be
// walked without losing or splitting anything.
inline constexpr char32_t kReplacement = 0xFFFD;

struct DecodedChar {
    char32_t code = 0;
    std::size_t length = 0; // 0 at the end of the text
};

// The character starting at `at`.
DecodedChar decodeAt(std::string_view text, std::size_t at);
// The character ending at `end` (exclusive), not reaching before `begin`.
DecodedChar decodeBefore(std::string_view text, std::size_t begin, std::size_t end);

struct QuotePrefix {
    std::size_t length = 0; // bytes
    std::int64_t depth = 0;
    std::int64_t width = 0;
};

// The longest run at the start of `line` of groups "0 to 3 spaces, then the
// marker", and at most one space after it. None for an empty marker.
QuotePrefix parseQuotePrefix(std::string_view line, std::string_view marker);

// Whether a line's body starts a block of its own (a paragraph indent, a
// separator, a list item, a header or a label); a table is judged on the
// whole line by the caller.
bool startsBlockHead(std::string_view body);

// Whether the characters before a final colon name a quote header ("wrote",
// "寫道"...). `reversed` holds up to six characters before the colon, the
// nearest first.
bool isQuoteHeaderWord(const char32_t *reversed, std::size_t count);

} // namespace lintara::smartjoin
