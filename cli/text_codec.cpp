#include "cli/text_codec.h"

#include "cleaning/line_breaks.h"
#include "cleaning/utf8.h"

#include <algorithm>

namespace lintara::cli {
namespace {

std::string hexBytes(std::string_view bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!hex.empty()) hex += ' ';
        hex += "0x";
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

// The UTF-8 character that starts at `offset`.
std::string_view characterAt(std::string_view utf8, std::size_t offset)
{
    if (offset >= utf8.size()) return {};
    const std::size_t length = utf8::sequenceLength(static_cast<unsigned char>(utf8[offset]));
    return utf8.substr(offset, length);
}

// The whole input, strictly: nothing replaced or dropped.
Converting<std::string> convert(IconvConverter &converter, std::string_view input)
{
    IconvConverter::Converted converted = converter.convertText(input);
    if (converted.stopped) return ConversionStop{converted.stopped->inputOffset, std::move(converted.output)};
    return std::move(converted.output);
}

Converted<std::string> decoded(std::string_view bytes, Converting<std::string> converted)
{
    if (auto *stop = std::get_if<ConversionStop>(&converted)) {
        // What was converted before the stop is the UTF-8 of everything before the bad bytes.
        const std::string_view bad = bytes.substr(stop->inputOffset, 2);
        return ConversionFailure{positionOf(stop->outputSoFar, stop->outputSoFar.size()), hexBytes(bad)};
    }
    return std::get<std::string>(std::move(converted));
}

Converted<std::string> encoded(std::string_view utf8, Converting<std::string> converted)
{
    if (auto *stop = std::get_if<ConversionStop>(&converted))
        return ConversionFailure{positionOf(utf8, stop->inputOffset),
                                 std::string(characterAt(utf8, stop->inputOffset))};
    return std::get<std::string>(std::move(converted));
}

} // namespace

std::unique_ptr<TextCodec> TextCodec::open(const std::string &encoding, CharacterForm form)
{
    std::unique_ptr<TextCodec> codec(new TextCodec);
    if (namesUtf8(encoding)) {
        codec->isUtf8_ = true;
        return codec;
    }
    codec->toUtf8_ = IconvConverter::open("UTF-8", encoding);
    codec->fromUtf8_ = IconvConverter::open(encoding, "UTF-8");
    if (!codec->toUtf8_ || !codec->fromUtf8_) return nullptr;
    codec->codePage_ = DoubleByteCodePage::open(encoding, form);
    return codec;
}

Converted<std::string> TextCodec::decode(std::string bytes) const
{
    if (isUtf8_) {
        if (const auto bad = utf8::firstInvalidByte(bytes))
            return ConversionFailure{positionOf(bytes, *bad),
                                     hexBytes(std::string_view(bytes).substr(*bad, 1))};
        return bytes;
    }
    return decoded(bytes, convert(*toUtf8_, bytes));
}

Converted<std::string> TextCodec::encode(std::string utf8) const
{
    if (isUtf8_) return utf8;
    return encoded(utf8, convert(*fromUtf8_, utf8));
}

Converted<std::string> TextCodec::decodeLetter(std::string bytes) const
{
    if (!codePage_) return decode(std::move(bytes));
    return decoded(bytes, codePage_->decode(bytes));
}

Converted<std::string> TextCodec::encodeLetter(std::string text) const
{
    if (!codePage_) return encode(std::move(text));
    return encoded(text, codePage_->encode(text));
}

std::string TextCodec::markerInLetter(const std::string &utf8) const
{
    if (!codePage_) return utf8;
    // Written in the code page and read back as the letter is, the marker is
    // what the letter holds where it has the same codes, whole characters
    // only. A code page's text never holds U+10FFFF.
    const std::string nowhere = "\xF4\x8F\xBF\xBF";
    const auto written = convert(*fromUtf8_, utf8);
    if (!std::holds_alternative<std::string>(written)) return nowhere;
    auto inLetter = codePage_->decode(std::get<std::string>(written));
    if (!std::holds_alternative<std::string>(inLetter)) return nowhere;
    return std::get<std::string>(std::move(inLetter));
}

TextPosition positionOf(std::string_view utf8, std::size_t offset)
{
    TextPosition position{1, 1};
    const std::size_t end = std::min(offset, utf8.size());
    const std::size_t start =
        utf8.starts_with(kByteOrderMark) && end >= kByteOrderMark.size() ? kByteOrderMark.size() : 0;
    // Lines end where the letter's lines will: at CR LF, a lone CR or LF, and
    // the separators that are line breaks too.
    const std::string_view before = utf8.substr(0, end);
    for (std::size_t i = start; i < end;) {
        if (const std::size_t breakLength = lineBreakLengthAt(before, i); breakLength > 0) {
            ++position.line;
            position.column = 1;
            i += breakLength;
            continue;
        }
        if (!utf8::isContinuationByte(static_cast<unsigned char>(utf8[i]))) ++position.column;
        ++i;
    }
    return position;
}

} // namespace lintara::cli
