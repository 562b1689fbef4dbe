#pragma once

#include "cli/double_byte_code_page.h"
#include "cli/iconv_converter.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lintara::cli {

// The byte-order mark as UTF-8: no character of the letter's first line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Line and column (both from 1, the column counted in characters) of a place
// in a letter whose lines end in CR LF, lone CR or lone LF, or a separator
// that shows as a line break (U+2028, U+2029, U+FDD0, U+FDD1). A byte-order mark
// at the start is not counted: the first line's columns start after it.
struct TextPosition {
    std::size_t line;
    std::size_t column;
};
TextPosition positionOf(std::string_view utf8, std::size_t offset);

// Where a conversion stopped, and what stopped it: the bytes that are no
// character of the input encoding (shown in hex), or the character that the
// output encoding cannot hold.
struct ConversionFailure {
    TextPosition position;
    std::string culprit;
};

template <typename T> using Converted = std::variant<T, ConversionFailure>;

// Converts between an outside encoding (UTF-8, Big5, any name iconv knows)
// and UTF-8. Strict both ways: nothing is replaced or dropped.
class TextCodec {
public:
    // Nothing when the system knows no such encoding. `form`: how a
    // double-byte code page's letter is given to the cleaning.
    static std::unique_ptr<TextCodec> open(const std::string &encoding,
                                           CharacterForm form = CharacterForm::Codes);
    TextCodec(const TextCodec &) = delete;
    TextCodec &operator=(const TextCodec &) = delete;

    // Between the encoding and Unicode.
    Converted<std::string> decode(std::string bytes) const;
    Converted<std::string> encode(std::string utf8) const;

    // Between the encoding and the text the cleaning works on: the same as
    // above, except for Big5, CP950 and Big5-HKSCS, which keep their own
    // characters in the form the codec was opened with (see
    // DoubleByteCodePage), so that a letter in them comes back byte for byte.
    Converted<std::string> decodeLetter(std::string bytes) const;
    Converted<std::string> encodeLetter(std::string text) const;

    // The marker (UTF-8) as the cleaning is to find it in decodeLetter's
    // text. A marker the encoding cannot write is given as one that the
    // letter never holds.
    std::string markerInLetter(const std::string &utf8) const;

private:
    TextCodec() = default;

    bool isUtf8_ = false;
    std::unique_ptr<DoubleByteCodePage> codePage_;
    // Converting runs iconv's state on, which is no part of the codec's
    // meaning; none for UTF-8.
    mutable std::optional<IconvConverter> toUtf8_;
    mutable std::optional<IconvConverter> fromUtf8_;
};

} // namespace lintara::cli
