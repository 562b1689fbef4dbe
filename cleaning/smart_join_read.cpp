#include "cleaning/smart_join_read.h"

#include "cleaning/line_breaks.h"
#include "cleaning/smart_join_write.h"
#include "cleaning/utf8.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lintara::smartjoin {
namespace {

// Start of the line that ends at `lineEnd` (the offset of its CR LF), not
// before `floor`, the start of a line.
std::size_t lineStartBefore(std::string_view text, std::size_t floor, std::size_t lineEnd)
{
    // Most lines are short: look at their bytes before calling the library.
    const std::size_t nearFloor = lineEnd - std::min<std::size_t>(lineEnd - floor, 96);
    for (std::size_t at = lineEnd; at > nearFloor + 1; --at) {
        if (text[at - 1] == '\n' && text[at - 2] == '\r') return at;
    }
    if (nearFloor == floor) return floor;
    std::size_t end = nearFloor + 1;
    while (end > floor) {
        const void *found = memrchr(text.data() + floor, '\n', end - floor);
        if (found == nullptr) break;
        const auto at = static_cast<std::size_t>(static_cast<const char *>(found) - text.data());
        if (at > floor && text[at - 1] == '\r') return at + 1;
        end = at;
    }
    return floor;
}

// Walks a unit's text backward, one character at a time, as its joins glued
// it (a dropped space is skipped, an added one given), without building it.
class BackwardText {
public:
    BackwardText(const Letter &letter, std::size_t unitStart, std::int64_t firstLine, std::int64_t lastLine,
                 std::size_t lastLineStart, std::size_t lastLineEnd)
        : letter_(&letter), unitStart_(unitStart), firstLine_(firstLine), line_(lastLine),
          lineStart_(lastLineStart), at_(lastLineEnd)
    {
        bodyBegin_ = letter.bodyBegin(line_, lineStart_, lastLineEnd);
    }

    // The text of a single line whose body is [bodyBegin, bodyEnd).
    BackwardText(const Letter &letter, std::int64_t line, std::size_t bodyBegin, std::size_t bodyEnd)
        : letter_(&letter), unitStart_(bodyBegin), firstLine_(line), line_(line), lineStart_(bodyBegin),
          bodyBegin_(bodyBegin), at_(bodyEnd)
    {
    }

    bool previous(char32_t &c)
    {
        for (;;) {
            if (at_ > bodyBegin_) {
                const DecodedChar d = decodeBefore(letter_->text, bodyBegin_, at_);
                at_ -= d.length;
                if (trimming_ && d.code == U' ') continue;
                trimming_ = false;
                c = d.code;
                return true;
            }
            if (line_ <= firstLine_) return false;
            const std::uint8_t glue = letter_->glue[line_];
            if ((glue & kGlueSpace) && !spaceGiven_) {
                spaceGiven_ = true;
                c = U' ';
                return true;
            }
            spaceGiven_ = false;
            trimming_ = (glue & kGlueTrim) != 0;
            const std::size_t end = lineStart_ - 2;
            lineStart_ = lineStartBefore(letter_->text, unitStart_, end);
            --line_;
            bodyBegin_ = letter_->bodyBegin(line_, lineStart_, end);
            at_ = end;
        }
    }

private:
    const Letter *letter_;
    std::size_t unitStart_;
    std::int64_t firstLine_;
    std::int64_t line_;
    std::size_t lineStart_;
    std::size_t bodyBegin_ = 0;
    std::size_t at_ = 0;
    bool trimming_ = false;
    bool spaceGiven_ = false;
};

// What the run of Latin characters ending a text is inside.
enum class RunInside : std::uint8_t {
    Nothing,
    Url,     // it holds "://" or "www."
    Address, // it opens a mail address, "<name@", that it does not close
    // It opens angle brackets it does not close, "<name.surname": an
    // address cut before its "@".
    AngleBrackets,
};

// What the run of Latin characters ending the text (read backward from
// `last`) is inside. `ranOut` tells that the run went on to the text's
// start.
RunInside endOfLatinRun(BackwardText text, char32_t last, bool &ranOut)
{
    char32_t after[3] = {0, 0, 0}; // the characters following `c`, nearest first
    char32_t c = last;
    bool sawAt = false;
    bool sawClose = false;
    for (;;) {
        if (!isLatin(c)) return RunInside::Nothing;
        if (c == U':' && after[0] == U'/' && after[1] == U'/') return RunInside::Url;
        if (c == U'w' && after[0] == U'w' && after[1] == U'w' && after[2] == U'.') return RunInside::Url;
        sawAt = sawAt || c == U'@';
        sawClose = sawClose || c == U'>';
        if (c == U'<' && !sawClose) return sawAt ? RunInside::Address : RunInside::AngleBrackets;
        after[2] = after[1];
        after[1] = after[0];
        after[0] = c;
        if (!text.previous(c)) {
            ranOut = true;
            return RunInside::Nothing;
        }
    }
}

// "。，！？；、": the marks after which a clause begins.
bool isStopOrCommaMark(std::string_view mark)
{
    using namespace std::string_view_literals;
    return mark == "，"sv || mark == "。"sv || mark == "、"sv || mark == "！"sv || mark == "？"sv ||
           mark == "；"sv;
}

bool isStopOrCommaMark(char32_t c)
{
    return c == U'，' || c == U'。' || c == U'、' || c == U'！' || c == U'？' || c == U'；';
}

// Reads the facts of the unit's end: trailing blanks, last characters,
// sentence end, hanging punctuation, quote header, URL.
void readEnd(Unit &u, BackwardText text)
{
    u.flags &= ~(kTailFlags | kBlank);
    std::uint32_t spaces = 0;
    std::int64_t blankWidth = 0;
    char32_t c = 0;
    bool have = text.previous(c);
    while (have && c == U' ') {
        ++spaces;
        ++blankWidth;
        have = text.previous(c);
    }
    if (have) {
        if (isCjk(c)) u.flags |= kLastCjk;
        if (isIdeograph(c)) u.flags |= kLastIdeograph;
        if (isLatin(c)) u.flags |= kLastLatin;
        if (isAsciiDigit(c)) u.flags |= kLastDigit;
        if (isAsciiDigit(c) || isAsciiLetter(c)) u.flags |= kLastAlphanumeric;
    }
    while (have && isBlank(c)) {
        blankWidth += charWidth(c);
        have = text.previous(c);
    }
    u.trailingSpaces = saturated<std::uint16_t>(spaces);
    u.trailingBlankWidth = saturated<std::uint8_t>(blankWidth);
    u.closingTailWidth = 0;
    if (!have) {
        u.flags |= kBlank;
        return;
    }
    // `text` now stands before the last non-blank character `c`.
    if (c == kEllipsis) u.flags |= kLastEllipsis;
    if (c == kDash) u.flags |= kLastDash;
    if (c == U':' || c == U'：') u.flags |= kLastColon;
    if (c == U',' || c == U'，') u.flags |= kLastComma;
    if (c == U'/' || c == U'-') u.flags |= kLastSlashOrHyphen;
    if (c == U'.' || c == U',' || c == U';' || c == U'!' || c == U'?') u.flags |= kLastLatinStop;
    if (blankWidth == 0 && !isClosing(c) && !isTerminal(c)) u.flags |= kEndsPlain;
    bool ranOut = false;
    if (blankWidth == 0 && isIdeograph(c)) {
        BackwardText probe = text;
        char32_t before = 0;
        if (!probe.previous(before))
            ranOut = true;
        else if (isStopOrCommaMark(before))
            u.flags |= kLastClauseJustBegun;
    }
    {
        BackwardText probe = text;
        std::int64_t width = 0;
        for (char32_t d = c; isClosing(d);) {
            width += charWidth(d);
            if (!probe.previous(d)) {
                ranOut = true;
                break;
            }
        }
        u.closingTailWidth = saturated<std::uint8_t>(width);
    }
    {
        BackwardText probe = text;
        char32_t d = c;
        bool more = true;
        while (more && isClosingQuote(d))
            more = probe.previous(d);
        if (more && isTerminal(d)) u.flags |= kEndsSentence;
        // A Latin full stop after a word ends a sentence too ("them."), but
        // not one alone or after other punctuation ("...").
        if (more && d == U'.') {
            char32_t before = 0;
            if (!probe.previous(before))
                ranOut = true;
            else if (isAsciiLetter(before) || isAsciiDigit(before))
                u.flags |= kEndsSentence;
        }
        if (!more) ranOut = true;
    }
    if (c == U':' || c == U'：') {
        BackwardText probe = text;
        char32_t before[6];
        std::size_t count = 0;
        while (count < 6 && probe.previous(before[count]))
            ++count;
        if (isQuoteHeaderWord(before, count)) u.flags |= kEndsQuoteHeader;
        if (count < 6) ranOut = true;
    }
    const RunInside inside = blankWidth == 0 ? endOfLatinRun(text, c, ranOut) : RunInside::Nothing;
    if (inside == RunInside::Address || inside == RunInside::AngleBrackets)
        u.flags |= kEndsInsideAngleBrackets;
    if (inside == RunInside::Url || inside == RunInside::Address) {
        u.flags |= kEndsUrl;
        // A URL's query mark ends no sentence: a wrapper that may break
        // after "?" (as Unicode line breaking does) leaves the query on
        // the next line.
        if (c == U'?' && inside == RunInside::Url)
            u.flags = (u.flags & ~std::uint64_t{kEndsSentence}) | kEndsUrlQueryMark;
        // Nor does a dot inside a mail address still open ("<name@example.").
        if (c == U'.' && inside == RunInside::Address)
            u.flags &= ~std::uint64_t{kEndsSentence | kLastLatinStop};
    }
    if (ranOut) u.flags |= kEndNeedsMore;
}

// Whether the three bytes from `at` in `body` (it has them) are an
// ideograph of U+4000..U+9FFF (lead bytes E4..E9), where nearly every
// ideograph of a letter is.
bool isCommonIdeographAt(std::string_view body, std::size_t at)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(body.data()) + at;
    return bytes[0] >= 0xE4 && bytes[0] <= 0xE9 && utf8::isContinuationByte(bytes[1]) &&
           utf8::isContinuationByte(bytes[2]);
}

// Most lines of a Chinese letter end in an ideograph: then the end facts
// are known at once, without reading back. Whether that is so; if it is,
// they are set.
bool readIdeographEnd(Unit &u, std::string_view body)
{
    const std::size_t size = body.size();
    if (size < 3 || !isCommonIdeographAt(body, size - 3)) return false;
    u.flags = (u.flags & ~(kTailFlags | kBlank)) | kLastCjk | kLastIdeograph | kEndsPlain;
    if (size < 6)
        u.flags |= kEndNeedsMore; // what stands before it is known only when joined
    else if (isStopOrCommaMark(body.substr(size - 6, 3)))
        u.flags |= kLastClauseJustBegun;
    u.trailingSpaces = 0;
    u.trailingBlankWidth = 0;
    u.closingTailWidth = 0;
    return true;
}

// Nearly all the other lines end in an ideograph and one of ，。、！？；,
// whose end facts are as plain: the punctuation closes the line (two
// columns hang), and all but ， and 、 end a sentence. Whether the line ends
// so; if it does, they are set. (A "：" may end a quote header, and is left
// to the full reading.)
bool readIdeographAndPunctuationEnd(Unit &u, std::string_view body)
{
    using namespace std::string_view_literals;
    const std::size_t size = body.size();
    if (size < 6) return false;
    const std::string_view mark = body.substr(size - 3);
    std::uint64_t markFlags = 0;
    if (mark == "，"sv)
        markFlags = kLastComma;
    else if (mark == "。"sv || mark == "！"sv || mark == "？"sv || mark == "；"sv)
        markFlags = kEndsSentence;
    else if (mark != "、"sv)
        return false;
    if (!isCommonIdeographAt(body, size - 6)) return false;
    u.flags = (u.flags & ~(kTailFlags | kBlank)) | kLastCjk | markFlags;
    u.trailingSpaces = 0;
    u.trailingBlankWidth = 0;
    u.closingTailWidth = 2;
    return true;
}

// From `i`, the start of a character of two or more bytes, skips 16-byte
// blocks made only of such characters (no ASCII) and with no box drawing
// (E2) nor U+0080..U+00BF (C2), adding their width: two columns for each
// lead byte, as the byte-by-byte reading below counts them. The last bytes
// of the text, fewer than 16, are read as the end of the block of 16 that
// ends with them, the bytes before `i` left out. Returns where that reading
// goes on, possibly inside a character, whose remaining continuation bytes
// it then passes over.
std::size_t skipWideCharacters([[maybe_unused]] const unsigned char *bytes, std::size_t i,
                               [[maybe_unused]] std::size_t size, [[maybe_unused]] std::int64_t &width)
{
#ifdef __SSE2__
    const __m128i boxDrawingLead = _mm_set1_epi8(static_cast<char>(0xE2));
    const __m128i narrowLead = _mm_set1_epi8(static_cast<char>(0xC2)); // U+0080 is one column
    const __m128i lastContinuation = _mm_set1_epi8(static_cast<char>(0xBF));
    const __m128i laneNumbers = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i one = _mm_set1_epi8(1);
    while (i < size) {
        // The block read, and how many of its first bytes were read before.
        const std::size_t from = i + 16 <= size ? i : size >= 16 ? size - 16 : i;
        if (from + 16 > size) break;
        const auto readBefore = static_cast<int>(i - from);
        const unsigned wanted = 0xFFFFu << readBefore & 0xFFFFu;
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + from));
        if ((static_cast<unsigned>(_mm_movemask_epi8(block)) & wanted) != wanted) break; // an ASCII byte
        if (static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(block, boxDrawingLead), _mm_cmpeq_epi8(block, narrowLead)))) &
            wanted)
            break;
        // Lead bytes are C0..FF: above BF, compared as signed bytes. Each
        // counts 1 in `leads`, summed across the block (without the POPCNT
        // instruction, which the baseline x86-64 lacks).
        const __m128i newLanes =
            _mm_and_si128(_mm_cmpgt_epi8(laneNumbers, _mm_set1_epi8(static_cast<char>(readBefore - 1))), one);
        const __m128i leads = _mm_and_si128(_mm_cmpgt_epi8(block, lastContinuation), newLanes);
        const __m128i sums = _mm_sad_epu8(leads, _mm_setzero_si128());
        width += 2 * (_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        i = from + 16;
    }
#endif
    return i;
}

// Where, inside a line, a Latin word and an ideograph meet: the kind of
// the last character read, and whether spaces came after it.
class LatinMeetsIdeograph {
public:
    // The facts found: kLatinSpacedFromIdeograph, kLatinTouchingIdeograph.
    std::uint64_t flags() const { return flags_; }

    void space() { spaced_ = true; }
    void ascii(unsigned char b)
    {
        const bool word = isAsciiLetter(b) || isAsciiDigit(b);
        if (word && last_ == Kind::Ideograph) count();
        last_ = word ? Kind::Latin : Kind::Other;
        spaced_ = false;
    }
    // A run of characters of two or more bytes, [begin, end). Stray
    // continuation bytes are no characters: a run may start with them (a
    // block of bytes read at once), and they change nothing.
    void wide(const unsigned char *bytes, std::size_t begin, std::size_t end)
    {
        while (begin < end && utf8::isContinuationByte(bytes[begin]))
            ++begin;
        if (begin == end) return;
        if (last_ == Kind::Latin && isIdeographLead(bytes[begin])) count();
        std::size_t lastLead = end - 1;
        while (lastLead > begin && utf8::isContinuationByte(bytes[lastLead]))
            --lastLead;
        last_ = isIdeographLead(bytes[lastLead]) ? Kind::Ideograph : Kind::Other;
        spaced_ = false;
    }

private:
    enum class Kind : std::uint8_t { Other, Latin, Ideograph };
    // U+4000..U+9FFF, where nearly every ideograph of a letter is.
    static bool isIdeographLead(unsigned char b) { return b >= 0xE4 && b <= 0xE9; }
    void count() { flags_ |= spaced_ ? kLatinSpacedFromIdeograph : kLatinTouchingIdeograph; }

    std::uint64_t flags_ = 0;
    Kind last_ = Kind::Other;
    bool spaced_ = false;
};

// "/ . - _ ? = & % #": what joins the parts of a path, an address or a URL.
bool isPathPunctuation(unsigned char b)
{
    constexpr std::uint64_t kBelow64 = (1ull << '#') | (1ull << '%') | (1ull << '&') | (1ull << '-') |
                                       (1ull << '.') | (1ull << '/') | (1ull << '=') | (1ull << '?');
    return b < 64 ? ((kBelow64 >> b) & 1) != 0 : b == '_';
}

// Whether the character at `at` in `text` may be closing punctuation: all
// of it is of three bytes led by E2 (’ ”), E3 (、。」...) or EF (full-width
// forms). Most lines go on with an ideograph after their first character,
// which this rules out without decoding it.
bool mayBeClosingAt(std::string_view text, std::size_t at)
{
    if (at >= text.size()) return false;
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead == 0xE2 || lead == 0xE3 || lead == 0xEF;
}

// The facts of one input line's body that a unit keeps from its first line,
// and those of its whole text.
void readBody(Unit &u, std::string_view body)
{
    std::int64_t width = 0;
    std::int64_t spaceRun = 0;
    std::int64_t asciiRun = 0;
    int pipes = 0;
    bool sawNonSpace = false;
    std::uint64_t flags = 0;
    LatinMeetsIdeograph meeting;
    const auto *bytes = reinterpret_cast<const unsigned char *>(body.data());
    const std::size_t size = body.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char b = bytes[i];
        if (b == ' ') {
            ++width;
            ++spaceRun;
            asciiRun = 0;
            meeting.space();
            ++i;
            continue;
        }
        if (spaceRun >= 3 && sawNonSpace) flags |= kGapOf3; // aligned columns, if a neighbour has them too
        spaceRun = 0;
        sawNonSpace = true;
        if (b < 0x80) {
            meeting.ascii(b);
            ++width;
            if (b == '\t') {
                flags |= kTable;
                asciiRun = 0;
            } else if (b > 0x20 && b < 0x7F) {
                if (++asciiRun >= kLongTokenLength) flags |= kLongToken;
                if (b == '|') ++pipes;
            } else {
                asciiRun = 0;
            }
            ++i;
            continue;
        }
        asciiRun = 0;
        if (const std::size_t skipped = skipWideCharacters(bytes, i, size, width); skipped > i) {
            meeting.wide(bytes, i, skipped);
            i = skipped;
            continue;
        }
        {
            // Most of a Chinese letter: a run of three-byte characters, none
            // of them box drawing (E2).
            std::size_t runEnd = i;
            while (runEnd + 2 < size && bytes[runEnd] >= 0xE3 && bytes[runEnd] <= 0xEF &&
                   utf8::isContinuationByte(bytes[runEnd + 1]) && utf8::isContinuationByte(bytes[runEnd + 2]))
                runEnd += 3;
            if (runEnd > i) {
                meeting.wide(bytes, i, runEnd);
                width += static_cast<std::int64_t>(runEnd - i) / 3 * 2;
                i = runEnd;
                continue;
            }
        }
        if (utf8::isContinuationByte(b)) { // a stray one: no character of its own
            ++i;
            continue;
        }
        meeting.wide(bytes, i, i + 1);
        width += (b == 0xC2 && i + 1 < size && bytes[i + 1] == 0x80) ? 1 : 2;
        if (b == 0xE2 && i + 2 < size && (bytes[i + 1] == 0x94 || bytes[i + 1] == 0x95) &&
            utf8::isContinuationByte(bytes[i + 2]))
            flags |= kTable; // box drawing, U+2500..U+257F
        for (++i; i < size && utf8::isContinuationByte(bytes[i]);)
            ++i;
    }
    flags |= meeting.flags();
    if (pipes >= 2)
        flags |= kTwoPipes;
    else if (pipes == 1)
        flags |= kOnePipe;
    u.width = saturated<std::uint32_t>(width);

    std::int64_t leading = 0;
    // Blanks start with a space, a tab or the lead byte of U+3000.
    if (size > 0 && (bytes[0] == ' ' || bytes[0] == '\t' || bytes[0] == 0xE3)) {
        std::size_t at = 0;
        for (DecodedChar c = decodeAt(body, 0); c.length > 0 && isBlank(c.code); c = decodeAt(body, at)) {
            leading += charWidth(c.code);
            at += c.length;
        }
    }
    u.leadingBlankWidth = saturated<std::uint8_t>(leading);
    if (isSignatureSeparator(body)) flags |= kSignatureSeparator;
    if (isSignOff(body)) flags |= kSignOff;
    if (startsWithUrl(body)) flags |= kStartsWithUrl;

    // An indentation of two or more spaces may be one a wrapper copied onto
    // a continuation: the first character's facts are those after it.
    std::size_t indent = 0;
    while (indent < body.size() && body[indent] == ' ')
        ++indent;
    u.indent = saturated<std::uint8_t>(static_cast<std::int64_t>(indent));
    const std::string_view head = indent >= 2 && indent < body.size() ? body.substr(indent) : body;
    if (head.size() < body.size()) {
        flags |= kFirstSpace;
        if (startsBlockHead(head)) flags |= kBlockAfterIndent;
    }
    const DecodedChar first = decodeAt(head, 0);
    const char32_t c = first.code;
    if (first.length > 0) {
        if (isCjk(c)) flags |= kFirstCjk;
        if (isIdeograph(c)) flags |= kFirstIdeograph;
        if (isLatin(c)) flags |= kFirstLatin;
        if (isAsciiDigit(c)) flags |= kFirstDigit;
        if (isAsciiDigit(c) || isAsciiLetter(c)) flags |= kFirstAlphanumeric;
        if (c >= U'a' && c <= U'z') flags |= kFirstLowercase;
        if (c == U' ') flags |= kFirstSpace;
        if (isLatinTrailingPunctuation(c)) flags |= kFirstLatinPunctuation;
        if (isClosing(c)) flags |= kFirstClosing;
        if (c == kEllipsis) flags |= kFirstEllipsis;
        if (c == kDash) flags |= kFirstDash;
    }
    // The first unit a wrapper moves as a whole: a run of printable ASCII
    // (a word, a number, but also "<name@example.com>" or "(02)", which a
    // word wrapper moves down just the same), or a character with the
    // closing punctuation kinsoku keeps with it.
    std::int64_t firstUnit = 0;
    if (isLatin(c)) {
        flags |= kFirstUnitIsWord;
        const auto *headBytes = reinterpret_cast<const unsigned char *>(head.data());
        bool nameThenValue = false;
        bool pathPunctuation = false; // before a character of the word
        bool afterPunctuation = false;
        bool opensBracket = false;
        bool endsAddress = false;
        bool sawAt = false;
        while (static_cast<std::size_t>(firstUnit) < head.size() && isLatin(headBytes[firstUnit])) {
            const unsigned char b = headBytes[firstUnit];
            opensBracket = opensBracket || b == '<';
            endsAddress = endsAddress || (!opensBracket && (b == '>' || b == '@'));
            sawAt = sawAt || b == '@';
            nameThenValue = nameThenValue || (b == '=' && firstUnit > 0);
            pathPunctuation = pathPunctuation || afterPunctuation;
            afterPunctuation = isPathPunctuation(b);
            ++firstUnit;
        }
        if (nameThenValue) flags |= kStartsWithQuery;
        if (pathPunctuation) flags |= kFirstWordLikeAPath;
        if (endsAddress) flags |= kFirstWordEndsAnAddress;
        if (c == U'<' && sawAt) flags |= kFirstWordOpensAnAddress;
    } else if (first.length > 0) {
        firstUnit = charWidth(c);
        std::size_t next = first.length;
        // An opening bracket never ends a line: a wrapper moves it down
        // together with the character after it.
        if (isOpeningBracket(c)) {
            const DecodedChar d = decodeAt(head, next);
            if (d.length > 0 && !isBlank(d.code)) {
                firstUnit += charWidth(d.code);
                next += d.length;
            }
        }
        while (mayBeClosingAt(head, next)) {
            const DecodedChar d = decodeAt(head, next);
            if (!isClosing(d.code)) break;
            firstUnit += charWidth(d.code);
            next += d.length;
        }
    }
    u.firstUnitWidth = saturated<std::uint8_t>(firstUnit);
    const bool blockHead = head.size() == body.size() ? startsBlockHead(body, first) : startsBlockHead(body);
    if (blockHead || (flags & (kTable | kTwoPipes | kSignOff))) flags |= kStartsBlock;
    if ((flags & kStartsBlock) && !(flags & (kTable | kTwoPipes | kSignOff)) && startsWithLabel(body))
        flags |= kLabelHead;
    u.flags = flags;
}

} // namespace

namespace {

// At most this wide (with its quote prefix), a line before another whose
// first unit is at most kMinWrapColumn - kShortLineWidth - 1 wide is full at
// no column a pass believes.
constexpr std::int64_t kShortLineWidth = 16;

// A line that only a width join could join, or take a join: short, not
// blank, with no fact that another rule looks at, and at least one column
// wide (a join adds that much to the rebuilt line, which keeps a run of
// joins short).
bool isShortAndPlain(const Unit &u)
{
    constexpr std::uint64_t kPlainFacts =
        kFirstCjk | kFirstLatin | kFirstDigit | kFirstLatinPunctuation | kFirstUnitIsWord | kFirstLowercase |
        kEndsSentence | kEndsPlain | kLastCjk | kLastLatin | kLastDigit | kLastColon | kLastLatinStop |
        kLastIdeograph | kLastComma | kFirstIdeograph | kFirstAlphanumeric | kLastAlphanumeric |
        // Facts asked only of a line that joins or reaches the column: a
        // lone "字" needs more of its end read only once it is joined.
        kEndNeedsMore | kLastClauseJustBegun;
    return (u.flags & ~kPlainFacts) == 0 && trimmedWidth(u) >= 1 && screenWidth(u) <= kShortLineWidth &&
           u.trailingSpaces == 0 && u.trailingBlankWidth == 0 && u.leadingBlankWidth == 0 && u.indent == 0 &&
           u.depth < kMaxDepth;
}

// Whether the short plain line `u` can be followed by `next` with no rule
// joining them: `next` does not make `u` full at any column a pass
// believes, and starts with nothing the closing sweep joins.
bool followsWithoutJoin(const Unit &u, const Unit &next)
{
    if (next.flags & kBlank) return true;
    return screenWidth(u) + next.firstUnitWidth + 1 <= kMinWrapColumn &&
           !(next.flags & (kFirstClosing | kFirstEllipsis | kFirstDash));
}

} // namespace

PieceFacts readLines(const Letter &letter, const LineChunk &piece, Unit *units, std::uint8_t *prefixLength,
                     std::uint8_t *glue, std::uint8_t *lineLengths)
{
    PieceFacts facts;
    // Each unit is settled when the next line has been read: a line that
    // nothing can join is left without one.
    Unit pending{};
    bool havePending = false;
    std::int64_t plainRun = 0; // short plain lines of pending's depth, up to pending
    const auto settle = [&](const Unit *next) {
        if (glue != nullptr && next != nullptr && plainRun > kLinesBeforeAnUnjoinableLine &&
            followsWithoutJoin(pending, *next)) {
            glue[pending.firstLine] = kGlueUnitless;
            ++facts.unitlessLines;
        } else {
            units[pending.firstLine - piece.firstLine] = pending;
        }
    };
    std::size_t start = piece.begin;
    const std::int64_t stop = piece.firstLine + piece.lineCount;
    for (std::int64_t line = piece.firstLine; line < stop; ++line) {
        const std::size_t lineBreak = findLineBreak(letter.text, start);
        const std::size_t end = lineBreak == std::string_view::npos ? letter.text.size() : lineBreak;
        const std::string_view whole = letter.text.substr(start, end - start);
        if (lineLengths != nullptr)
            lineLengths[static_cast<std::size_t>(line)] = whole.size() < kLineLengthUnknown
                                                              ? static_cast<std::uint8_t>(whole.size())
                                                              : kLineLengthUnknown;
        const QuotePrefix prefix = parseQuotePrefix(whole, *letter.marker);
        prefixLength[static_cast<std::size_t>(line)] =
            prefix.length < kPrefixReadAgain ? static_cast<std::uint8_t>(prefix.length) : kPrefixReadAgain;
        const std::string_view body = whole.substr(prefix.length);
        Unit u{};
        u.lineStart = start;
        u.firstLine = static_cast<std::uint32_t>(line);
        u.prefixWidth = saturated<std::uint8_t>(prefix.width);
        u.depth = saturated<std::uint8_t>(prefix.depth);
        // A line with nothing after its quote prefix, a blank line between
        // paragraphs, has no fact but that: it is not read.
        const bool empty = body.empty();
        if (empty)
            u.flags = kBlank;
        else
            readBody(u, body);
        // Depths past the record's range cannot be compared: such a line
        // neither joins nor takes a join.
        if (prefix.depth >= kMaxDepth) u.flags |= kStartsBlock | kTable;
        if (!empty && !readIdeographEnd(u, body) && !readIdeographAndPunctuationEnd(u, body))
            readEnd(u, BackwardText(letter, line, start + prefix.length, end));
        if (prefix.depth > 0) {
            // A quoted line that starts with closing punctuation, or
            // with one space before its text, was cut at the column by
            // a mailer that breaks anywhere.
            const bool cut = (u.flags & kFirstClosing) ||
                             ((u.flags & kFirstSpace) && body.size() > 1 && !isBlank(decodeAt(body, 1).code));
            if (facts.sawQuotedLine)
                facts.laterQuotedLineCut = facts.laterQuotedLineCut || cut;
            else
                facts.firstQuotedLineCut = cut;
            facts.sawQuotedLine = true;
        }
        facts.deepest = std::max(facts.deepest, prefix.depth);
        if ((u.flags & kSignatureSeparator) && prefix.length == 0 && body.size() == 2)
            ++facts.separatorsToWiden;
        if (u.trailingBlankWidth > 0 && !((u.flags & kSignatureSeparator) && body == "-- "))
            ++facts.linesWithTrailingBlanks;
        if (isSoft(u) && screenWidth(u) >= kLongSoftLineWidth) ++facts.longSoftLines;
        if (u.indent >= 2 && !(u.flags & kBlank)) ++facts.indentedLines;
        if (!(u.flags & kBlank)) facts.evidence.add(u);
        if (havePending) settle(&u);
        if (!isShortAndPlain(u))
            plainRun = 0;
        else if (havePending && plainRun > 0 && pending.depth == u.depth)
            ++plainRun;
        else
            plainRun = 1;
        pending = u;
        havePending = true;
        start = end + kLineBreak.size();
    }
    if (havePending) settle(nullptr);
    return facts;
}

void readJoinedEnd(const Letter &letter, Unit &u, std::int64_t lastLine, std::size_t lastEnd)
{
    const std::size_t lastStart = lineStartBefore(letter.text, u.lineStart, lastEnd);
    readEnd(u, BackwardText(letter, u.lineStart, u.firstLine, lastLine, lastStart, lastEnd));
}

} // namespace lintara::smartjoin
