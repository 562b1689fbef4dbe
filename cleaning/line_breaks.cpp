#include "cleaning/line_breaks.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    // A CR LF is an LF with a CR before it: they are counted 16 bytes at a
    // time.
    std::int64_t lines = 1;
    const char *data = text.data();
    const std::size_t size = text.size();
    std::size_t at = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 17 <= size; at += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + 1));
        // Each pair found costs a step (the baseline x86-64 has no POPCNT).
        for (auto pairs = static_cast<unsigned>(
                 _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, cr), _mm_cmpeq_epi8(next, lf))));
             pairs != 0; pairs &= pairs - 1)
            ++lines;
    }
#endif
    for (; at + 1 < size; ++at) {
        if (data[at] == '\r' && data[at + 1] == '\n') ++lines;
    }
    const bool lastLineEmpty = text.empty() || text.ends_with(kLineBreak);
    return lastLineEmpty ? lines - 1 : lines;
}

namespace {

// Finds the line breaks of every kind (CR LF, lone CR, lone LF) in order.
// The next CR and the next LF are each searched again only once passed, so
// a text without any CR is not rescanned for one at every line.
class AnyLineBreaks {
public:
    explicit AnyLineBreaks(std::string_view text)
        : text_(text), nextCr_(find('\r', 0)), nextLf_(find('\n', 0))
    {
    }

    // The next break: its offset and length (2 for CR LF, else 1). False
    // when there is none left.
    bool next(std::size_t &at, std::size_t &length)
    {
        at = std::min(nextCr_, nextLf_);
        if (at == text_.size()) return false;
        const bool pair = at == nextCr_ && at + 1 == nextLf_ && nextLf_ < text_.size();
        length = pair ? 2 : 1;
        const std::size_t after = at + length;
        if (nextCr_ < after) nextCr_ = find('\r', after);
        if (nextLf_ < after) nextLf_ = find('\n', after);
        return true;
    }

private:
    std::size_t find(char c, std::size_t from) const
    {
        const void *found =
            from < text_.size() ? std::memchr(text_.data() + from, c, text_.size() - from) : nullptr;
        return found ? static_cast<std::size_t>(static_cast<const char *>(found) - text_.data())
                     : text_.size();
    }

    std::string_view text_;
    std::size_t nextCr_;
    std::size_t nextLf_;
};

} // namespace

std::string toCrLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    result.assign(text);
    makeLineBreaksCrLf(result);
    return result;
}

void makeLineBreaksCrLf(std::string &text)
{
    constexpr std::size_t none = std::string::npos;
    // Every lone CR or LF gains a byte.
    std::size_t added = 0;
    AnyLineBreaks breaks(text);
    std::size_t at = 0;
    std::size_t length = 0;
    while (breaks.next(at, length))
        added += length == 1 ? 1 : 0;
    if (added == 0) return;

    // Fill from the back, so that nothing is overwritten before it is read.
    const std::size_t oldSize = text.size();
    text.resize(oldSize + added);
    char *data = text.data();
    // The last CR and the last LF before `end`, each searched again only once passed.
    const auto previous = [&](char c, std::size_t end) {
        const void *found = end > 0 ? memrchr(data, c, end) : nullptr;
        return found ? static_cast<std::size_t>(static_cast<const char *>(found) - data) : none;
    };
    std::size_t read = oldSize; // bytes [0, read) are still to move
    std::size_t write = text.size();
    std::size_t lastCr = previous('\r', read);
    std::size_t lastLf = previous('\n', read);
    while (read > 0) {
        const std::size_t breakAt = lastCr == none   ? lastLf
                                    : lastLf == none ? lastCr
                                                     : std::max(lastCr, lastLf);
        const std::size_t segmentStart = breakAt == none ? 0 : breakAt + 1;
        write -= read - segmentStart;
        std::memmove(data + write, data + segmentStart, read - segmentStart);
        if (breakAt == none) break;
        // An LF with a CR right before it is one pair; anything else stands alone.
        const bool pair = breakAt == lastLf && breakAt > 0 && lastCr == breakAt - 1;
        read = pair ? breakAt - 1 : breakAt;
        data[--write] = '\n';
        data[--write] = '\r';
        if (lastCr != none && lastCr >= read) lastCr = previous('\r', read);
        if (lastLf != none && lastLf >= read) lastLf = previous('\n', read);
    }
}

namespace {

// The separators are E2 80 A8, E2 80 A9, EF B7 90 and EF B7 91 in UTF-8.
// E2 and EF alone start common punctuation (… and ，), so the search looks
// for the first two bytes: "E2 80" is rare in Chinese text, "EF B7" rarer
// still.
bool isSeparatorAt(const unsigned char *bytes, std::size_t at)
{
    return (bytes[at] == 0xE2 && bytes[at + 1] == 0x80 && (bytes[at + 2] == 0xA8 || bytes[at + 2] == 0xA9)) ||
           (bytes[at] == 0xEF && bytes[at + 1] == 0xB7 && (bytes[at + 2] == 0x90 || bytes[at + 2] == 0x91));
}

// Offset of the first separator at or after `from`, or npos.
std::size_t findSeparator(std::string_view text, std::size_t from)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    constexpr std::size_t block = 64;
    std::size_t at = from;
    for (;;) {
        // Blocks in which no byte pair starts a separator are passed over in
        // a sweep without branches, which the compiler can vectorize.
        while (at + block + 1 <= size) {
            unsigned char starts = 0;
            for (std::size_t k = at; k < at + block; ++k) {
                const unsigned char first = bytes[k];
                const unsigned char second = bytes[k + 1];
                starts |= static_cast<unsigned char>(((first == 0xE2) & (second == 0x80)) |
                                                     ((first == 0xEF) & (second == 0xB7)));
            }
            if (starts != 0) break;
            at += block;
        }
        const std::size_t end = std::min(at + block, size);
        for (; at < end; ++at)
            if (at + 2 < size && isSeparatorAt(bytes, at)) return at;
        if (at >= size) return std::string_view::npos;
    }
}

} // namespace

void makeSeparatorsCrLf(std::string &text)
{
    constexpr std::size_t separatorSize = 3;
    std::size_t at = findSeparator(text, 0);
    if (at == std::string::npos) return;
    // Each three-byte separator becomes two bytes, so writing stays behind reading.
    std::size_t write = at;
    while (at != std::string::npos) {
        text[write++] = '\r';
        text[write++] = '\n';
        const std::size_t read = at + separatorSize;
        at = findSeparator(text, read);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        std::memmove(text.data() + write, text.data() + read, end - read);
        write += end - read;
    }
    text.resize(write);
}

std::size_t lineBreakLengthAt(std::string_view text, std::size_t at)
{
    if (at >= text.size()) return 0;
    if (text[at] == '\n') return 1;
    if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    const bool separator =
        at + 2 < text.size() && isSeparatorAt(reinterpret_cast<const unsigned char *>(text.data()), at);
    return separator ? 3 : 0;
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
