#include "reference/reference_passes.h"

#include "cleaning/progress.h"

#include <string>
#include <vector>

namespace lintara::reference {
namespace {

// The string operations written out again here, plainly and apart from the
// program's own, so that a fault in those cannot hide in both.
using Characters = std::vector<std::string>;

Characters split(const std::string &text)
{
    Characters characters;
    for (const char c : text) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (continuation && !characters.empty()) characters.back() += c;
        else characters.emplace_back(1, c);
    }
    return characters;
}

std::string join(const Characters &characters)
{
    std::string text;
    for (const auto &c : characters) text += c;
    return text;
}

std::string trim(const std::string &text)
{
    std::size_t start = 0, end = text.size();
    while (start < end && static_cast<unsigned char>(text[start]) <= 0x20) ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
    return text.substr(start, end - start);
}

// 1-based position of the first occurrence, 0 for none.
std::size_t find(const Characters &haystack, const Characters &needle)
{
    if (needle.empty() || needle.size() > haystack.size()) return 0;
    for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; same && k < needle.size(); ++k) same = haystack[at + k] == needle[k];
        if (same) return at + 1;
    }
    return 0;
}

void removeOne(Characters &characters, std::size_t position)
{
    if (position >= 1 && position <= characters.size()) characters.erase(characters.begin() + (position - 1));
}

std::int64_t width(const std::string &text)
{
    std::int64_t total = 0;
    for (const auto &c : split(text)) total += c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80 ? 1 : 2;
    return total;
}

} // namespace

PassRecord stripPass(LineList &lines, std::string_view markerField)
{
    PassRecord record;
    const std::int64_t n = lines.count();
    for (std::int64_t i = 0; i <= n; ++i) {
        Characters s = split(lines.line(i));
        const Characters marker = split(trim(std::string(markerField)));
        const Characters space = {" "};
        while (find(s, marker) == 1 || (!s.empty() && s.front() == " ")) {
            removeOne(s, find(s, marker));
            removeOne(s, find(s, space));
            ++record.count;
        }
        lines.replaceLine(i, join(s));
        if (n > 0) record.progress.push_back(progressPercentBySimulation(i, n));
    }
    return record;
}

PassRecord joinPass(LineList &lines)
{
    PassRecord record;
    const std::int64_t n = lines.count();
    for (std::int64_t i = 0; i <= n; ++i) {
        if (i >= 1) {
            const std::string s = lines.line(i);
            const std::string p = lines.line(i - 1);
            const std::int64_t length = width(s);
            if (length > 0 && length < 13) {
                lines.replaceLine(i - 1, p + s);
                lines.deleteLine(i);
                ++record.count;
            }
        }
        if (n > 0) record.progress.push_back(progressPercentBySimulation(i, n));
    }
    return record;
}

} // namespace lintara::reference
