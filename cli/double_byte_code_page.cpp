/*
 * Converts letters between a double-byte code page and the cleaning's UTF-8 through tables built
 * once by asking iconv. Opening probes every single byte, then every trail byte behind each lead
 * byte, and records which codes are characters. Decoding looks codes up in those tables and
 * encoding reverses it through codeOf(), so iconv is not called again after opening. Both
 * directions copy ASCII runs whole and stop at the first input they cannot convert, handing back
 * its offset and the output so far.
 */
#include "cli/double_byte_code_page.h"

#include "cli/iconv_converter.h"

#include "cleaning/utf8.h"

#include <algorithm>
#include <optional>

namespace lintara::cli {
namespace {

// iconv's names for the three code pages, aliases included.
constexpr std::string_view kNames[] = {"BIG5",    "BIG-5", "BIG-FIVE",   "BIGFIVE",
                                       "CN-BIG5", "CP950", "BIG5-HKSCS", "BIG5HKSCS"};

// A code is added to this base, so code 0xA451 travels as U+FA451.
constexpr char32_t kFirstCodePoint = 0xF0000;

// What iconv makes of `bytes` taken alone: their UTF-8 when they are whole
// characters, else nothing, with `incomplete` set when they only begin one.
std::optional<std::string> convertAlone(IconvConverter &toUtf8, std::string_view bytes, bool &incomplete)
{
    IconvConverter::Converted converted = toUtf8.convertText(bytes);
    // Set anew on each call, so a caller has to read it before converting the next bytes.
    incomplete = converted.stopped && converted.stopped->why == IconvConverter::Stop::Incomplete;
    if (converted.stopped) return std::nullopt;
    return std::move(converted.output);
}

// The range spans 0x10000 code points, so subtracting the base always gives a valid index into
// characters_.
constexpr char32_t kLastCodePoint = kFirstCodePoint + 0xFFFF;

constexpr std::string_view kU0080 = "\xC2\x80";

void putCharacter(char32_t character, std::string &out)
{
    char bytes[4];
    out.append(bytes, utf8::encode(character, bytes));
}

// The one character `utf8` holds, or 0 when it holds more or none.
char32_t onlyCharacter(std::string_view utf8)
{
    // The decoded length must cover the whole text: a code that reads as two characters decodes to
    // less than its size and gives 0.
    char32_t character = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    if (utf8.empty() || utf8::decode(bytes, utf8.size(), character) != utf8.size()) return 0;
    return character;
}

} // namespace

std::unique_ptr<DoubleByteCodePage> DoubleByteCodePage::open(const std::string &encoding, CharacterForm form)
{
    // Only the comparison uses the upper-case name; iconv gets the caller's spelling.
    const std::string name = upperCaseName(encoding);
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return nullptr;
    auto toUtf8 = IconvConverter::open("UTF-8", encoding);
    if (!toUtf8) return nullptr;

    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<DoubleByteCodePage> page(new DoubleByteCodePage);
    if (form == CharacterForm::Unicode) page->unicode_ = std::make_unique<UnicodeOfCodes>();
    bool asciiCompatible = true;
    bool incomplete = false;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        const char single = static_cast<char>(byte);
        const auto converted = convertAlone(*toUtf8, std::string_view(&single, 1), incomplete);
        if (byte < 0x80) {
            // Every ASCII byte must read as itself, or the bytes the cleaning
            // looks for (CR, LF, space, ">") would mean something else.
            page->kinds_[byte] = ByteKind::Ascii;
            // An empty result also differs from the string, so an ASCII byte that iconv refuses
            // fails the check too.
            if (converted != std::string(1, single)) asciiCompatible = false;
            continue;
        }
        if (converted) {
            page->kinds_[byte] =
                byte == 0x80 && *converted == kU0080 ? ByteKind::Control80 : ByteKind::Single;
            page->characters_.set(byte);
            continue;
        }
        // A byte that iconv calls incomplete begins a longer character; one it rejects outright
        // starts none, and its trail bytes are not probed.
        page->kinds_[byte] = incomplete ? ByteKind::Lead : ByteKind::Invalid;
        if (!incomplete) continue;
        for (unsigned trail = 0; trail < 0x100; ++trail) {
            const char pair[2] = {single, static_cast<char>(trail)};
            const auto character = convertAlone(*toUtf8, std::string_view(pair, 2), incomplete);
            if (!character) continue;
            page->characters_.set(byte << 8 | trail);
            if (page->unicode_) page->unicode_->add(byte << 8 | trail, onlyCharacter(*character));
        }
    }
    if (!asciiCompatible) return nullptr;
    // Comes after the loop, because whether a character belongs to one code alone shows only once
    // all pairs are added.
    if (page->unicode_) page->unicode_->settle(encoding);
    return page;
}

Converting<std::string> DoubleByteCodePage::decode(std::string_view bytes) const
{
    // A character of 0 means the code has no Unicode form of its own, so it goes out as its
    // private-use code point.
    const auto put = [this](unsigned code, std::string &text) {
        const char32_t character = unicode_ ? unicode_->characterOf(code) : 0;
        putCharacter(character != 0 ? character : kFirstCodePoint + code, text);
    };
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t size = bytes.size();
    std::string text;
    // A Chinese letter doubles (two bytes become four); room for the CR LF
    // line breaks too.
    text.reserve(size * 2 + size / 16 + 64);
    std::size_t i = 0;
    while (i < size) {
        const std::size_t asciiEnd = i;
        std::size_t run = i;
        while (run < size && data[run] < 0x80)
            ++run;
        if (run > asciiEnd) {
            text.append(bytes.data() + asciiEnd, run - asciiEnd);
            i = run;
            continue;
        }
        const unsigned char byte = data[i];
        if (kinds_[byte] == ByteKind::Control80) {
            text += kU0080;
            ++i;
            continue;
        }
        if (kinds_[byte] == ByteKind::Single) {
            put(byte, text);
            ++i;
            continue;
        }
        // The trail byte is taken together with its lead, even where it looks like ASCII: A4 51
        // becomes code 0xA451, and the 51 is never read as "Q". A lead byte at the end of the
        // input, or before a trail byte that makes no character, stops the decoding at the lead.
        if (kinds_[byte] == ByteKind::Lead && i + 1 < size && characters_.test(byte << 8 | data[i + 1])) {
            put(byte << 8 | data[i + 1], text);
            i += 2;
            continue;
        }
        return ConversionStop{i, std::move(text)};
    }
    return text;
}

Converting<std::string> DoubleByteCodePage::encode(std::string_view text) const
{
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    std::string bytes;
    bytes.reserve(size / 2 + 16);
    std::size_t i = 0;
    while (i < size) {
        std::size_t run = i;
        while (run < size && data[run] < 0x80)
            ++run;
        if (run > i) {
            bytes.append(text.data() + i, run - i);
            i = run;
            continue;
        }
        char32_t character = 0;
        const std::size_t length = utf8::decode(data + i, size - i, character);
        // Ill-formed UTF-8 decodes with length 0 and stops the encoding just as an unknown
        // character does.
        if (const auto code = length > 0 ? codeOf(character) : std::nullopt) {
            // Lead bytes are 0x80 or higher, so a double-byte code is at least 0x8000 and a code
            // below 0x100 is always a single byte.
            if (*code >= 0x100) bytes += static_cast<char>(*code >> 8);
            bytes += static_cast<char>(*code & 0xFF);
            i += length;
            continue;
        }
        return ConversionStop{i, std::move(bytes)};
    }
    return bytes;
}

std::optional<unsigned> DoubleByteCodePage::codeOf(char32_t character) const
{
    if (character == 0x80 && kinds_[0x80] == ByteKind::Control80) return 0x80u;
    if (character >= kFirstCodePoint && character <= kLastCodePoint) {
        const unsigned code = character - kFirstCodePoint;
        // ASCII codes are never set here, so U+F0041 is refused instead of turning into "A".
        if (characters_.test(code)) return code;
        return std::nullopt;
    }
    if (unicode_) return unicode_->codeOf(character);
    return std::nullopt;
}

} // namespace lintara::cli
