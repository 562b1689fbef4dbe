#pragma once

#include "cleaning/utf8.h"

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
// The Han ideographs (basic, extension A, compatibility, and the
// supplementary planes' extensions).
inline bool isIdeograph(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}
// 「『《（“〈【〔
inline bool isOpeningBracket(char32_t c)
{
    return c == 0x300C || c == 0x300E || c == 0x300A || c == 0xFF08 || c == 0x201C || c == 0x3008 ||
           c == 0x3010 || c == 0x3014;
}
// Width of a character in the double-byte code page: U+0080 stands for the
// code page's single byte 0x80.
inline std::int64_t charWidth(char32_t c) { return c <= 0x80 ? 1 : 2; }

// Punctuation that Chinese typesetting never puts at a line start:
// ，。、；：？！」』）》〉】〕］｝”’﹐﹑﹔﹕﹖﹗
inline bool isClosing(char32_t c)
{
    if (c < 0x2019) return false; // ASCII and the alphabets: at once
    switch (c) {
    case 0x2019:
    case 0x201D:
    case 0x3001:
    case 0x3002:
    case 0x3009:
    case 0x300B:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x3015:
    case 0xFE50:
    case 0xFE51:
    case 0xFE54:
    case 0xFE55:
    case 0xFE56:
    case 0xFE57:
    case 0xFF01:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
    case 0xFF3D:
    case 0xFF5D:
        return true;
    default:
        return false;
    }
}

// Punctuation that ends a sentence: 。！？；：!?…～~
inline bool isTerminal(char32_t c)
{
    switch (c) {
    case U'!':
    case U'?':
    case U'~':
    case 0x2026:
    case 0x3002:
    case 0xFF01:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
    case 0xFF5E:
        return true;
    default:
        return false;
    }
}

// Closing quotes and brackets that may follow a sentence's end: 」』”’）)》
inline bool isClosingQuote(char32_t c)
{
    switch (c) {
    case U')':
    case 0x2019:
    case 0x201D:
    case 0x300B:
    case 0x300D:
    case 0x300F:
    case 0xFF09:
        return true;
    default:
        return false;
    }
}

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
inline DecodedChar decodeAt(std::string_view text, std::size_t at)
{
    if (at >= text.size()) return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data()) + at;
    if (bytes[0] < 0x80) return {bytes[0], 1};
    // Most of a Chinese letter: three bytes, decoded here without a loop.
    if (bytes[0] >= 0xE0 && bytes[0] < 0xF0 && text.size() - at >= 3 && utf8::isContinuationByte(bytes[1]) &&
        utf8::isContinuationByte(bytes[2]))
        return {static_cast<char32_t>((bytes[0] & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F)),
                3};
    char32_t code = 0;
    const std::size_t length = utf8::decode(bytes, text.size() - at, code);
    if (length == 0) return {kReplacement, 1};
    return {code, length};
}

// The character ending at `end` (exclusive), not reaching before `begin`.
// Inline: the ends of the lines are read backward one character at a time.
inline DecodedChar decodeBefore(std::string_view text, std::size_t begin, std::size_t end)
{
    if (end <= begin) return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    if (bytes[end - 1] < 0x80) return {bytes[end - 1], 1};
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 && utf8::isContinuationByte(bytes[start]))
        --start;
    const DecodedChar c = decodeAt(text.substr(0, end), start);
    if (c.length == end - start) return c;
    return {kReplacement, 1};
}

struct QuotePrefix {
    std::size_t length = 0; // bytes
    std::int64_t depth = 0;
    std::int64_t width = 0;
};

// The marker field's text and its width, measured once for every line.
struct QuoteMarker {
    explicit QuoteMarker(std::string_view marker) : text(marker), width(utf8::big5Width(marker)) {}
    std::string_view text;
    std::int64_t width;
};

// The longest run at the start of `line` of groups "0 to 3 spaces, then the
// marker", and at most one space after it. None for an empty marker.
QuotePrefix parseQuotePrefixOfAnyShape(std::string_view line, const QuoteMarker &marker);

// The same. Every line is asked, and nearly every quoted line starts with
// one-byte markers each followed by one space ("> > text"), or is such
// markers alone ("> >"): those are measured here, inline, and the rest of
// the lines in full.
inline QuotePrefix parseQuotePrefix(std::string_view line, const QuoteMarker &marker)
{
    if (marker.text.size() == 1 && marker.text[0] != ' ') {
        const char m = marker.text[0];
        const std::size_t size = line.size();
        std::size_t at = 0;
        while (at + 1 < size && line[at] == m && line[at + 1] == ' ')
            at += 2;
        const auto pairs = static_cast<std::int64_t>(at / 2);
        // The text, or the line's end, right after a marker's space: no
        // further marker, nor a space the prefix could take.
        if (at > 0 && (at == size || (line[at] != ' ' && line[at] != m)))
            return {at, pairs, pairs * (1 + marker.width)};
        // A last marker ending the line, with no space after it.
        if (at + 1 == size && line[at] == m) return {size, pairs + 1, pairs + (pairs + 1) * marker.width};
    }
    return parseQuotePrefixOfAnyShape(line, marker);
}

// Whether a line's body starts a block of its own (a paragraph indent, a
// separator, a list item, a header or a label); a table is judged on the
// whole line by the caller.
bool startsBlockHead(std::string_view body);
// The same, for a caller that has decoded the body's first character.
bool startsBlockHead(std::string_view body, DecodedChar first);

// Whether a line's body starts with a Chinese label ("時間：") and nothing
// else that starts a block (no indentation, header or list item): what a
// wrapper that breaks between any two Chinese characters can leave at a
// line's start. An ASCII label ("Note:") is none.
bool startsWithLabel(std::string_view body);

// The signature separator: "--", then nothing but spaces or tabs. Inline:
// every line is asked, and nearly all are ruled out by their first byte.
inline bool isSignatureSeparator(std::string_view body)
{
    if (!body.starts_with("--")) return false;
    return body.find_first_not_of(" \t", 2) == std::string_view::npos;
}

// Longer than this (blanks at either end aside), a line is more than a
// closing. No other test of a line's start reads this far into it.
inline constexpr std::size_t kMaxSignOffBytes = 40;

// isSignOff for a body that is empty or may be short enough once trimmed.
bool isShortSignOff(std::string_view body);

// A short closing line of its own: "學生 小明 敬上", "敬祝 安康", "Best
// regards", "Thanks,". Inline: every line is asked, and most are longer
// than any closing with no blank at either end to trim away.
inline bool isSignOff(std::string_view body)
{
    if (body.size() <= kMaxSignOffBytes) return isShortSignOff(body);
    const auto blank = [](char b) { return b == ' ' || b == '\t'; };
    const bool padded =
        blank(body.front()) || blank(body.back()) || body.starts_with("\u3000") || body.ends_with("\u3000");
    return padded && isShortSignOff(body);
}

// "https://…", "http://…", "www.…", in any case.
bool startsWithUrlWord(std::string_view body);

// The same. Inline: every line is asked, and most are ruled out by their
// first byte.
inline bool startsWithUrl(std::string_view body)
{
    if (body.empty()) return false;
    const char first = body[0];
    return (first == 'h' || first == 'H' || first == 'w' || first == 'W') && startsWithUrlWord(body);
}

// Whether the characters before a final colon name a quote header ("wrote",
// "寫道"...). `reversed` holds up to six characters before the colon, the
// nearest first.
bool isQuoteHeaderWord(const char32_t *reversed, std::size_t count);

} // namespace lintara::smartjoin
