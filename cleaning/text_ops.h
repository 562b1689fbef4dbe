#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The string operations the cleaning passes are written in. Positions count
// whole characters from 1 and a removal always takes whole characters, so a
// pass can never split a Chinese character; lengths are widths in the
// double-byte code page (see utf8::big5Width).
namespace lintara::text {

// Removes every character at or below U+0020 (space, tab, CR, LF, the other
// control characters, NUL) from both ends. A full-width space stays.
std::string_view trimControls(std::string_view text);

// 1-based character position of the first occurrence of `needle` in
// `haystack`; 0 when there is none or when either string is empty.
std::int64_t find(std::string_view haystack, std::string_view needle);

// Removes `count` characters starting at the 1-based character `position`.
// Nothing happens for a position below 1 or past the end, or a count below 1;
// a count reaching past the end removes up to the end.
void remove(std::string &text, std::int64_t position, std::int64_t count);

// Length of a line as the passes measure it: its double-byte code page width.
std::int64_t length(std::string_view text);

} // namespace lintara::text
