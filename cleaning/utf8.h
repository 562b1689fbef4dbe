#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The cleaning core holds a letter as UTF-8. Every function here assumes
// well-formed UTF-8 unless it says otherwise; the program's edges (the
// command-line filter, the window) validate or convert before handing text in.
namespace lintara::utf8 {

inline bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Number of bytes of the character whose first byte is `lead`.
inline std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Decodes the character at the start of `bytes` (`available` > 0 of them)
// into `code`, and returns its length; 0 when the bytes there are no
// well-formed sequence. Surrogates pass, so that text carrying a lone
// surrogate (as the window's text may) decodes too.
inline std::size_t decode(const unsigned char *bytes, std::size_t available, char32_t &code)
{
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead < 0xC0) return 0;
    const std::size_t length = sequenceLength(lead);
    if (length > available) return 0;
    code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuationByte(bytes[k])) return 0;
        code = (code << 6) | (bytes[k] & 0x3F);
    }
    return length;
}

// Writes `code` as UTF-8 (a surrogate as the three bytes it would have) and
// returns the number of bytes written, 1 to 4.
inline std::size_t encode(char32_t code, char *out)
{
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

// Width of a text in the Traditional Chinese double-byte code page: 1 for
// every character up to U+0080 (the code page's single byte 0x80), 2 for
// every other one (a character the code page lacks is counted as a
// double-byte one).
std::int64_t big5Width(std::string_view text);

// Byte offset of the first ill-formed sequence, or nothing when `text` is
// well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
std::optional<std::size_t> firstInvalidByte(std::string_view text);

} // namespace lintara::utf8
