#pragma once

#include <cstddef>
#include <iconv.h>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace lintara::cli {

// Line and column (both from 1, the column counted in characters) of a place
// in a letter whose lines end in CR LF, lone CR or lone LF.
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
// and the UTF-8 the cleaning works on. Strict both ways: nothing is replaced
// or dropped.
class TextCodec {
public:
    // Nothing when the system knows no such encoding.
    static std::unique_ptr<TextCodec> open(const std::string &encoding);
    ~TextCodec();
    TextCodec(const TextCodec &) = delete;
    TextCodec &operator=(const TextCodec &) = delete;

    Converted<std::string> decode(std::string bytes) const;
    Converted<std::string> encode(std::string utf8) const;

private:
    TextCodec() = default;
    struct Stop {
        std::size_t inputOffset;
        std::string outputSoFar;
    };
    static std::variant<std::string, Stop> convert(iconv_t converter, std::string_view input);

    bool isUtf8_ = false;
    iconv_t toUtf8_ = reinterpret_cast<iconv_t>(-1);
    iconv_t fromUtf8_ = reinterpret_cast<iconv_t>(-1);
};

} // namespace lintara::cli
