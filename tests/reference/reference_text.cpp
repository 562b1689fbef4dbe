/*
 * Cuts UTF-8 text into whole characters, so that searching, removing and measuring count
 * characters and not bytes. Splitting drops no byte, so joining the parts again gives back the
 * same text, even when it is malformed.
 */
#include "tests/reference/reference_text.h"

namespace lintara::reference {

Characters split(std::string_view text)
{
    Characters characters;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character, so the three bytes of "中" become one
        // entry. One at the very start has nothing to join and gets its own entry.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (continuation && !characters.empty())
            characters.back() += c;
        else
            characters.emplace_back(1, c);
    }
    return characters;
}

std::string join(const Characters &characters)
{
    std::string text;
    for (const auto &c : characters)
        text += c;
    return text;
}

std::string trim(std::string_view text)
{
    std::size_t start = 0, end = text.size();
    // Without the cast, a signed char would make the bytes of Chinese text negative and trim them
    // too.
    while (start < end && static_cast<unsigned char>(text[start]) <= 0x20)
        ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return std::string(text.substr(start, end - start));
}

std::int64_t find(const Characters &haystack, const Characters &needle)
{
    if (needle.empty() || needle.size() > haystack.size()) return 0;
    for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; same && k < needle.size(); ++k)
            same = haystack[at + k] == needle[k];
        if (same) return static_cast<std::int64_t>(at) + 1;
    }
    return 0;
}

void remove(Characters &characters, std::int64_t position, std::int64_t count)
{
    const auto size = static_cast<std::int64_t>(characters.size());
    if (position < 1 || position > size || count < 1) return;
    // The end is cut to the size: 3 characters, position 2 and count 9 give min(3, 10) = 3, which
    // leaves the first character.
    const std::int64_t end = std::min(size, position - 1 + count);
    characters.erase(characters.begin() + (position - 1), characters.begin() + end);
}

std::int64_t width(std::string_view text)
{
    std::int64_t total = 0;
    // U+0080 takes two bytes in UTF-8, so it needs its own comparison to count as 1.
    for (const auto &c : split(text))
        total += (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80) || c == "\u0080" ? 1 : 2;
    return total;
}

} // namespace lintara::reference
