#pragma once

#include <cstdint>
#include <string_view>

namespace lintara::testtext {

// Texts and their width in the double-byte code page, for every measure of
// it: the core's and the reference's must agree on each.
struct WidthCase {
    std::string_view text;
    std::int64_t width;
};

inline constexpr WidthCase kWidthCases[] = {
    {"", 0},         {"abc", 3}, {"中文", 4},
    {"話ㄚ？」", 8}, {"é😀", 4}, // characters Big5 lacks count as double-byte ones
    {"a\u0080b", 3},            // U+0080 is the single byte 0x80
};

} // namespace lintara::testtext
