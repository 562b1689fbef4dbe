#pragma once

#include "cleaning/smart_join_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// What smart joining keeps of each logical line it rebuilds, and the
// thresholds its rules share.
namespace lintara::smartjoin {

// A wrap column narrower than this is not believed: the short lines are the
// author's own (a poem, a note), so no width join is made.
inline constexpr std::int64_t kMinWrapColumn = 50;
// A rebuilt line is at most this wide; wider pairs are text the author
// wrapped by hand, or lines an earlier pass already rebuilt.
inline constexpr std::int64_t kMaxRejoinedWidth = 80;
// Quote levels whose re-wrap is undone, outermost first.
inline constexpr std::int64_t kMaxPasses = 3;
// The middle piece a re-wrapping mailer leaves between deeper quoted lines is
// at most this wide.
inline constexpr std::int64_t kMaxFragmentWidth = 20;
// The header word that ends an attribution and what goes before it (" 寫道：",
// " wrote:") is at most this wide.
inline constexpr std::int64_t kMaxHeaderWordWidth = 9;
// A run this long of printable ASCII without spaces (a URL, a path) sticks
// out past any wrap column, so it does not show where the column is.
inline constexpr std::int64_t kLongTokenLength = 30;
// A line that starts with a URL continues only a line that reached this
// near the column.
inline constexpr std::int64_t kUrlLineReach = 10;
// A format=flowed soft line this wide was broken by the sender's mailer; a
// letter with at least kMinLongSoftLines of them is flowed.
inline constexpr std::int64_t kLongSoftLineWidth = 50;
inline constexpr int kMinLongSoftLines = 2;

// How a joined line is glued onto the text before it.
enum Glue : std::uint8_t {
    kGlueDirect = 0,
    kGlueTrim = 1,  // the trailing spaces of the text before are dropped
    kGlueSpace = 2, // one space goes between
    // The line's leading spaces go: a wrapper copied its line's indentation
    // onto it.
    kGlueDropIndent = 4,
    // Not a join: the line has no unit of its own, as nothing can join it
    // (see kLinesBeforeAnUnjoinableLine); it comes out as it went in, less
    // its quote prefix.
    kGlueUnitless = 0x80,
};

// Facts of a unit, one bit each. 64 of them: there is room for the next
// rule's fact.
enum UnitFlag : std::uint64_t {
    // Facts of the first line's body: they never change, as a unit keeps its
    // first line.
    kStartsBlock = 1ull << 0,
    kFirstCjk = 1ull << 1,
    kFirstLatin = 1ull << 2,
    kFirstDigit = 1ull << 3,
    kFirstSpace = 1ull << 4,
    kFirstLatinPunctuation = 1ull << 5,
    kFirstClosing = 1ull << 6,
    kFirstEllipsis = 1ull << 7,
    kFirstDash = 1ull << 8,
    kFirstUnitIsWord = 1ull << 9,
    kLabelHead = 1ull << 10, // starts a block only as a label does ("時間：")
    kFirstLowercase = 1ull << 11,
    kStartsWithUrl = 1ull << 12, // "https://…", "www.…"
    kSignOff = 1ull << 13,       // a short closing line: "學生 小明 敬上", "Best regards"
    // Indented by two or more spaces, the text after them starts a block
    // too. (The other facts of the first character are those of the text
    // after such an indentation.)
    kBlockAfterIndent = 1ull << 14,
    // The first word is a URL's query, "name=value…": the rest of an
    // address that was broken after its "?".
    kStartsWithQuery = 1ull << 15,
    kFirstAlphanumeric = 1ull << 23, // an ASCII letter or digit
    kFirstIdeograph = 1ull << 44,
    // The first word holds a path's or an address's punctuation ("/ . - _ ?
    // = & % #") before its last character: "product-list-final.pdf".
    kFirstWordLikeAPath = 1ull << 47,
    // The first word closes a mail address whose "<" stands before it
    // ("…@example.com.tw>", "@example"): it holds ">" or "@", and no "<".
    kFirstWordEndsAnAddress = 1ull << 49,
    // The first word is a mail address in angle brackets, "<name@…".
    kFirstWordOpensAnAddress = 1ull << 51,
    // Facts of the whole text, combined at a join.
    kBlank = 1ull << 16,
    kTable = 1ull << 17,  // box drawing or a tab
    kGapOf3 = 1ull << 18, // a run of three spaces between words: a table only beside another
    kOnePipe = 1ull << 19,
    kTwoPipes = 1ull << 20,
    kLongToken = 1ull << 21,
    kSignatureSeparator = 1ull << 22,
    // Inside the text, a Latin letter or digit and an ideograph meet with
    // spaces between them ("用 Excel"), or touching ("PDF檔").
    kLatinSpacedFromIdeograph = 1ull << 45,
    kLatinTouchingIdeograph = 1ull << 46,
    // Facts of the text's end, read again after a pass that joined.
    kEndsSentence = 1ull << 24,
    kEndsQuoteHeader = 1ull << 25,
    kEndsUrl = 1ull << 26,   // inside a URL, or inside a mail address still open
    kEndsPlain = 1ull << 27, // in neither closing nor terminal punctuation nor a blank
    kLastCjk = 1ull << 28,   // these three: the last character before trailing spaces
    kLastLatin = 1ull << 29,
    kLastDigit = 1ull << 30,
    kLastEllipsis = 1ull << 31, // these: the last non-blank character
    kLastDash = 1ull << 32,
    kLastColon = 1ull << 33,
    // The last non-blank character ends a Latin sentence or clause (". , ;
    // ! ?"), which neither a name nor an address does.
    kLastLatinStop = 1ull << 34,
    // The text ends in an ideograph: where wrappers cut, and typists seldom
    // stop.
    kLastIdeograph = 1ull << 35,
    kLastComma = 1ull << 37,         // "，" or ","
    kEndsUrlQueryMark = 1ull << 38,  // a URL's "?" (not a sentence's end)
    kLastAlphanumeric = 1ull << 39,  // the last character is an ASCII letter or digit
    kLastSlashOrHyphen = 1ull << 48, // "/" or "-", where Unicode line breaking breaks a URL
    // The text ends inside "<…", an address's angle brackets still open.
    kEndsInsideAngleBrackets = 1ull << 50,
    // The text ends in one ideograph right after a Chinese stop or comma
    // ("。年", "，醫"): a clause just begun, where a mailer cuts and an
    // author who presses Enter does not.
    kLastClauseJustBegun = 1ull << 53,
    // Reading the end facts reached the text's start ("」" alone): joined
    // onto something, the text's end facts must be read again.
    kEndNeedsMore = 1ull << 36,
    // State of the rebuilding.
    kFlowedTail = 1ull << 40, // the last line was joined as a format=flowed soft break
    kStale = 1ull << 41,      // its end facts need reading again after this pass
    kRebuilt = 1ull << 42,    // a pass joined something onto it
    // The last join by width brought a short piece onto a full line: what a
    // re-wrap narrower than an earlier one leaves of that one's lines, so
    // the unit ends where the earlier wrap broke.
    kEndsInAShortPiece = 1ull << 57,
    // Lines without units of their own come right before it: nothing joins
    // across, and its neighbour before is none.
    kAfterUnitlessLines = 1ull << 43,
    // A join of it brought together what its record does not carry whole
    // (see joinKeepsTheRecordsFacts): read again as smart joining's own
    // output, the rebuilt line is read in full.
    kReadInFull = 1ull << 52,
};

inline constexpr std::uint64_t kTailFlags = kEndsSentence | kEndsQuoteHeader | kEndsUrl | kEndsPlain |
                                            kLastCjk | kLastLatin | kLastDigit | kLastEllipsis | kLastDash |
                                            kLastColon | kLastLatinStop | kLastIdeograph | kLastComma |
                                            kEndsUrlQueryMark | kLastAlphanumeric | kLastSlashOrHyphen |
                                            kEndsInsideAngleBrackets | kLastClauseJustBegun | kEndNeedsMore;

inline constexpr char32_t kEllipsis = U'…';
inline constexpr char32_t kDash = U'—';

// A logical line being rebuilt: input lines [firstLine, next unit's
// firstLine). Offsets, widths and flags only, 32 bytes a line, since a large
// letter holds millions. The small widths saturate; past their range every
// comparison they feed (against columns of 50 to 80) comes out the same or
// refuses the join, and none of them decides what text is kept.
struct Unit {
    std::uint64_t lineStart; // offset of the first input line
    std::uint64_t flags;
    std::uint32_t firstLine;     // a letter has fewer lines than kMaxLines
    std::uint32_t width;         // of the text, trailing blanks included
    std::uint8_t trailingSpaces; // ASCII spaces at the very end
    std::uint8_t prefixWidth;
    std::uint8_t trailingBlankWidth;
    std::uint8_t closingTailWidth;
    std::uint8_t leadingBlankWidth;
    std::uint8_t firstUnitWidth;
    // Quote depth; a line quoted kMaxDepth times or more never joins.
    std::uint8_t depth;
    // Leading ASCII spaces of the first line's body.
    std::uint8_t indent;
};
static_assert(sizeof(Unit) == 32);
// Trivial, so that the array of millions of them is not cleared before the
// parse fills it.
static_assert(std::is_trivially_default_constructible_v<Unit>);

inline constexpr std::int64_t kMaxDepth = std::numeric_limits<std::uint8_t>::max();
// Lines a letter may have: at 32 bytes a record, more would need 128 GB.
inline constexpr std::int64_t kMaxLines = std::numeric_limits<std::uint32_t>::max();

template <typename T> T saturated(std::int64_t value)
{
    return static_cast<T>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<T>::max()));
}

// The width the unit had on screen.
inline std::int64_t screenWidth(const Unit &u)
{
    return std::int64_t{u.prefixWidth} + u.width - u.trailingBlankWidth + (u.trailingBlankWidth > 0 ? 1 : 0);
}

inline std::int64_t trimmedWidth(const Unit &u)
{
    if (u.flags & kBlank) return 0;
    return std::max<std::int64_t>(0, std::int64_t{u.width} - u.leadingBlankWidth - u.trailingBlankWidth);
}

inline bool endsBlock(const Unit &u)
{
    return (u.flags & (kSignatureSeparator | kEndsQuoteHeader | kTable | kTwoPipes)) != 0;
}

// Soft: ends in exactly one space (format=flowed), is not blank and is not
// the signature separator "-- ".
inline bool isSoft(const Unit &u)
{
    return u.trailingSpaces == 1 && !(u.flags & (kBlank | kSignatureSeparator));
}

// A prefix length kept per line; longer prefixes are read again.
inline constexpr std::uint8_t kPrefixReadAgain = std::numeric_limits<std::uint8_t>::max();

// The letter the units point into, and what is kept per input line.
struct Letter {
    std::string_view text;
    const QuoteMarker *marker = nullptr;
    const std::uint8_t *glue = nullptr; // per input line: how it was joined on (Glue)
    // Per input line: the length of its quote prefix, as the parse found it.
    const std::uint8_t *prefixLength = nullptr;

    // Where the body of `line`, [lineStart, lineEnd), starts; without its
    // indentation where a join dropped it.
    std::size_t bodyBegin(std::int64_t line, std::size_t lineStart, std::size_t lineEnd) const
    {
        const std::uint8_t known = prefixLength[line];
        std::size_t begin =
            known != kPrefixReadAgain
                ? lineStart + known
                : lineStart + parseQuotePrefix(text.substr(lineStart, lineEnd - lineStart), *marker).length;
        if (glue[line] & kGlueDropIndent) {
            while (begin < lineEnd && text[begin] == ' ')
                ++begin;
        }
        return begin;
    }
};

} // namespace lintara::smartjoin
