#include "cleaning/utf8.h"

#include <bit>
#include <cstring>

namespace lintara::utf8 {

std::int64_t big5Width(std::string_view text)
{
    // An ASCII byte is one character of width 1; a lead byte starts a
    // character of width 2; continuation bytes add nothing, except that
    // U+0080 (C2 80) is one byte in the code page: its 0x80 takes one back.
    std::int64_t width = 0;
    unsigned char previous = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            width += 1;
        else if (!isContinuationByte(byte))
            width += 2;
        else if (byte == 0x80 && previous == 0xC2)
            width -= 1;
        previous = byte;
    }
    return width;
}

std::optional<std::size_t> firstInvalidByte(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Letters are mostly ASCII line starts and CJK; skip ASCII eight bytes at a time.
        if (i + 8 <= size) {
            std::uint64_t chunk;
            std::memcpy(&chunk, bytes + i, 8);
            if ((chunk & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Most of a Chinese letter is three-byte characters: check a run of
        // them with one load and mask each (E0 and ED, with their narrower
        // second byte, take the general path below).
        if constexpr (std::endian::native == std::endian::little) {
            bool advanced = false;
            while (i + 4 <= size) {
                std::uint32_t word;
                std::memcpy(&word, bytes + i, 4);
                const std::uint32_t lead3 = word & 0xFF;
                if ((word & 0x00C0C0F0) != 0x008080E0 || lead3 == 0xE0 || lead3 == 0xED) break;
                i += 3;
                advanced = true;
            }
            if (advanced) continue;
        }
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;  // overlong
            if (lead == 0xED) high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;  // overlong
            if (lead == 0xF4) high = 0x8F; // past U+10FFFF
        } else {
            return i;
        }
        if (i + length > size) return i;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if (!isContinuationByte(bytes[i + k])) return i;
        i += length;
    }
    return std::nullopt;
}

} // namespace lintara::utf8
