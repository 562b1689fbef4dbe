/*
 * Splits one line of code points into pieces that fit a number of columns. wrapText hands
 * UnicodeLineBreaking to a separate wrapper and the other styles to Wrapper, whose wrap loop asks
 * for one break at a time: from cut for CharacterCut, from breakAt otherwise. breakAt searches the
 * positions, while candidate decides whether a break may fall at one and what piece it would end.
 * Positions are indexes into the whole text, and wrap moves its start to Break::next until the
 * rest fits or no break is found. toCodes and toUtf8 convert around this, since columns are
 * counted per code point.
 */
#include "tests/smart/line_wrapping.h"

#include "tests/smart/unicode_line_breaking.h"

#include "cleaning/utf8.h"

#include <optional>

namespace lintara::smart {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！」』）》〉】〕］｝”’﹐﹑﹔﹕﹖﹗,.;:!?)]}";

// The same threshold sets widths and break places: é (U+00E9) counts as two columns, and candidate
// lets a word wrapper break beside it without a space.
bool isWide(char32_t code) { return code >= 0x80; }
bool isBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

bool hasText(std::u32string_view text)
{
    for (const char32_t code : text)
        if (!isBlank(code)) return true;
    return false;
}

std::u32string_view withoutTrailingSpaces(std::u32string_view text)
{
    // Only U+0020 goes. A tab or an ideographic space at the end stays in the piece and counts
    // against the room.
    while (!text.empty() && text.back() == U' ')
        text.remove_suffix(1);
    return text;
}

// A possible break before text[at] (0 < at < size), as the wrapper of `style`
// sees it: the piece it would end and where the next one would start.
struct Break {
    std::u32string piece;
    std::size_t next;
};

// Holds a view, so the text must outlive the Wrapper; wrapText builds one for a single call.
class Wrapper {
public:
    Wrapper(std::u32string_view text, WrapStyle style, std::size_t keepWhole)
        : text_(text), style_(style), keepWhole_(keepWhole)
    {
    }

    // The result has at least one piece, an empty one for empty text, so a caller can take front()
    // without a check.
    std::vector<std::u32string> wrap(int firstRoom, int room)
    {
        std::vector<std::u32string> pieces;
        std::size_t start = 0;
        int available = firstRoom;
        for (;;) {
            const std::u32string_view rest = text_.substr(start);
            if (columns(rest) <= available) {
                pieces.emplace_back(rest);
                return pieces;
            }
            std::optional<Break> next =
                style_ == WrapStyle::CharacterCut ? cut(start, available) : breakAt(start, available);
            // With no break to use, the rest goes out whole, even past the column.
            if (!next) {
                pieces.emplace_back(rest);
                return pieces;
            }
            pieces.push_back(std::move(next->piece));
            start = next->next;
            if (start >= text_.size()) return pieces;
            available = room;
        }
    }

private:
    // Characters from `start` that fit in `available` columns (at least one).
    std::size_t fitting(std::size_t start, int available) const
    {
        std::size_t end = start;
        int used = 0;
        while (end < text_.size() && used + columns(text_[end]) <= available)
            used += columns(text_[end++]);
        return end;
    }

    std::optional<Break> cut(std::size_t start, int available) const
    {
        // At least one character is taken, or wrap would not advance when a wide character meets a
        // room of one column.
        std::size_t end = std::max(fitting(start, available), start + 1);
        // The first piece holds the kept prefix and one character more, whatever the room. Later
        // pieces start past the prefix, so this no longer affects them.
        end = std::max(end, keepWhole_ + 1);
        if (end >= text_.size()) return std::nullopt;
        return Break{std::u32string(text_.substr(start, end - start)), end};
    }

    std::optional<Break> candidate(std::size_t start, std::size_t at) const
    {
        if (at <= start || at >= text_.size() || at <= keepWhole_) return std::nullopt;
        const char32_t before = text_[at - 1];
        const char32_t after = text_[at];
        // The break waits for the end of a run of spaces, so the whole run belongs to the line
        // that ends and the next piece does not start with a space.
        if (after == U' ') return std::nullopt;
        const std::u32string_view piece = text_.substr(start, at - start);
        // Without this, an indented line could break right after its indentation and leave a piece
        // of blanks alone.
        if (!hasText(piece)) return std::nullopt;
        if (before == U' ') {
            // At spaces: a hard wrap drops them, a soft break keeps them at the line end.
            if (style_ == WrapStyle::Flowed) return Break{std::u32string(piece), at};
            return Break{std::u32string(withoutTrailingSpaces(piece)), at};
        }
        if (isClosing(after)) return std::nullopt;
        if (style_ == WrapStyle::Flowed) {
            // A flowed wrapper breaks a run of wide characters with an added space,
            // which the reader's unwrapping takes away again; it does not add one
            // where a wide character meets a narrow one.
            if (!isWide(before) || !isWide(after) || isBlank(before)) return std::nullopt;
            return Break{std::u32string(piece) + U' ', at};
        }
        // Two narrow neighbours belong to one word or URL, which stays whole. One wide side is
        // enough for a break, as between 用 and E in "我用Excel".
        if (!isWide(before) && !isWide(after)) return std::nullopt;
        return Break{std::u32string(piece), at};
    }

    std::optional<Break> breakAt(std::size_t start, int available) const
    {
        if (style_ == WrapStyle::WordHang) {
            // Closing punctuation right after the last fitting character stays on
            // this line, past the column.
            const std::size_t end = fitting(start, available);
            // ASCII closing punctuation does not hang; it moves down with the character before it.
            const auto hangs = [](char32_t code) { return isWide(code) && isClosing(code); };
            if (end > start && end < text_.size() && hangs(text_[end])) {
                std::size_t after = end;
                while (after < text_.size() && hangs(text_[after]))
                    ++after;
                while (after < text_.size() && text_[after] == U' ')
                    ++after;
                // Nothing but hanging marks and spaces is left, so wrap puts the whole rest on
                // this line.
                if (after >= text_.size()) return std::nullopt;
                // candidate can still refuse, for example when an ASCII comma follows the hanging
                // marks; the ordinary search below then decides.
                if (auto hanging = candidate(start, after)) return hanging;
            }
        }
        std::optional<Break> best;
        for (std::size_t at = start + 1; at < text_.size(); ++at) {
            auto next = candidate(start, at);
            if (!next) continue;
            // The finished piece is measured, without dropped spaces and with an added one. For
            // "一二三四，五六" in 8 columns, WordPushDown accepts position 3 (6 columns), is refused
            // position 4 before the comma, and finds 10 columns at position 5, so 3 stays best.
            if (columns(next->piece) > available) {
                // An unbreakable word wider than the room goes out past the column.
                if (!best) best = std::move(next);
                break;
            }
            best = std::move(next);
        }
        return best;
    }

    std::u32string_view text_;
    WrapStyle style_;
    std::size_t keepWhole_;
};

} // namespace

int columns(char32_t code) { return isWide(code) ? 2 : 1; }

int columns(std::u32string_view text)
{
    int total = 0;
    for (const char32_t code : text)
        total += columns(code);
    return total;
}

bool isClosing(char32_t code) { return kClosing.find(code) != std::u32string_view::npos; }

std::vector<std::u32string> wrapText(std::u32string_view text, int firstRoom, int room, WrapStyle style,
                                     std::size_t keepWhole)
{
    if (style == WrapStyle::UnicodeLineBreaking)
        return wrapAtLineBreakOpportunities(text, firstRoom, room, keepWhole);
    return Wrapper(text, style, keepWhole).wrap(firstRoom, room);
}

std::u32string toCodes(std::string_view utf8)
{
    std::u32string codes;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(bytes + at, utf8.size() - at, code);
        // An undecodable byte becomes one U+FFFD and the loop moves on by one byte, so it ends on
        // malformed input too.
        codes.push_back(length == 0 ? U'\uFFFD' : code);
        at += length == 0 ? 1 : length;
    }
    return codes;
}

std::string toUtf8(std::u32string_view codes)
{
    std::string text;
    char buffer[4];
    for (const char32_t code : codes)
        text.append(buffer, utf8::encode(code, buffer));
    return text;
}

} // namespace lintara::smart
