#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lintara {

// Strips the quote markers from one line at a time (see stripQuoteMarkers).
// Keeps its work buffers between lines so that a large letter costs no
// allocation per line.
class LineStripper {
public:
    explicit LineStripper(std::string_view marker);

    // Writes the stripped `line` to `out`, which may be `line` itself or lie
    // before it (the caller compacts a text in place), and returns the number
    // of bytes written. Adds the cycles made to `cycles`.
    std::size_t strip(std::string_view line, char *out, std::int64_t &cycles);

private:
    std::size_t stripLeadingSpaces(std::string_view line, char *out, std::int64_t &cycles) const;
    std::size_t stripLongMarker(std::string_view line, char *out, std::int64_t &cycles);

    static constexpr std::uint32_t kNoCharacter = 0xFFFFFFFF;

    std::string marker_;
    std::vector<char32_t> markerCodes_;
    std::vector<std::uint32_t> markerPrefix_;

    // Buffers of stripLongMarker: the line's characters and a list linking
    // those not yet removed, 12 bytes a character.
    std::vector<char32_t> codes_;
    std::vector<std::uint32_t> next_;
    std::vector<std::uint32_t> previous_;
};

} // namespace lintara
