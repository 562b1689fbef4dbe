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
// A format=flowed soft line this wide was broken by the sender's mailer; a
// letter with at least kMinLongSoftLines of them is flowed.
inline constexpr std::int64_t kLongSoftLineWidth = 50;
inline constexpr int kMinLongSoftLines = 2;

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
    // The last non-blank character ends a Latin sentence or clause (". , ;
    // ! ?"), which neither a name nor an address does.
    kLastLatinStop = 1u << 31,
};

inline constexpr std::uint32_t kTailFlags = kEndsSentence | kEndsQuoteHeader | kEndsUrl | kEndsPlain |
                                            kLastCjk | kLastLatin | kLastDigit | kLastEllipsis | kLastDash |
                                            kLastColon | kLastLatinStop | kEndNeedsMore;

inline constexpr char32_t kEllipsis = U'…';
inline constexpr char32_t kDash = U'—';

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

inline constexpr std::int64_t kMaxDepth = std::numeric_limits<std::uint8_t>::max();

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

    // Where the body of `line`, [lineStart, lineEnd), starts.
    std::size_t bodyBegin(std::int64_t line, std::size_t lineStart, std::size_t lineEnd) const
    {
        const std::uint8_t known = prefixLength[line];
        if (known != kPrefixReadAgain) return lineStart + known;
        return lineStart + parseQuotePrefix(text.substr(lineStart, lineEnd - lineStart), *marker).length;
    }
};

} // namespace lintara::smartjoin
