#include "cli/unicode_of_codes.h"

#include "cleaning/utf8.h"

#include <algorithm>
#include <iconv.h>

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
std::optional<unsigned> writtenAs(iconv_t fromUtf8, char32_t character)
{
    char utf8[4];
    char *in = utf8;
    std::size_t inLeft = utf8::encode(character, utf8);
    char output[16];
    char *out = output;
    std::size_t outLeft = sizeof output;
    iconv(fromUtf8, nullptr, nullptr, nullptr, nullptr);
    if (iconv(fromUtf8, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    // Big5-HKSCS holds Ê back to see whether a macron follows.
    if (iconv(fromUtf8, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    if (out - output != 2) return std::nullopt;
    return static_cast<unsigned char>(output[0]) << 8 | static_cast<unsigned char>(output[1]);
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

    const iconv_t fromUtf8 = iconv_open(encoding.c_str(), "UTF-8");
    std::sort(shared_.begin(), shared_.end());
    for (auto from = shared_.begin(); from != shared_.end();) {
        const char32_t character = from->first;
        const auto to =
            std::find_if(from, shared_.end(), [&](const Entry &e) { return e.first != character; });
        std::optional<unsigned> chosen;
        if (fromUtf8 != reinterpret_cast<iconv_t>(-1)) chosen = writtenAs(fromUtf8, character);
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
    if (fromUtf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(fromUtf8);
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
