#pragma once

#include "cli/unicode_of_codes.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

// How a code page's letter is given to the cleaning.
enum class CharacterForm : std::uint8_t {
    // Every character as its code (see DoubleByteCodePage): what the classic
    // cleaning works on.
    Codes,
    // A character that stands for one code alone as that Unicode character,
    // the others as their codes: for smart joining, which reads punctuation,
    // labels and quote-header words by their Unicode values.
    Unicode,
};

// Big5, its Windows form CP950 and Big5-HKSCS, read and written byte for
// byte. Going through Unicode would not give every letter back as it came:
// Big5 has two codes for the same character (A2CC and A451 are both 十),
// and Big5-HKSCS has codes that are two Unicode characters each (8862 is Ê
// with a macron), which a one-character marker could cut in half.
//
// So the cleaning gets the code page's own characters instead. An ASCII byte
// stays itself, and so does the single byte 0x80 as the control character
// U+0080 that iconv reads it as, which the cleaning counts 1 wide, as the
// one byte it is. Every other character of the code page, a lead byte and a
// trail byte, travels as a private-use code point that holds its code:
// U+F0000 + the code. The cleaning counts it 2 wide, as many bytes as a
// double-byte character has, and finds a marker only as a whole character,
// so a trail byte that looks like ASCII ("|", "\") never matches.
//
// Smart joining needs to know a character, not only its width. For it a code
// is given as the Unicode character iconv reads it as, where that character
// stands for no other code (see UnicodeOfCodes: A451 is 十, A2CC stays a
// code); it removes and adds only ASCII, so whatever it leaves alone is
// written back exactly.
//
// Which codes are characters, and what they read as, is asked of iconv once,
// when the code page is opened, so that a code is valid here exactly when
// iconv takes it.
class DoubleByteCodePage {
public:
    // The code page an encoding name stands for (iconv's names and aliases,
    // in any case), or nothing when the name is none of them.
    // decode() gives the letter in `form`.
    static std::unique_ptr<DoubleByteCodePage> open(const std::string &encoding,
                                                    CharacterForm form = CharacterForm::Codes);

    // The letter as the cleaning's text; stops at the first byte that starts
    // no character of the code page.
    Converting<std::string> decode(std::string_view bytes) const;

    // The cleaning's text back in the code page. Text that decode() made
    // always converts; anything else stops at the first character the code
    // page lacks.
    Converting<std::string> encode(std::string_view text) const;

private:
    DoubleByteCodePage() = default;
    // The code a character of the cleaning's text stands for.
    std::optional<unsigned> codeOf(char32_t character) const;
    // Control80: the single byte 0x80, read as U+0080.
    enum class ByteKind : std::uint8_t { Ascii, Control80, Single, Lead, Invalid };

    std::array<ByteKind, 256> kinds_{};
    // Which codes are characters: a single byte's code is the byte, a double
    // byte's the lead byte times 256 plus the trail byte.
    std::bitset<0x10000> characters_;
    // In CharacterForm::Unicode, the codes that are given as Unicode
    // characters; none in CharacterForm::Codes.
    std::unique_ptr<UnicodeOfCodes> unicode_;
};

} // namespace lintara::cli
