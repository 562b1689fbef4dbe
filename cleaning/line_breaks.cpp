#include "line_breaks.h"

#include <cstring>

namespace lintara {

std::size_t findLineBreak(std::string_view text, std::size_t from)
{
    const char *data = text.data();
    const std::size_t size = text.size();
    while (from < size) {
        const void *cr = std::memchr(data + from, '\r', size - from);
        if (cr == nullptr) return std::string_view::npos;
        const auto at = static_cast<std::size_t>(static_cast<const char *>(cr) - data);
        if (at + 1 < size && data[at + 1] == '\n') return at;
        from = at + 1;
    }
    return std::string_view::npos;
}

std::int64_t countLines(std::string_view text)
{
    std::int64_t lines = 1;
    for (std::size_t at = findLineBreak(text, 0); at != std::string_view::npos;
         at = findLineBreak(text, at + 2))
        ++lines;
    const bool lastLineEmpty = text.empty() || text.ends_with(kLineBreak);
    return lastLineEmpty ? lines - 1 : lines;
}

std::string toCrLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 32);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t rest = text.find_first_of("\r\n", i);
        if (rest == std::string_view::npos) {
            result.append(text.substr(i));
            break;
        }
        result.append(text.substr(i, rest - i));
        result.append(kLineBreak);
        const bool pair = text[rest] == '\r' && rest + 1 < text.size() && text[rest + 1] == '\n';
        i = rest + (pair ? 2 : 1);
    }
    return result;
}

std::string crLfToLf(std::string text)
{
    // In place: the result is never longer than the text.
    std::size_t write = 0;
    std::size_t read = 0;
    while (read < text.size()) {
        const std::size_t at = findLineBreak(text, read);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        if (write != read) std::memmove(text.data() + write, text.data() + read, end - read);
        write += end - read;
        if (at == std::string::npos) break;
        text[write++] = '\n';
        read = at + 2;
    }
    text.resize(write);
    return text;
}

} // namespace lintara
