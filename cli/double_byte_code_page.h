#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace lintara::cli {

// Where a conversion stopped: the offset in its input of what it could not
// convert, and its output up to there.
struct ConversionStop {
    std::size_t inputOffset;
    std::string outputSoFar;
};
template <typename T> using Converting = std::variant<T, ConversionStop>;

// Big5, its Windows form CP950 and Big5-HKSCS, read and written byte for
// byte. Going through Unicode would not give every letter back as it came:
// Big5 has two codes for the same character (A2CC and A451 are both 十),
// and Big5-HKSCS has codes that are two Unicode characters each (8862 is Ê
// with a macron), which a one-character marker could cut in half.
//
// So the cleaning gets the code page's own characters instead. An ASCII byte
// stays itself; every other character of the code page, a lead byte and a
// trail byte (or the single byte 0x80), travels as a private-use code point
// that holds its code: U+F0000 + the code. The cleaning counts it 2 wide, as
// many bytes as a double-byte character has, and finds a marker only as a
// whole character, so a trail byte that looks like ASCII ("|", "\") never
// matches. (The single byte 0x80, which iconv reads as the control character
// U+0080, is the one character counted wider than its bytes: 2 for 1.)
//
// Which codes are characters is asked of iconv once, when the code page is
// opened, so that a code is valid here exactly when iconv takes it.
class DoubleByteCodePage {
public:
    // The code page an encoding name stands for (iconv's names and aliases,
    // in any case), or nothing when the name is none of them.
    static std::unique_ptr<DoubleByteCodePage> open(const std::string &encoding);

    // The letter as the cleaning's text; stops at the first byte that starts
    // no character of the code page.
    Converting<std::string> decode(std::string_view bytes) const;

    // The cleaning's text back in the code page. Text that decode() made
    // always converts; anything else stops at the first character the code
    // page lacks.
    Converting<std::string> encode(std::string_view text) const;

private:
    DoubleByteCodePage() = default;
    enum class ByteKind : std::uint8_t { Ascii, Single, Lead, Invalid };

    std::array<ByteKind, 256> kinds_{};
    // Which codes are characters: a single byte's code is the byte, a double
    // byte's the lead byte times 256 plus the trail byte.
    std::bitset<0x10000> characters_;
};

} // namespace lintara::cli
