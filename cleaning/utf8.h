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

// Width of a text in the Traditional Chinese double-byte code page: 1 for
// every character below U+0080, 2 for every other one (a character the code
// page lacks is counted as a double-byte one).
std::int64_t big5Width(std::string_view text);

// Byte offset of the first ill-formed sequence, or nothing when `text` is
// well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
std::optional<std::size_t> firstInvalidByte(std::string_view text);

// Number of characters in well-formed UTF-8.
std::int64_t characterCount(std::string_view text);

} // namespace lintara::utf8
