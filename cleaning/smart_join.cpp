#include "cleaning/smart_join.h"

#include "cleaning/line_breaks.h"
#include "cleaning/line_chunks.h"
#include "cleaning/smart_join_lines.h"
#include "cleaning/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lintara {
namespace {

using namespace smartjoin;

// A wrap column narrower than this is not believed: the short lines are the
// author's own (a poem, a note), so no width join is made.
constexpr std::int64_t kMinWrapColumn = 50;
// A rebuilt line is at most this wide; wider pairs are text the author
// wrapped by hand, or lines an earlier pass already rebuilt.
constexpr std::int64_t kMaxRejoinedWidth = 80;
// Quote levels whose re-wrap is undone, outermost first.
constexpr std::int64_t kMaxPasses = 3;
// The middle piece a re-wrapping mailer leaves between deeper quoted lines is
// at most this wide.
constexpr std::int64_t kMaxFragmentWidth = 20;
// A run this long of printable ASCII without spaces (a URL, a path) sticks
// out past any wrap column, so it does not show where the column is.
constexpr std::int64_t kLongTokenLength = 30;
// A format=flowed soft line this wide was broken by the sender's mailer; a
// letter with at least kMinLongSoftLines of them is flowed.
constexpr std::int64_t kLongSoftLineWidth = 50;
constexpr int kMinLongSoftLines = 2;

// How a joined line is glued onto the text before it.
enum Glue : std::uint8_t {
    kGlueDirect = 0,
    kGlueTrim = 1,  // the trailing spaces of the text before are dropped
    kGlueSpace = 2, // one space goes between
};

enum UnitFlag : std::uint32_t {
    // Facts of the first line's body: they never change, as a unit keeps its
    // first line.
    kStartsBlock = 1u << 0,
    kFirstCjk = 1u << 1,
    kFirstLatin = 1u << 2,
    kFirstDigit = 1u << 3,
    kFirstSpace = 1u << 4,
    kFirstLatinPunctuation = 1u << 5,
    kFirstClosing = 1u << 6,
    kFirstEllipsis = 1u << 7,
    kFirstDash = 1u << 8,
    kFirstUnitIsWord = 1u << 9,
    // Facts of the whole text, combined at a join.
    kBlank = 1u << 10,
    kTable = 1u << 11,
    kOnePipe = 1u << 12,
    kTwoPipes = 1u << 13,
    kLongToken = 1u << 14,
    kSignatureSeparator = 1u << 15,
    // Facts of the text's end, read again after a pass that joined.
    kEndsSentence = 1u << 16,
    kEndsQuoteHeader = 1u << 17,
    kEndsUrl = 1u << 18,
    kEndsPlain = 1u << 19, // in neither closing nor terminal punctuation nor a blank
    kLastCjk = 1u << 20,   // these three: the last character before trailing spaces
    kLastLatin = 1u << 21,
    kLastDigit = 1u << 22,
    kLastEllipsis = 1u << 23, // these three: the last non-blank character
    kLastDash = 1u << 24,
    kLastColon = 1u << 28,
    // Reading the end facts reached the text's start ("」" alone): joined
    // onto something, the text's end facts must be read again.
    kEndNeedsMore = 1u << 25,
    // State of the rebuilding.
    kFlowedTail = 1u << 26, // the last line was joined as a format=flowed soft break
    kStale = 1u << 27,      // its end facts need reading again after this pass
    kRebuilt = 1u << 29,    // a pass joined something onto it
    kLabelHead = 1u << 30,  // starts a block only as a label does ("時間：")
};

constexpr std::uint32_t kTailFlags = kEndsSentence | kEndsQuoteHeader | kEndsUrl | kEndsPlain | kLastCjk |
                                     kLastLatin | kLastDigit | kLastEllipsis | kLastDash | kLastColon |
                                     kEndNeedsMore;

constexpr char32_t kEllipsis = U'…';
constexpr char32_t kDash = U'—';

// A logical line being rebuilt: input lines [firstLine, next unit's
// firstLine). Offsets, widths and flags only, 32 bytes a line, since a large
// letter holds millions. The small widths saturate; past their range every
// comparison they feed (against columns of 50 to 80) comes out the same or
// refuses the join, and none of them decides what text is kept.
struct Unit {
    std::uint64_t lineStart; // offset of the first input line
    std::int64_t firstLine;
    std::uint32_t width; // of the text, trailing blanks included
    std::uint32_t flags;
    std::uint16_t trailingSpaces; // ASCII spaces at the very end
    std::uint8_t prefixWidth;
    std::uint8_t trailingBlankWidth;
    std::uint8_t closingTailWidth;
    std::uint8_t leadingBlankWidth;
    std::uint8_t firstUnitWidth;
    // Quote depth; a line quoted kMaxDepth times or more never joins.
    std::uint8_t depth;
};
static_assert(sizeof(Unit) == 32);
// Trivial, so that the array of millions of them is not cleared before the
// parse fills it.
static_assert(std::is_trivially_default_constructible_v<Unit>);

constexpr std::int64_t kMaxDepth = std::numeric_limits<std::uint8_t>::max();

template <typename T> T saturated(std::int64_t value)
{
    return static_cast<T>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<T>::max()));
}

// The width the unit had on screen.
std::int64_t screenWidth(const Unit &u)
{
    return std::int64_t{u.prefixWidth} + u.width - u.trailingBlankWidth + (u.trailingBlankWidth > 0 ? 1 : 0);
}

std::int64_t trimmedWidth(const Unit &u)
{
    if (u.flags & kBlank) return 0;
    return std::max<std::int64_t>(0, std::int64_t{u.width} - u.leadingBlankWidth - u.trailingBlankWidth);
}

bool endsBlock(const Unit &u)
{
    return (u.flags & (kSignatureSeparator | kEndsQuoteHeader | kTable | kTwoPipes)) != 0;
}

// Soft: ends in exactly one space (format=flowed), is not blank and is not
// the signature separator "-- ".
bool isSoft(const Unit &u) { return u.trailingSpaces == 1 && !(u.flags & (kBlank | kSignatureSeparator)); }

// A prefix length kept per line; longer prefixes are read again.
constexpr std::uint8_t kPrefixReadAgain = std::numeric_limits<std::uint8_t>::max();

struct Letter {
    std::string_view text;
    const QuoteMarker *marker = nullptr;
    const std::uint8_t *glue = nullptr;
    // Per input line: the length of its quote prefix, as the parse found it.
    const std::uint8_t *prefixLength = nullptr;

    // Where the body of `line`, [lineStart, lineEnd), starts.
    std::size_t bodyBegin(std::int64_t line, std::size_t lineStart, std::size_t lineEnd) const
    {
        const std::uint8_t known = prefixLength[line];
        if (known != kPrefixReadAgain) return lineStart + known;
        return lineStart + parseQuotePrefix(text.substr(lineStart, lineEnd - lineStart), *marker).length;
    }
};

// The unit array, the line map and the rebuilt letter of a large letter are
// fresh memory filled once from start to end; on Linux, asking for huge
// pages there saves most of the page faults, which otherwise cost as much as
// the joining. Only a hint: without it (or elsewhere) everything works the
// same.
void adviseHugePages([[maybe_unused]] const void *data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// The units of the letter, in order: one per input line after the parse,
// fewer after each pass. The memory is left as it comes until the parse
// writes each record, from several threads for a large letter.
class UnitArray {
public:
    void allocate(std::size_t count)
    {
        units_ = std::make_unique_for_overwrite<Unit[]>(count);
        size_ = count;
        adviseHugePages(units_.get(), count * sizeof(Unit));
    }
    std::size_t size() const { return size_; }
    // Only ever shorter: a pass compacts the array in place.
    void shrink(std::size_t size) { size_ = std::min(size, size_); }
    Unit &operator[](std::size_t i) { return units_[i]; }
    const Unit &operator[](std::size_t i) const { return units_[i]; }
    const Unit *begin() const { return units_.get(); }
    const Unit *end() const { return units_.get() + size_; }

private:
    std::unique_ptr<Unit[]> units_;
    std::size_t size_ = 0;
};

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

// Whether the run of Latin characters ending the text (read backward from
// `last`) holds "://" or "www.": the text ends inside a URL. `ranOut` tells
// that the run went on to the text's start.
bool endsInsideUrl(BackwardText text, char32_t last, bool &ranOut)
{
    char32_t after[3] = {0, 0, 0}; // the characters following `c`, nearest first
    char32_t c = last;
    for (;;) {
        if (!isLatin(c)) return false;
        if (c == U':' && after[0] == U'/' && after[1] == U'/') return true;
        if (c == U'w' && after[0] == U'w' && after[1] == U'w' && after[2] == U'.') return true;
        after[2] = after[1];
        after[1] = after[0];
        after[0] = c;
        if (!text.previous(c)) {
            ranOut = true;
            return false;
        }
    }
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
        if (isLatin(c)) u.flags |= kLastLatin;
        if (isAsciiDigit(c)) u.flags |= kLastDigit;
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
    if (blankWidth == 0 && !isClosing(c) && !isTerminal(c)) u.flags |= kEndsPlain;
    bool ranOut = false;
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
    if (blankWidth == 0 && endsInsideUrl(text, c, ranOut)) u.flags |= kEndsUrl;
    if (ranOut) u.flags |= kEndNeedsMore;
}

// Most lines of a Chinese letter end in an ideograph (U+4000..U+9FFF, lead
// bytes E4..E9): then the end facts are known at once, without reading back.
// Whether that is so; if it is, they are set.
bool readIdeographEnd(Unit &u, std::string_view body)
{
    const std::size_t size = body.size();
    if (size < 3) return false;
    const auto *last = reinterpret_cast<const unsigned char *>(body.data()) + size - 3;
    if (last[0] < 0xE4 || last[0] > 0xE9 || !utf8::isContinuationByte(last[1]) ||
        !utf8::isContinuationByte(last[2]))
        return false;
    u.flags = (u.flags & ~(kTailFlags | kBlank)) | kLastCjk | kEndsPlain;
    u.trailingSpaces = 0;
    u.trailingBlankWidth = 0;
    u.closingTailWidth = 0;
    return true;
}

// From `i`, the start of a character of two or more bytes, skips 16-byte
// blocks made only of such characters (no ASCII) and with no box drawing
// (E2), adding their width: two columns for each lead byte, as the
// byte-by-byte reading below counts them. Returns where that reading goes
// on, possibly inside a character, whose remaining continuation bytes it
// then passes over.
std::size_t skipWideCharacters([[maybe_unused]] const unsigned char *bytes, std::size_t i,
                               [[maybe_unused]] std::size_t size, [[maybe_unused]] std::int64_t &width)
{
#ifdef __SSE2__
    const __m128i boxDrawingLead = _mm_set1_epi8(static_cast<char>(0xE2));
    const __m128i lastContinuation = _mm_set1_epi8(static_cast<char>(0xBF));
    const __m128i one = _mm_set1_epi8(1);
    while (i + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        if (_mm_movemask_epi8(block) != 0xFFFF) break; // an ASCII byte
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(block, boxDrawingLead)) != 0) break;
        // Lead bytes are C0..FF: above BF, compared as signed bytes. Each
        // counts 1 in `leads`, summed across the block (without the POPCNT
        // instruction, which the baseline x86-64 lacks).
        const __m128i leads = _mm_and_si128(_mm_cmpgt_epi8(block, lastContinuation), one);
        const __m128i sums = _mm_sad_epu8(leads, _mm_setzero_si128());
        width += 2 * (_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        i += 16;
    }
#endif
    return i;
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
    std::uint32_t flags = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(body.data());
    const std::size_t size = body.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char b = bytes[i];
        if (b == ' ') {
            ++width;
            ++spaceRun;
            asciiRun = 0;
            ++i;
            continue;
        }
        if (spaceRun >= 3 && sawNonSpace) flags |= kTable; // aligned columns
        spaceRun = 0;
        sawNonSpace = true;
        if (b < 0x80) {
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
                width += static_cast<std::int64_t>(runEnd - i) / 3 * 2;
                i = runEnd;
                continue;
            }
        }
        if (utf8::isContinuationByte(b)) { // a stray one: no character of its own
            ++i;
            continue;
        }
        width += 2;
        if (b == 0xE2 && i + 2 < size && (bytes[i + 1] == 0x94 || bytes[i + 1] == 0x95) &&
            utf8::isContinuationByte(bytes[i + 2]))
            flags |= kTable; // box drawing, U+2500..U+257F
        for (++i; i < size && utf8::isContinuationByte(bytes[i]);)
            ++i;
    }
    if (pipes >= 2)
        flags |= kTwoPipes;
    else if (pipes == 1)
        flags |= kOnePipe;
    u.width = saturated<std::uint32_t>(width);

    std::int64_t leading = 0;
    std::size_t at = 0;
    for (DecodedChar c = decodeAt(body, 0); c.length > 0 && isBlank(c.code); c = decodeAt(body, at)) {
        leading += charWidth(c.code);
        at += c.length;
    }
    u.leadingBlankWidth = saturated<std::uint8_t>(leading);
    if (body.substr(at).starts_with("--")) {
        std::size_t end = body.size();
        while (end > at + 2 && (body[end - 1] == ' ' || body[end - 1] == '\t'))
            --end;
        if (end == at + 2) flags |= kSignatureSeparator;
    }

    const DecodedChar first = decodeAt(body, 0);
    const char32_t c = first.code;
    if (first.length > 0) {
        if (isCjk(c)) flags |= kFirstCjk;
        if (isLatin(c)) flags |= kFirstLatin;
        if (isAsciiDigit(c)) flags |= kFirstDigit;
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
        while (static_cast<std::size_t>(firstUnit) < size && isLatin(bytes[firstUnit]))
            ++firstUnit;
    } else if (first.length > 0) {
        firstUnit = charWidth(c);
        std::size_t next = first.length;
        for (DecodedChar d = decodeAt(body, next); d.length > 0 && isClosing(d.code);
             d = decodeAt(body, next)) {
            firstUnit += charWidth(d.code);
            next += d.length;
        }
    }
    u.firstUnitWidth = saturated<std::uint8_t>(firstUnit);
    if (startsBlockHead(body) || (flags & (kTable | kTwoPipes))) flags |= kStartsBlock;
    if ((flags & kStartsBlock) && !(flags & (kTable | kTwoPipes)) && startsWithLabel(body))
        flags |= kLabelHead;
    u.flags = flags;
}

// What the widest units of a quote level say about the column it was
// wrapped at, gathered one unit at a time as the units are made or rebuilt.
class ColumnEvidence {
public:
    void add(const Unit &u)
    {
        const std::int64_t w = screenWidth(u);
        const std::int64_t hanging = w - (u.trailingBlankWidth > 0 ? 1 : 0) - u.closingTailWidth;
        const bool plain = (u.flags & kEndsPlain) != 0;
        all_.add(w, hanging, plain);
        if ((u.flags & kLongToken) || ((u.flags & kRebuilt) && w > kMaxRejoinedWidth))
            anyOutlier_ = true;
        else
            withoutOutliers_.add(w, hanging, plain);
    }

    void merge(const ColumnEvidence &other)
    {
        all_.merge(other.all_);
        withoutOutliers_.merge(other.withoutOutliers_);
        anyOutlier_ = anyOutlier_ || other.anyOutlier_;
    }

    // The column: the widest unit, leaving out those that stick out past any
    // column when the rest are still wide enough. Such are a long
    // unbreakable token, and a line an earlier pass rebuilt wider than any
    // mailer wraps: that pass undid a break it took for its own (its pieces
    // fitted its column too) which was this level's.
    std::int64_t column(bool characterCutting) const
    {
        const Widest &widest = anyOutlier_ && withoutOutliers_.w >= kMinWrapColumn ? withoutOutliers_ : all_;
        std::int64_t column = widest.w;
        // Kinsoku lets closing punctuation hang past the column; believe the
        // narrower column when a line without such an ending reaches it.
        const std::int64_t narrower = widest.withoutHanging;
        if (!characterCutting && narrower >= kMinWrapColumn && narrower < column &&
            widest.plainEnding >= narrower - 1)
            column = narrower;
        return column;
    }

private:
    struct Widest {
        std::int64_t w = -1;
        std::int64_t withoutHanging = -1;
        std::int64_t plainEnding = -1;
        void add(std::int64_t width, std::int64_t hanging, bool plain)
        {
            w = std::max(w, width);
            withoutHanging = std::max(withoutHanging, hanging);
            if (plain) plainEnding = std::max(plainEnding, width);
        }
        void merge(const Widest &other)
        {
            w = std::max(w, other.w);
            withoutHanging = std::max(withoutHanging, other.withoutHanging);
            plainEnding = std::max(plainEnding, other.plainEnding);
        }
    };
    Widest all_;
    Widest withoutOutliers_;
    bool anyOutlier_ = false;
};

enum class JoinKind { None, Width, Strong, Flowed };

struct Decision {
    JoinKind kind = JoinKind::None;
    std::uint8_t glue = kGlueDirect;
    // a was full, but a and b together are wider than any line a mailer
    // leaves: the author wrapped them by hand, at about the column.
    bool wrappedByHand = false;
};

// b continues a when it starts with the same "…" or "—" that a ends with.
bool continuesRepeatedMark(const Unit &a, const Unit &b)
{
    return ((b.flags & kFirstEllipsis) && (a.flags & kLastEllipsis)) ||
           ((b.flags & kFirstDash) && (a.flags & kLastDash));
}

// A soft break: a's trailing spaces go; two CJK characters meet directly,
// anything else with one space.
std::uint8_t softBreakGlue(const Unit &a, const Unit &b)
{
    const bool direct = ((a.flags & kLastCjk) && (b.flags & kFirstCjk)) || (b.flags & kFirstSpace);
    return direct ? kGlueTrim : kGlueTrim | kGlueSpace;
}

class SmartJoiner {
public:
    SmartJoiner(std::string_view text, std::string_view marker, std::size_t pieceCount)
        : text_(text), marker_(marker), pieceCount_(pieceCount)
    {
    }

    // `letter` holds the text the joiner was made with; the rebuilt letter
    // is written over it.
    SmartJoinResult run(std::string &letter)
    {
        parse();
        const std::int64_t passes = std::min(kMaxPasses, std::max<std::int64_t>(1, deepest_));
        // Every level gets its pass, even after one that joined nothing: a
        // reply that did not need re-wrapping at its own column says nothing
        // of the columns the letters quoted in it were wrapped at.
        for (std::int64_t pass = 1; pass <= passes; ++pass)
            runPass(pass);
        closingSweep();
        return build(letter);
    }

private:
    // What the parse of a piece of the letter found besides its units.
    struct PieceFacts {
        bool sawQuotedLine = false;
        bool firstQuotedLineCut = false;
        bool laterQuotedLineCut = false;
        std::int64_t deepest = 0;
        int longSoftLines = 0;
        ColumnEvidence evidence; // every non-blank line's, for the first pass
    };

    // One sweep over the lines: every line becomes a unit with its facts. A
    // large letter is read in pieces on all cores, since no line's facts
    // depend on another line.
    void parse()
    {
        finalLineBreak_ = text_.ends_with(kLineBreak);
        contentEnd_ = finalLineBreak_ ? text_.size() - kLineBreak.size() : text_.size();
        const std::vector<LineChunk> pieces = splitIntoLineChunks(text_, pieceCount_);
        lineCount_ = pieces.back().firstLine + pieces.back().lineCount;
        const auto lines = static_cast<std::size_t>(lineCount_);
        units_.allocate(lines);
        glue_.assign(lines, kGlueDirect);
        prefixLength_.resize(lines);
        letter_ = Letter{text_, &marker_, glue_.data(), prefixLength_.data()};
        std::vector<PieceFacts> found(pieces.size());
        runInParallel(pieces.size(), [&](std::size_t k) { found[k] = parseLines(pieces[k]); });

        int longSoftLines = 0;
        bool sawQuotedLine = false;
        for (const PieceFacts &piece : found) {
            if (piece.laterQuotedLineCut || (sawQuotedLine && piece.firstQuotedLineCut))
                characterCutting_ = true;
            sawQuotedLine = sawQuotedLine || piece.sawQuotedLine;
            deepest_ = std::max(deepest_, piece.deepest);
            longSoftLines += piece.longSoftLines;
            evidence_.merge(piece.evidence);
        }
        flowed_ = longSoftLines >= kMinLongSoftLines;
    }

    // Makes the units of one piece's lines; the only state it shares is the
    // piece's own stretch of the arrays.
    PieceFacts parseLines(const LineChunk &piece)
    {
        PieceFacts facts;
        std::size_t start = piece.begin;
        const std::int64_t stop = piece.firstLine + piece.lineCount;
        for (std::int64_t line = piece.firstLine; line < stop; ++line) {
            const std::size_t lineBreak = findLineBreak(text_, start);
            const std::size_t end = lineBreak == std::string_view::npos ? text_.size() : lineBreak;
            const std::string_view whole = text_.substr(start, end - start);
            const QuotePrefix prefix = parseQuotePrefix(whole, marker_);
            prefixLength_[static_cast<std::size_t>(line)] = prefix.length < kPrefixReadAgain
                                                                ? static_cast<std::uint8_t>(prefix.length)
                                                                : kPrefixReadAgain;
            const std::string_view body = whole.substr(prefix.length);
            Unit u{};
            u.lineStart = start;
            u.firstLine = line;
            u.prefixWidth = saturated<std::uint8_t>(prefix.width);
            u.depth = saturated<std::uint8_t>(prefix.depth);
            readBody(u, body);
            // Depths past the record's range cannot be compared: such a line
            // neither joins nor takes a join.
            if (prefix.depth >= kMaxDepth) u.flags |= kStartsBlock | kTable;
            if (!readIdeographEnd(u, body))
                readEnd(u, BackwardText(letter_, line, start + prefix.length, end));
            if (prefix.depth > 0) {
                // A quoted line that starts with closing punctuation, or
                // with one space before its text, was cut at the column by
                // a mailer that breaks anywhere.
                const bool cut = (u.flags & kFirstClosing) || ((u.flags & kFirstSpace) && body.size() > 1 &&
                                                               !isBlank(decodeAt(body, 1).code));
                if (facts.sawQuotedLine)
                    facts.laterQuotedLineCut = facts.laterQuotedLineCut || cut;
                else
                    facts.firstQuotedLineCut = cut;
                facts.sawQuotedLine = true;
            }
            facts.deepest = std::max(facts.deepest, prefix.depth);
            if (isSoft(u) && screenWidth(u) >= kLongSoftLineWidth) ++facts.longSoftLines;
            if (!(u.flags & kBlank)) facts.evidence.add(u);
            units_[static_cast<std::size_t>(line)] = u;
            start = end + kLineBreak.size();
        }
        return facts;
    }

    // How a join by width or strong evidence is glued.
    std::uint8_t widthGlue(const Unit &a, const Unit &b, bool cutAtColumn) const
    {
        if (a.trailingSpaces > 0) return softBreakGlue(a, b);
        if (b.flags & kFirstSpace) return kGlueDirect;
        if ((a.flags & kLastLatin) && (b.flags & kFirstLatin) && !(b.flags & kFirstLatinPunctuation)) {
            const bool cut = (cutAtColumn && characterCutting_) || (a.flags & kEndsUrl) ||
                             ((a.flags & kLastDigit) && (b.flags & kFirstDigit));
            return cut ? kGlueDirect : kGlueSpace;
        }
        return kGlueDirect;
    }

    // Whether b joins onto a in pass `pass` with wrap column `column`; `c`
    // is the unit after b (or none), all three as they were before the pass.
    // `aWrappedByHand`: the line before a was kept apart from it as wrapped
    // by hand.
    Decision decide(std::int64_t pass, std::int64_t column, const Unit &a, const Unit &b, const Unit *c,
                    bool aJoinedAsFlowed, bool aWrappedByHand) const
    {
        // Lines that start or end something never join.
        if ((a.flags | b.flags) & kBlank) return {};
        if (b.depth > a.depth) return {};
        // Pass p >= 2 undoes the wrap of text quoted at least p times.
        if (pass >= 2 && (a.depth < pass || b.depth < pass)) return {};
        if (endsBlock(a)) return {};
        // A flowed mailer breaks only where it may add its space: before a
        // run it cannot break (a URL glued to the character before it,
        // "載：https://…") it ends the line, however short, and the run
        // sticks out past the column. What follows continues that soft line
        // even where it reads like a label.
        if (flowed_ && isSoft(a) && b.depth == a.depth && (b.flags & kLongToken) &&
            column >= kMinWrapColumn && screenWidth(b) > column)
            return {JoinKind::Flowed, softBreakGlue(a, b)};
        // A wrapper that breaks between any two Chinese characters can leave
        // a few characters and a colon at the start of a line ("備的東西有：")
        // that read like a label. After a line that ends inside a phrase,
        // with no punctuation, it is the rest of that phrase.
        const bool endsInsidePhrase =
            (a.flags & kLastCjk) && a.closingTailWidth == 0 && !(a.flags & kEndsSentence);
        if ((b.flags & kStartsBlock) && !((b.flags & kLabelHead) && endsInsidePhrase)) return {};
        // Format=flowed soft breaks, whatever the widths.
        if (flowed_ && isSoft(a) && b.depth == a.depth &&
            (screenWidth(a) >= kLongSoftLineWidth || aJoinedAsFlowed))
            return {JoinKind::Flowed, softBreakGlue(a, b)};
        if (column < kMinWrapColumn) return {};
        // a is full when b's first unit would not have fitted after it.
        const bool aEndsAscii = a.trailingBlankWidth == 0 && (a.flags & kLastLatin);
        const std::int64_t firstUnit =
            b.firstUnitWidth + ((b.flags & kFirstUnitIsWord) && aEndsAscii ? 1 : 0);
        const std::int64_t aWidth = screenWidth(a);
        if (aWidth + firstUnit <= column) return {};
        // A mailer that cuts at the column fills every line it breaks, up to
        // the column or one short of it before a wide character; a line
        // narrower than that ended where its author pressed Enter.
        if (characterCutting_ && aWidth < column - 1) return {};
        const std::uint8_t glue = widthGlue(a, b, aWidth >= column);
        // Strong evidence.
        if ((b.flags & kFirstClosing) || continuesRepeatedMark(a, b)) return {JoinKind::Strong, glue};
        if (b.depth < a.depth && c != nullptr && !(c->flags & kBlank) && c->depth > b.depth &&
            trimmedWidth(b) <= kMaxFragmentWidth && !(b.flags & kEndsSentence))
            return {JoinKind::Strong, glue};
        // A full line that ends in one space is a soft break even where the
        // letter holds too few of them to count as flowed: the space is the
        // sender's mailer's, not an end the author typed, so neither a
        // sentence's end nor the width of the rebuilt line keeps it apart.
        if (isSoft(a) && aWidth >= kLongSoftLineWidth && b.depth == a.depth) return {JoinKind::Flowed, glue};
        // A word wrapper moves a URL or a path down whole when it does not fit
        // after the colon that announces it ("下載：https://…"), leaving the
        // colon at the end of a line: there it ends no sentence.
        const bool announcesLongToken = (a.flags & kLastColon) && b.firstUnitWidth >= kLongTokenLength;
        // Plain joins.
        if ((a.flags & kEndsSentence) && !announcesLongToken) return {};
        if (trimmedWidth(a) + trimmedWidth(b) > kMaxRejoinedWidth) return {JoinKind::None, glue, true};
        // One hand wraps a paragraph: when its author broke the line before a
        // at about the column, the short line after a is the end of their
        // paragraph, not a mailer's tail.
        if (aWrappedByHand) return {};
        return {JoinKind::Width, glue};
    }

    // Joins what the pass undoes, compacting the array in place behind the
    // walk. Each unit left is finished as soon as the next one is kept: its
    // end read again if a join made it stale, and its evidence gathered for
    // the column of the next pass.
    void runPass(std::int64_t pass)
    {
        const std::int64_t column = evidence_.column(characterCutting_);
        ColumnEvidence next;
        const auto finish = [&](Unit &u, const Unit *following) {
            if (u.flags & kStale) rereadEnd(u, following);
            if (!(u.flags & kBlank) && u.depth > pass) next.add(u);
        };
        const std::size_t count = units_.size();
        if (count == 0) return;
        // Every boundary is decided on the units as they were before the
        // pass.
        Unit a = units_[0];
        bool aJoinedAsFlowed = (a.flags & kFlowedTail) != 0;
        bool aWrappedByHand = false;
        std::size_t kept = 1;
        for (std::size_t i = 1; i < count; ++i) {
            const Unit b = units_[i];
            const Unit *c = i + 1 < count ? &units_[i + 1] : nullptr;
            const Decision decision = decide(pass, column, a, b, c, aJoinedAsFlowed, aWrappedByHand);
            aWrappedByHand = decision.wrappedByHand;
            a = b;
            aJoinedAsFlowed = (b.flags & kFlowedTail) != 0;
            if (decision.kind == JoinKind::None) {
                finish(units_[kept - 1], &b);
                units_[kept++] = b;
                continue;
            }
            join(units_[kept - 1], b, decision);
            aJoinedAsFlowed = aJoinedAsFlowed || decision.kind == JoinKind::Flowed;
        }
        finish(units_[kept - 1], nullptr);
        units_.shrink(kept);
        evidence_ = next;
    }

    // After the passes: a line that starts with closing punctuation (or
    // repeats the "…" or "—" the line before ends with) continues it, whatever
    // the widths.
    void closingSweep()
    {
        const std::size_t count = units_.size();
        if (count < 2) return;
        Unit a = units_[0];
        std::size_t kept = 1;
        for (std::size_t i = 1; i < count; ++i) {
            const Unit b = units_[i];
            const bool joins = !((a.flags | b.flags) & kBlank) && b.depth <= a.depth &&
                               !(b.flags & kStartsBlock) && !endsBlock(a) &&
                               ((b.flags & kFirstClosing) || continuesRepeatedMark(a, b));
            const std::uint8_t glue = widthGlue(a, b, false);
            a = b;
            if (!joins) {
                units_[kept++] = b;
                continue;
            }
            join(units_[kept - 1], b, {JoinKind::Strong, glue});
        }
        units_.shrink(kept);
    }

    void join(Unit &into, const Unit &b, Decision decision)
    {
        const std::int64_t width = std::int64_t{into.width} -
                                   ((decision.glue & kGlueTrim) ? std::int64_t{into.trailingSpaces} : 0) +
                                   ((decision.glue & kGlueSpace) ? 1 : 0) + b.width;
        into.width = saturated<std::uint32_t>(width);
        // b is not blank, so the end of the joined text is b's end.
        into.trailingBlankWidth = b.trailingBlankWidth;
        into.trailingSpaces = b.trailingSpaces;
        into.closingTailWidth = b.closingTailWidth;
        const int pipes = std::min(2, pipeCount(into) + pipeCount(b));
        std::uint32_t flags =
            into.flags & ~(kTailFlags | kOnePipe | kTwoPipes | kSignatureSeparator | kFlowedTail);
        flags |= b.flags & (kTailFlags | kTable | kLongToken);
        // b's end facts are the joined text's, unless reading them went
        // back to b's start.
        if (b.flags & kEndNeedsMore) flags |= kStale;
        if (pipes == 1) flags |= kOnePipe;
        if (pipes == 2) flags |= kTwoPipes;
        if (decision.kind == JoinKind::Flowed) flags |= kFlowedTail;
        into.flags = flags | kRebuilt;
        glue_[static_cast<std::size_t>(b.firstLine)] = decision.glue;
        switch (decision.kind) {
        case JoinKind::Width:
            ++counts_.width;
            break;
        case JoinKind::Strong:
            ++counts_.strongEvidence;
            break;
        case JoinKind::Flowed:
            ++counts_.flowed;
            break;
        case JoinKind::None:
            break;
        }
    }

    static int pipeCount(const Unit &u) { return (u.flags & kTwoPipes) ? 2 : (u.flags & kOnePipe) ? 1 : 0; }

    // The end of a joined text may span its last join ("即可。" + "」" ends a
    // sentence, "寫" + "道：" a quote header): read it again. `following` is
    // the unit after u, or none when u is the last.
    void rereadEnd(Unit &u, const Unit *following) const
    {
        const std::int64_t lastLine = (following != nullptr ? following->firstLine : lineCount_) - 1;
        const std::size_t lastEnd =
            following != nullptr ? following->lineStart - kLineBreak.size() : contentEnd_;
        const std::size_t lastStart = lineStartBefore(text_, u.lineStart, lastEnd);
        readEnd(u, BackwardText(letter_, u.lineStart, u.firstLine, lastLine, lastStart, lastEnd));
        u.flags &= ~kStale;
    }

    // Writes the rebuilt letter once, from the input and the joins' glue,
    // over the input itself: every line's output is never longer than what
    // it was read from (a prefix and trailing blanks only go, a join puts at
    // most one space for a CR LF), so the writing never overtakes the
    // reading. A large letter is written in pieces on all cores, each over
    // its own stretch of the input, and the pieces are then moved together.
    SmartJoinResult build(std::string &letter)
    {
        SmartJoinResult result;
        result.joins = counts_;
        const std::size_t count = units_.size();
        result.firstInputLine.reserve(count);
        adviseHugePages(result.firstInputLine.data(), count * sizeof(std::int64_t));
        result.firstInputLine.resize(count);
        char *const out = letter.data();
        const std::size_t pieces = std::min(pieceCount_, count);
        std::vector<std::size_t> pieceEnd(pieces);
        const auto firstUnitOf = [&](std::size_t piece) { return count / pieces * piece; };
        runInParallel(pieces, [&](std::size_t k) {
            const std::size_t to = k + 1 < pieces ? firstUnitOf(k + 1) : count;
            pieceEnd[k] = buildUnits(firstUnitOf(k), to, out, result.firstInputLine.data());
        });
        // Piece k starts at its first unit's input line, right after the
        // CR LF that ends the line before, which is its separator.
        std::size_t written = pieces > 0 ? pieceEnd[0] : 0;
        for (std::size_t k = 1; k < pieces; ++k) {
            const std::size_t from = units_[firstUnitOf(k)].lineStart - kLineBreak.size();
            std::memmove(out + written, out + from, pieceEnd[k] - from);
            written += pieceEnd[k] - from;
        }
        if (finalLineBreak_) {
            out[written++] = '\r';
            out[written++] = '\n';
        }
        letter.resize(written);
        result.text = std::move(letter);
        return result;
    }

    // Writes units [from, to) over their own input, from the offset of the
    // first one's first line (where the letter's first unit starts at 0,
    // every other starts right after a CR LF, which stays as the separator).
    // Returns the end of what it wrote.
    std::size_t buildUnits(std::size_t from, std::size_t to, char *out, std::int64_t *firstInputLine) const
    {
        std::size_t written = units_[from].lineStart;
        std::size_t start = units_[from].lineStart;
        std::int64_t line = units_[from].firstLine;
        for (std::size_t i = from; i < to; ++i) {
            const Unit &u = units_[i];
            const std::int64_t end = i + 1 < units_.size() ? units_[i + 1].firstLine : lineCount_;
            firstInputLine[i] = u.firstLine;
            if (i > from) {
                out[written++] = '\r';
                out[written++] = '\n';
            }
            const std::size_t lineOutStart = written;
            std::size_t lastPieceStart = written;
            // Where the unit ends is known from the next one; only the lines
            // inside it are looked for.
            const std::size_t unitEnd =
                i + 1 < units_.size() ? units_[i + 1].lineStart - kLineBreak.size() : contentEnd_;
            for (; line < end; ++line) {
                const std::size_t lineEnd = line + 1 == end ? unitEnd : findLineBreak(text_, start);
                const std::size_t bodyBegin = letter_.bodyBegin(line, start, lineEnd);
                if (line > u.firstLine) {
                    const std::uint8_t glue = glue_[static_cast<std::size_t>(line)];
                    if (glue & kGlueTrim) {
                        while (written > lineOutStart && out[written - 1] == ' ')
                            --written;
                    }
                    if (glue & kGlueSpace) out[written++] = ' ';
                }
                lastPieceStart = written;
                std::memmove(out + written, text_.data() + bodyBegin, lineEnd - bodyBegin);
                written += lineEnd - bodyBegin;
                start = lineEnd + kLineBreak.size();
            }
            // The trailing blanks are the last line's own: bytes of an
            // ill-formed letter that only form a full-width space across a
            // join stay.
            written = withoutTrailingBlanks(out, lastPieceStart, written);
        }
        return written;
    }

    // The end of out[from, to) without its spaces, tabs and full-width
    // spaces.
    static std::size_t withoutTrailingBlanks(const char *out, std::size_t from, std::size_t to)
    {
        for (;;) {
            if (to > from && (out[to - 1] == ' ' || out[to - 1] == '\t')) {
                --to;
            } else if (to - from >= 3 && std::memcmp(out + to - 3, "\xE3\x80\x80", 3) == 0) {
                to -= 3;
            } else {
                return to;
            }
        }
    }

    std::string_view text_;
    QuoteMarker marker_;
    std::size_t pieceCount_;
    std::int64_t lineCount_ = 0;
    std::size_t contentEnd_ = 0; // end of the last line
    bool finalLineBreak_ = false;
    UnitArray units_;
    std::vector<std::uint8_t> glue_; // per input line: how it was glued on
    std::vector<std::uint8_t> prefixLength_;
    Letter letter_;
    bool characterCutting_ = false;
    bool flowed_ = false;
    ColumnEvidence evidence_; // for the next pass's column
    std::int64_t deepest_ = 0;
    SmartJoinCounts counts_;
};

} // namespace

SmartJoinResult smartJoin(std::string_view letter, std::string_view marker)
{
    std::string copy;
    copy.reserve(letter.size());
    adviseHugePages(copy.data(), copy.capacity());
    copy.assign(letter);
    return smartJoinInPlace(std::move(copy), marker);
}

SmartJoinResult smartJoinInPlace(std::string letter, std::string_view marker)
{
    const std::size_t pieces = chunkCountFor(letter.size());
    return SmartJoiner(letter, marker, pieces).run(letter);
}

SmartJoinResult smartJoinInPieces(std::string letter, std::string_view marker, std::size_t pieces)
{
    return SmartJoiner(letter, marker, pieces).run(letter);
}

} // namespace lintara
