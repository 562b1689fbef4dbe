#include "cleaning/smart_join_lines.h"

#include "cleaning/utf8.h"

#include <algorithm>
#include <array>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lintara::smartjoin {
namespace {

bool oneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Compares ASCII case-insensitively; `word` is lower case.
bool startsWithWordIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size() && startsWithWordIgnoringCase(text, word);
}

bool isColon(char32_t c) { return c == U':' || c == U'：'; }

// - * + • ・ ● ○ ◆ ◇ ■ □ ▪ ‧ · ※
bool isBullet(char32_t c)
{
    switch (c) {
    case U'-':
    case U'*':
    case U'+':
    case 0x00B7:
    case 0x2022:
    case 0x2027:
    case 0x203B:
    case 0x25A0:
    case 0x25A1:
    case 0x25AA:
    case 0x25C6:
    case 0x25C7:
    case 0x25CB:
    case 0x25CF:
    case 0x30FB:
        return true;
    default:
        return false;
    }
}

bool isChineseNumeral(char32_t c)
{
    switch (c) {
    case U'一':
    case U'二':
    case U'三':
    case U'四':
    case U'五':
    case U'六':
    case U'七':
    case U'八':
    case U'九':
    case U'十':
        return true;
    default:
        return false;
    }
}

bool isCircledNumber(char32_t c)
{
    return (c >= 0x2460 && c <= 0x2473) || (c >= 0x2776 && c <= 0x277F) || (c >= 0x3220 && c <= 0x3229);
}

// Reads characters forward from the start of a body.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    char32_t peek() const { return decodeAt(text_, at_).code; }
    bool atEnd() const { return at_ >= text_.size(); }
    char32_t take()
    {
        const DecodedChar c = decodeAt(text_, at_);
        at_ += c.length;
        return c.code;
    }
    std::string_view rest() const { return text_.substr(std::min(at_, text_.size())); }
    std::size_t takeWhile(bool (*accept)(char32_t), std::size_t limit)
    {
        std::size_t taken = 0;
        while (taken < limit && !atEnd() && accept(peek())) {
            take();
            ++taken;
        }
        return taken;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// "- item", "• item": a bullet, whitespace, then text.
bool isBulletItem(std::string_view body)
{
    Reader r(body);
    if (!isBullet(r.take())) return false;
    if (r.takeWhile(isBlank, body.size()) == 0) return false;
    return !r.atEnd();
}

// "1、", "12. ", "3)項", "(1)", "（1）", "a. ", "B) ", "三、", "（一）", "①".
bool isNumberedItem(std::string_view body)
{
    {
        Reader r(body);
        const std::size_t digits = r.takeWhile(isAsciiDigit, 4);
        if (digits >= 1 && digits <= 3) {
            const char32_t after = r.take();
            if (after == U'、') return true;
            if (after == U'.' || after == U')' || after == U'．') {
                if (r.atEnd()) return false;
                const char32_t next = r.peek();
                return next == U' ' || next >= 0x80;
            }
            return false;
        }
    }
    {
        Reader r(body);
        const char32_t open = r.take();
        if (open == U'(' || open == U'（') {
            const char32_t close = open == U'(' ? U')' : U'）';
            std::size_t count = r.takeWhile(isAsciiDigit, 4);
            if (count == 0) count = r.takeWhile(isChineseNumeral, 4);
            return count >= 1 && count <= 3 && r.take() == close;
        }
    }
    {
        Reader r(body);
        if (isAsciiLetter(r.take())) {
            const char32_t mark = r.take();
            return (mark == U'.' || mark == U')') && !r.atEnd() && isBlank(r.peek());
        }
    }
    {
        Reader r(body);
        const std::size_t numerals = r.takeWhile(isChineseNumeral, 4);
        if (numerals >= 1 && numerals <= 3) {
            const char32_t after = r.take();
            return after == U'、' || after == U'．';
        }
    }
    return isCircledNumber(decodeAt(body, 0).code);
}

bool isHeader(std::string_view body)
{
    static constexpr std::array<std::string_view, 7> kLatinNames = {"from", "to",   "cc",      "subject",
                                                                    "date", "sent", "reply-to"};
    for (const std::string_view name : kLatinNames) {
        if (startsWithWordIgnoringCase(body, name) && isColon(decodeAt(body, name.size()).code)) return true;
    }
    static constexpr std::array<std::string_view, 6> kChineseNames = {"寄件者", "收件者", "副本",
                                                                      "主旨",   "日期",   "寄件日期"};
    for (const std::string_view name : kChineseNames) {
        if (body.starts_with(name) && isColon(decodeAt(body, name.size()).code)) return true;
    }
    return false;
}

// "：" (EF BC 9A) at byte `at`.
bool isFullWidthColonAt(std::string_view text, std::size_t at)
{
    return at + 2 < text.size() && text[at] == '\xEF' && text[at + 1] == '\xBC' && text[at + 2] == '\x9A';
}

bool isWordCharacter(char32_t c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == U'_'; }

// "時間：", "王邈：", "Note:", "Q:"; but not a "Wrote:" left alone by a cut
// quote header.
// Whether the first 32 bytes of `text` (it has that many) may hold a colon:
// a ':' or the "BC 9A" that ends a "：". Answers no for nearly every line of
// Chinese text at once.
bool mayHoldColonInFirst32([[maybe_unused]] const char *text)
{
#ifdef __SSE2__
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + 16));
    const auto positions = [&](char byte) {
        const __m128i wanted = _mm_set1_epi8(byte);
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, wanted))) |
               static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, wanted))) << 16;
    };
    return positions(':') != 0 ||
           (positions(static_cast<char>(0xBC)) & (positions(static_cast<char>(0x9A)) >> 1)) != 0;
#else
    return true;
#endif
}

bool isLabel(std::string_view body)
{
    if (static_cast<unsigned char>(body[0]) >= 0x80) {
        // Up to six non-ASCII characters, then a colon; read without
        // decoding, since almost every line of Chinese text gets here. The
        // colon would start within the first 25 bytes.
        if (body.size() >= 32 && !mayHoldColonInFirst32(body.data())) return false;
        std::size_t at = 0;
        std::size_t lastAt = 0;
        for (std::size_t count = 0; count < 6 && at < body.size(); ++count) {
            const auto lead = static_cast<unsigned char>(body[at]);
            if (lead < 0x80 || isFullWidthColonAt(body, at)) break;
            lastAt = at;
            at += utf8::sequenceLength(lead);
        }
        if (at == 0 || at >= body.size()) return false;
        if (body[at] != ':' && !isFullWidthColonAt(body, at)) return false;
        return !oneOf(decodeAt(body, lastAt).code, U"道曰說云問答謂稱");
    }
    Reader r(body);
    const char32_t first = r.take();
    if (!(first >= U'A' && first <= U'Z')) return false;
    r.takeWhile(isWordCharacter, 11);
    const std::size_t wordLength = body.size() - r.rest().size();
    if (r.take() != U':') return false;
    if (!r.atEnd() && !isBlank(r.peek())) return false;
    // "Wrote:" alone on its line is the end of a quote header cut off by a
    // wrapper, not a label.
    const std::string_view word = body.substr(0, wordLength);
    if (equalsIgnoringCase(word, "wrote") || equalsIgnoringCase(word, "writes") ||
        equalsIgnoringCase(word, "said")) {
        r.takeWhile(isBlank, body.size());
        if (r.atEnd()) return false;
    }
    return true;
}

bool isSeparator(std::string_view body)
{
    Reader r(body);
    r.takeWhile(isBlank, body.size());
    const std::string_view rest = r.rest();
    return rest.starts_with("--") || rest.starts_with("——") || rest.starts_with("─") ||
           rest.starts_with("__") || rest.starts_with("==");
}

} // namespace

QuotePrefix parseQuotePrefixOfAnyShape(std::string_view line, const QuoteMarker &quoteMarker)
{
    QuotePrefix prefix;
    const std::string_view marker = quoteMarker.text;
    if (marker.empty()) return prefix;
    std::size_t at = 0;
    std::int64_t spaces = 0;
    for (;;) {
        std::size_t probe = at;
        while (probe < line.size() && probe - at < 3 && line[probe] == ' ')
            ++probe;
        // The first byte first: most lines are decided by it.
        if (probe < line.size() && line[probe] == marker[0] &&
            (marker.size() == 1 || line.substr(probe).starts_with(marker))) {
            spaces += static_cast<std::int64_t>(probe - at);
            at = probe + marker.size();
            ++prefix.depth;
            continue;
        }
        break;
    }
    if (prefix.depth == 0) return prefix;
    // One space after the last marker goes with it, unless the body would
    // then start with three spaces and a marker ("    > x" after it): read
    // again, the rebuilt line would lose that marker as a quote.
    if (at < line.size() && line[at] == ' ') {
        const std::string_view rest = line.substr(at + 1);
        if (!(rest.starts_with("   ") && rest.substr(3).starts_with(marker))) {
            ++at;
            ++spaces;
        }
    }
    prefix.length = at;
    prefix.width = spaces + prefix.depth * quoteMarker.width;
    return prefix;
}

bool startsBlockHead(std::string_view body) { return startsBlockHead(body, decodeAt(body, 0)); }

bool startsBlockHead(std::string_view body, DecodedChar first)
{
    // Every line is asked, so the tests are picked by the first character.
    const char32_t c = first.code;
    if (first.length == 0) return false;
    if (c == U' ') return body.starts_with("  ") || isSeparator(body);
    if (c == U'\t' || c == U'\u3000') return true;
    if (c < 0x80) {
        if (isAsciiDigit(c) || c == U'(') return isNumberedItem(body);
        if (isAsciiLetter(c)) return isNumberedItem(body) || isHeader(body) || isLabel(body);
        if (c == U'-') return isSeparator(body) || isBulletItem(body);
        if (c == U'*' || c == U'+') return isBulletItem(body);
        if (c == U'_' || c == U'=') return isSeparator(body);
        return false;
    }
    // Most lines start with an ideograph of U+4E00..U+9FFF, none of them a
    // bullet, a dash or a circled number: only a numbered item, a header
    // or a label starts so.
    if (c >= 0x4E00 && c <= 0x9FFF) {
        if (isChineseNumeral(c) && isNumberedItem(body)) return true;
        if ((c == U'寄' || c == U'收' || c == U'副' || c == U'主' || c == U'日') && isHeader(body))
            return true;
        return isLabel(body);
    }
    if (isBullet(c)) return isBulletItem(body);
    if (c == U'—' || c == U'─') return isSeparator(body);
    if (c == U'（' || isChineseNumeral(c)) {
        if (isNumberedItem(body)) return true;
    } else if (isCircledNumber(c)) {
        return true;
    }
    if (c == U'寄' || c == U'收' || c == U'副' || c == U'主' || c == U'日') {
        if (isHeader(body)) return true;
    }
    return isLabel(body);
}

bool startsWithLabel(std::string_view body)
{
    const DecodedChar first = decodeAt(body, 0);
    if (first.length == 0 || first.code < 0x80 || isBlank(first.code)) return false;
    return isLabel(body) && !isHeader(body) && !isNumberedItem(body);
}

namespace {

// The body without its blanks at either end; read byte by byte, since
// every line is asked.
std::string_view trimmedBody(std::string_view body)
{
    constexpr std::string_view kFullWidthSpace = "\u3000";
    std::size_t begin = 0;
    std::size_t end = body.size();
    for (;;) {
        if (begin < end && (body[begin] == ' ' || body[begin] == '\t'))
            ++begin;
        else if (body.substr(begin, end - begin).starts_with(kFullWidthSpace))
            begin += kFullWidthSpace.size();
        else
            break;
    }
    for (;;) {
        if (end > begin && (body[end - 1] == ' ' || body[end - 1] == '\t'))
            --end;
        else if (body.substr(begin, end - begin).ends_with(kFullWidthSpace))
            end -= kFullWidthSpace.size();
        else
            break;
    }
    return body.substr(begin, end - begin);
}

} // namespace

bool isShortSignOff(std::string_view body)
{
    using namespace std::string_view_literals;
    // Only a body that starts or ends with a byte of a blank (a space, a
    // tab, the first or last byte of U+3000) has blanks to trim: most lines
    // have none, and are measured as they are.
    const auto mayStartWithBlank = [](char b) { return b == ' ' || b == '\t' || b == '\xE3'; };
    const auto mayEndWithBlank = [](char b) { return b == ' ' || b == '\t' || b == '\x80'; };
    const bool padded = !body.empty() && (mayStartWithBlank(body.front()) || mayEndWithBlank(body.back()));
    const std::string_view text = padded ? trimmedBody(body) : body;
    if (text.empty() || text.size() > kMaxSignOffBytes) return false;
    // Every closing below ends in 上, 啟 or 呈, starts with 敬, 順, 謹, 此
    // or 祝, or starts with an ASCII letter: most lines are ruled out by
    // their first and last characters, compared as bytes.
    const std::string_view last = text.size() >= 3 ? text.substr(text.size() - 3) : std::string_view{};
    const bool mayEnd = last == "上"sv || last == "啟"sv || last == "呈"sv;
    const std::string_view first = text.substr(0, 3);
    const bool mayStart = isAsciiLetter(static_cast<unsigned char>(text[0])) || first == "敬"sv ||
                          first == "順"sv || first == "謹"sv || first == "此"sv || first == "祝"sv;
    if (!mayEnd && !mayStart) return false;
    // A Chinese letter ends with the writer's name and a word of respect,
    // or with a wish set apart by a space.
    static constexpr std::array kRespectfulEnds = {"敬上"sv, "謹上"sv, "拜上"sv, "敬啟"sv,
                                                   "謹啟"sv, "敬呈"sv, "謹呈"sv};
    for (const std::string_view end : kRespectfulEnds) {
        if (text.size() > end.size() && text.ends_with(end)) return true;
    }
    // "上" alone only after a name set apart by a space ("小明 上").
    if (text.ends_with("上"sv)) {
        const std::string_view before = text.substr(0, text.size() - "上"sv.size());
        if (before.ends_with(' ') || before.ends_with("\u3000"sv)) return true;
    }
    static constexpr std::array kWishes = {"敬祝"sv, "順頌"sv, "順祝"sv,    "謹祝"sv,
                                           "此致"sv, "祝 "sv,  "祝\u3000"sv};
    for (const std::string_view head : kWishes) {
        if (text.starts_with(head)) return true;
    }
    // An English closing, alone on its line, with at most a comma or an
    // exclamation mark after it.
    if (!isAsciiLetter(static_cast<unsigned char>(text[0]))) return false;
    std::array<char, kMaxSignOffBytes> lower{};
    std::size_t length = 0;
    for (const char c : text)
        lower[length++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    while (length > 0 && (lower[length - 1] == ',' || lower[length - 1] == '!' || lower[length - 1] == '.'))
        --length;
    const std::string_view closing(lower.data(), length);
    static constexpr std::array kClosings = {"best"sv,
                                             "best regards"sv,
                                             "best wishes"sv,
                                             "regards"sv,
                                             "kind regards"sv,
                                             "warm regards"sv,
                                             "warmest regards"sv,
                                             "thanks"sv,
                                             "thank you"sv,
                                             "many thanks"sv,
                                             "thanks again"sv,
                                             "cheers"sv,
                                             "sincerely"sv,
                                             "yours sincerely"sv,
                                             "yours"sv,
                                             "yours truly"sv,
                                             "all the best"sv,
                                             "br"sv,
                                             "love"sv};
    return std::find(kClosings.begin(), kClosings.end(), closing) != kClosings.end();
}

bool startsWithUrlWord(std::string_view body)
{
    return startsWithWordIgnoringCase(body, "https://") || startsWithWordIgnoringCase(body, "http://") ||
           startsWithWordIgnoringCase(body, "www.");
}

bool isQuoteHeaderWord(const char32_t *reversed, std::size_t count)
{
    auto endsWith = [&](std::u32string_view word) {
        if (word.size() > count) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char32_t c = reversed[i];
            if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
            if (c != word[word.size() - 1 - i]) return false;
        }
        return true;
    };
    return endsWith(U"wrote") || endsWith(U"writes") || endsWith(U"said") || endsWith(U"寫道") ||
           endsWith(U"寫到") || endsWith(U"提到") || endsWith(U"來信說");
}

} // namespace lintara::smartjoin
