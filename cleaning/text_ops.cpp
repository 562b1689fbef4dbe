#include "text_ops.h"

#include "utf8.h"

namespace lintara::text {

std::string_view trimControls(std::string_view text)
{
    // In UTF-8 the characters up to U+0020 are exactly the bytes up to 0x20.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int64_t find(std::string_view haystack, std::string_view needle)
{
    if (needle.empty()) return 0;
    const auto byteOffset = haystack.find(needle);
    if (byteOffset == std::string_view::npos) return 0;
    // A UTF-8 needle can only match at a character boundary.
    return utf8::characterCount(haystack.substr(0, byteOffset)) + 1;
}

void remove(std::string &text, std::int64_t position, std::int64_t count)
{
    if (position < 1 || count < 1) return;
    std::size_t start = 0;
    std::int64_t character = 1;
    while (start < text.size() && character < position) {
        start += utf8::sequenceLength(static_cast<unsigned char>(text[start]));
        ++character;
    }
    if (start >= text.size()) return;
    std::size_t end = start;
    for (std::int64_t removed = 0; removed < count && end < text.size(); ++removed)
        end += utf8::sequenceLength(static_cast<unsigned char>(text[end]));
    if (end > text.size()) end = text.size();
    text.erase(start, end - start);
}

std::int64_t length(std::string_view text) { return utf8::big5Width(text); }

} // namespace lintara::text
