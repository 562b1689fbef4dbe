#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lintara::reference {

// The string operations the passes are defined in, written out plainly and
// apart from the program's own code, so that a fault there cannot hide in
// both the program and its yardstick. A text is a list of whole characters.
using Characters = std::vector<std::string>;

Characters split(std::string_view text);
std::string join(const Characters &characters);

// Without the characters at or below U+0020 at either end.
std::string trim(std::string_view text);

// 1-based position of the first occurrence of `needle`; 0 when there is
// none or either is empty.
std::int64_t find(const Characters &haystack, const Characters &needle);

// Removes `count` characters from the 1-based `position`; nothing for a
// position outside the text or a count below 1, up to the end for a count
// past it.
void remove(Characters &characters, std::int64_t position, std::int64_t count);

// 1 for each character up to U+0080, 2 for any other.
std::int64_t width(std::string_view text);

} // namespace lintara::reference
