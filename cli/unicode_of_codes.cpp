#include "cli/unicode_of_codes.h"

#include "cli/iconv_converter.h"

#include "cleaning/utf8.h"

#include <algorithm>

namespace lintara::cli {
namespace {

// Where the codes themselves travel: U+F0000 + code (see DoubleByteCodePage).
constexpr char32_t kPrivatePlanes = 0xF0000;

bool mayStandForACode(char32_t character)
{
    if (character < 0xA0 || character >= kPrivatePlanes) return false;
    return character != 0x2028 && character != 0x2029 && character != 0xFDD0 && character != 0xFDD1 &&
           character != 0xFEFF;
}

// The double-byte code iconv writes `character` as, if it writes one.
std::optional<unsigned> writtenAs(IconvConverter &fromUtf8, char32_t character)
{
    char utf8[4];
    const std::size_t length = utf8::encode(character, utf8);
    // The whole text, closing shift included: Big5-HKSCS holds Ê back to
    // see whether a macron follows.
    const IconvConverter::Converted written = fromUtf8.convertText(std::string_view(utf8, length));
    if (written.stopped || written.output.size() != 2) return std::nullopt;
    return static_cast<unsigned char>(written.output[0]) << 8 | static_cast<unsigned char>(written.output[1]);
}

} // namespace

UnicodeOfCodes::UnicodeOfCodes() : characters_(0x10000 - kFirstCode, 0), bmpCodes_(0x10000, 0) {}

void UnicodeOfCodes::add(unsigned code, char32_t character)
{
    if (code < kFirstCode || code > 0xFFFF || !mayStandForACode(character)) return;
    characters_[code - kFirstCode] = character;
    const auto entry = Entry{character, static_cast<std::uint16_t>(code)};
    if (character >= 0x10000)
        astralCodes_.push_back(entry);
    else if (bmpCodes_[character] == 0)
        bmpCodes_[character] = static_cast<std::uint16_t>(code);
    else
        shared_.push_back(entry);
}

void UnicodeOfCodes::settle(const std::string &encoding)
{
    // Of a character beyond the BMP read from several codes, the first code
    // stays in the list and the others count as shared, as add() does for
    // the BMP.
    const auto sameCharacter = [](const Entry &a, const Entry &b) { return a.first == b.first; };
    std::sort(astralCodes_.begin(), astralCodes_.end());
    for (std::size_t i = 1; i < astralCodes_.size(); ++i)
        if (sameCharacter(astralCodes_[i - 1], astralCodes_[i])) shared_.push_back(astralCodes_[i]);
    astralCodes_.erase(std::unique(astralCodes_.begin(), astralCodes_.end(), sameCharacter),
                       astralCodes_.end());
    if (shared_.empty()) return;

    auto fromUtf8 = IconvConverter::open(encoding, "UTF-8");
    std::sort(shared_.begin(), shared_.end());
    for (auto from = shared_.begin(); from != shared_.end();) {
        const char32_t character = from->first;
        const auto to =
            std::find_if(from, shared_.end(), [&](const Entry &e) { return e.first != character; });
        std::optional<unsigned> chosen;
        if (fromUtf8) chosen = writtenAs(*fromUtf8, character);
        // The first code read as it, and the others.
        std::vector<unsigned> codes{*codeOf(character)};
        for (auto e = from; e != to; ++e)
            codes.push_back(e->second);
        if (std::find(codes.begin(), codes.end(), chosen.value_or(0)) == codes.end()) chosen.reset();
        for (const unsigned code : codes)
            if (code != chosen) characters_[code - kFirstCode] = 0;
        standFor(character, chosen);
        from = to;
    }
    shared_.clear();
}

std::optional<unsigned> UnicodeOfCodes::codeOf(char32_t character) const
{
    if (character < 0x10000) {
        if (const std::uint16_t code = bmpCodes_[character]) return code;
        return std::nullopt;
    }
    const auto entry = std::lower_bound(astralCodes_.begin(), astralCodes_.end(), Entry{character, 0});
    if (entry != astralCodes_.end() && entry->first == character) return entry->second;
    return std::nullopt;
}

void UnicodeOfCodes::standFor(char32_t character, std::optional<unsigned> code)
{
    if (character < 0x10000) {
        bmpCodes_[character] = static_cast<std::uint16_t>(code.value_or(0));
        return;
    }
    const auto entry = std::lower_bound(astralCodes_.begin(), astralCodes_.end(), Entry{character, 0});
    if (code)
        entry->second = static_cast<std::uint16_t>(*code);
    else
        astralCodes_.erase(entry);
}

} // namespace lintara::cli
