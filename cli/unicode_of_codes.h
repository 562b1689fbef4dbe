#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lintara::cli {

// The double-byte codes of a code page that may stand as Unicode characters
// in the text smart joining reads, and back. A code does when iconv reads it
// as one character that no other code is read as; of several codes read as
// the same character (A2CC and A451 are both 十), only the one iconv writes
// for it (A451) does. So a character stands for one code only, and the text
// goes back to the code page byte for byte.
class UnicodeOfCodes {
public:
    UnicodeOfCodes();

    // iconv reads the double-byte code `code` (the lead byte times 256 plus
    // the trail byte) as `character` alone. Left out are characters the text
    // could take for something else: controls, the private-use planes that
    // codes travel as, the characters the filter takes for line breaks and
    // the byte-order mark.
    void add(unsigned code, char32_t character);

    // After the last add(): a character read from several codes stays with
    // the one that iconv writes for it in `encoding`, if that is one of them.
    void settle(const std::string &encoding);

    // The character that stands for a code; 0 when the code stays a code.
    char32_t characterOf(unsigned code) const
    {
        return code >= kFirstCode ? characters_[code - kFirstCode] : 0;
    }

    // The code a character stands for, if it stands for one.
    std::optional<unsigned> codeOf(char32_t character) const;

private:
    // Every lead byte is 0x80 or above.
    static constexpr unsigned kFirstCode = 0x8000;
    using Entry = std::pair<char32_t, std::uint16_t>; // a character and its code

    void standFor(char32_t character, std::optional<unsigned> code);

    std::vector<char32_t> characters_; // indexed by code - kFirstCode
    // The Basic Multilingual Plane's characters' codes in a table (0 for
    // none), the few beyond it sorted in a list.
    std::vector<std::uint16_t> bmpCodes_;
    std::vector<Entry> astralCodes_;
    // Codes read as a character that an earlier code was read as.
    std::vector<Entry> shared_;
};

} // namespace lintara::cli
