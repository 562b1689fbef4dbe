#pragma once

#include "cleaning/smart_join_unit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

// The rules that decide, at each line break of a quote level, whether the
// line after it continues the line before. Each rule is one function: it
// either decides the break (join, or keep apart) or leaves it to the rules
// after it.
namespace lintara::smartjoin {

// What reading the whole letter found.
struct LetterFacts {
    // A mailer cut the quoted lines at the column whatever stood there.
    bool characterCutting = false;
    // The letter is format=flowed: its soft breaks end in one space.
    bool flowed = false;
};

// What a pass knows of the quote level it undoes.
struct Level {
    std::int64_t pass = 1;
    // A pass over the units quoted this many times alone; 0: over every
    // unit the pass reaches.
    std::int64_t onlyDepth = 0;
    std::int64_t column = 0;
    // The wraps themselves show the column: at least two lines broken at it,
    // or one that shows its cut.
    bool evidence = false;
    // At least two.
    bool twoWitnesses = false;
    // Two of its witnesses are breaks inside lines typed too long to fit a
    // rebuilt line: the level's text was typed so.
    bool cutsLongLines = false;
    // One such witness at least.
    bool cutsALongLine = false;
    // Lines at the column are followed by lines one marker shallower often
    // enough that these are continuations written with a shorter prefix.
    bool shallowerContinuations = false;
    // Full quoted lines that go on mid-sentence are followed, twice or more
    // (or once, where the line shows its cut), by a line quoted only as
    // often as the wrapping mailer's own text (not at all, in the first
    // pass), after which the quote resumes: that mailer wrote its
    // continuations with no prefix.
    bool prefixlessContinuations = false;
    // The mailer cut Latin words wherever the column fell: every word that
    // goes on in lower case on the next line was cut exactly at the column.
    bool cutsWords = false;
    // A line that ends in a Latin word short of the column goes on in lower
    // case on the next line: someone broke there at a space, the line full
    // (a word wrap) or not (by hand).
    bool latinWrappedShort = false;
    bool latinBrokenByHand = false;
    // The same by hand, at depth d (bit d; 63 and deeper share bit 63).
    std::uint64_t latinBrokenByHandAt = 0;
    // Continuations that repeat their line's indentation, after a line that
    // ends in a cut: none, one, or two and more (then also after a comma).
    int copiedIndentations = 0;
};

enum class JoinKind : std::uint8_t { None, Width, Strong, Flowed };

struct Decision {
    JoinKind kind = JoinKind::None;
    std::uint8_t glue = kGlueDirect;
    // a was full, but a and b together are wider than any line a mailer
    // leaves: the author wrapped them by hand, at about the column.
    bool wrappedByHand = false;
};

// A line break between the units a and b, with their neighbours.
struct Boundary {
    const Unit *before; // the unit before a, or none
    const Unit &a;
    const Unit &b;
    const Unit *after; // the unit after b, or none
    // a's last line was joined as a format=flowed soft break.
    bool aJoinedAsFlowed = false;
    // The line before a was kept apart from it as wrapped by hand.
    bool aWrappedByHand = false;
    // a is inside a signature block (the separator "-- " or a line after it,
    // up to the next blank line).
    bool inSignature = false;
    // The units from `after` on, as they stand, where a sweep over them
    // knows them (empty otherwise): how a run of pieces ends.
    std::span<const Unit> following = {};
};

using Verdict = std::optional<Decision>;
inline constexpr Verdict kUndecided = std::nullopt;
inline Decision keepApart() { return {}; }

// A line with a gap of three spaces between words is a table row only next
// to another such line: alone it is a sentence with a wide gap.
inline bool isTableRow(const Unit &u, const Unit *neighbour, const Unit *otherNeighbour)
{
    if (u.flags & (kTable | kTwoPipes)) return true;
    if (!(u.flags & kGapOf3)) return false;
    return (neighbour != nullptr && (neighbour->flags & kGapOf3)) ||
           (otherNeighbour != nullptr && (otherNeighbour->flags & kGapOf3));
}

inline bool endsBlockHere(const Boundary &x) { return endsBlock(x.a) || isTableRow(x.a, x.before, &x.b); }

inline bool startsBlockHere(const Boundary &x)
{
    return (x.b.flags & kStartsBlock) || isTableRow(x.b, &x.a, x.after);
}

// b continues a when it starts with the same "…" or "—" that a ends with.
inline bool continuesRepeatedMark(const Unit &a, const Unit &b)
{
    return ((b.flags & kFirstEllipsis) && (a.flags & kLastEllipsis)) ||
           ((b.flags & kFirstDash) && (a.flags & kLastDash));
}

// A soft break: a's trailing spaces go; two CJK characters meet directly,
// anything else with one space.
inline std::uint8_t softBreakGlue(const Unit &a, const Unit &b)
{
    const bool direct = ((a.flags & kLastCjk) && (b.flags & kFirstCjk)) || (b.flags & kFirstSpace);
    return direct ? kGlueTrim : kGlueTrim | kGlueSpace;
}

// An address cut inside its angle brackets ("<chienhung.wu" +
// "@example.com.tw>"): no wrapper breaks there at a space, since an
// address holds none, so its pieces go together without one, whatever the
// letter shows of the mailer.
inline bool cutInsideAnAddress(const Unit &a, const Unit &b)
{
    return (a.flags & kEndsInsideAngleBrackets) && a.trailingBlankWidth == 0 &&
           (b.flags & kFirstWordEndsAnAddress) && !(b.flags & kFirstSpace);
}

// a ends in an ideograph and b starts with a Latin letter or digit, or the
// other way round. A mail address in angle brackets after a name counts as
// Latin: a word wrapper drops the space before it as before a word
// ("周佩君" + "<peichun@example.com.tw>").
inline bool latinMeetsIdeograph(const Unit &a, const Unit &b)
{
    if (a.trailingBlankWidth > 0 || (b.flags & kFirstSpace)) return false;
    if ((a.flags & kLastIdeograph) && (b.flags & (kFirstAlphanumeric | kFirstWordOpensAnAddress)))
        return true;
    return (a.flags & kLastAlphanumeric) && (b.flags & kFirstIdeograph);
}

// Inside a and b, Latin meets ideographs only without a space.
inline bool writesLatinAgainstIdeographs(const Unit &a, const Unit &b)
{
    const std::uint64_t both = a.flags | b.flags;
    return (both & kLatinTouchingIdeograph) && !(both & kLatinSpacedFromIdeograph);
}

// How a join by width or strong evidence is glued. `cutAtColumn`: a
// reached the column.
inline std::uint8_t widthGlue(const LetterFacts &letter, const Unit &a, const Unit &b, bool cutAtColumn)
{
    if (a.trailingSpaces > 0) return softBreakGlue(a, b);
    if (b.flags & kFirstSpace) return kGlueDirect;
    if ((a.flags & kLastLatin) && (b.flags & kFirstLatin) && !(b.flags & kFirstLatinPunctuation)) {
        // A URL cut at the column goes on without a space; so does a word a
        // mailer cut anywhere, and a number.
        const bool urlCut = (a.flags & kEndsUrl) && cutAtColumn;
        const bool cut = (cutAtColumn && letter.characterCutting) || urlCut || cutInsideAnAddress(a, b) ||
                         ((a.flags & kLastDigit) && (b.flags & kFirstDigit));
        return cut ? kGlueDirect : kGlueSpace;
    }
    // A mailer that breaks at spaces drops the one between a Latin word and
    // an ideograph; it goes back unless the two lines write Latin right
    // against ideographs, and never so apart.
    if (!letter.characterCutting && latinMeetsIdeograph(a, b) && !writesLatinAgainstIdeographs(a, b))
        return kGlueSpace;
    return kGlueDirect;
}

// How a continuation whose copied indentation goes is glued: as if it
// started where its text does. One space more than its line's indentation
// is the space a mailer cut before (see keepsACutSpaceAfterTheCopy).
inline std::uint8_t copiedIndentationGlue(const LetterFacts &letter, const Unit &a, Unit b, bool cutAtColumn)
{
    if (b.indent == a.indent + 1) return kGlueDropIndent | kGlueSpace;
    b.flags &= ~std::uint64_t{kFirstSpace};
    return widthGlue(letter, a, b, cutAtColumn) | kGlueDropIndent;
}

// b's first unit would not have fitted after a: the mailer had to break.
inline bool isFull(const Unit &a, const Unit &b, std::int64_t column)
{
    const bool aEndsAscii = a.trailingBlankWidth == 0 && (a.flags & kLastLatin);
    const std::int64_t firstUnit = b.firstUnitWidth + ((b.flags & kFirstUnitIsWord) && aEndsAscii ? 1 : 0);
    return screenWidth(a) + firstUnit > column;
}

// The mailer whose wrap pass p undoes quoted its text p - 1 times fewer than
// it stands now: a continuation it wrote without a prefix is quoted p - 1
// times, however deep the line it continues.
inline bool isPrefixlessDepth(const Level &level, const Unit &a, const Unit &b)
{
    return level.prefixlessContinuations && level.onlyDepth == 0 && a.depth >= level.pass &&
           b.depth + 1 == level.pass;
}

// Which units a pass may join: pass p undoes the wrap of text quoted at
// least p times. A continuation never goes deeper than its line, nor from a
// quote to the reply's own text, which cannot be told from an answer typed
// between the quoted lines, unless the level shows a wrapper that drops the
// prefix (see prefixDropsOnlyInATail).
inline bool depthsMayJoin(const Level &level, const Unit &a, const Unit &b)
{
    if (b.depth > a.depth) return false;
    if (isPrefixlessDepth(level, a, b)) return true;
    if (b.depth == 0 && a.depth > 0) return false;
    if (level.onlyDepth > 0) return a.depth == level.onlyDepth && b.depth == level.onlyDepth;
    if (level.pass >= 2 && a.depth < level.pass) return false;
    if (level.pass >= 2 && b.depth < level.pass)
        return level.shallowerContinuations && b.depth + 1 == a.depth;
    return true;
}

// --- Rules that hold whatever the column ----------------------------------

// Blank lines, the end of a block and the signature keep every break.
inline Verdict neverAcrossBlankOrBlockEnd(const Level &level, const Boundary &x)
{
    if ((x.a.flags | x.b.flags) & kBlank) return keepApart();
    if (x.inSignature) return keepApart();
    if (!depthsMayJoin(level, x.a, x.b)) return keepApart();
    if (endsBlockHere(x)) return keepApart();
    return kUndecided;
}

// b is one quote level or more shallower than a, and the line after b is
// back at a's depth: no author leaves a paragraph's last line so, a mailer
// that writes a continuation with a shorter prefix does.
inline bool quoteResumesAfterAStepDown(const Boundary &x)
{
    const Unit *c = x.after;
    return x.b.depth < x.a.depth && c != nullptr && !(c->flags & kBlank) && c->depth == x.a.depth;
}

// The tail of a quoted line that a wrapper wrote without the prefix (see
// Level::prefixlessContinuations). Whether b is one: a is full and goes on
// mid-sentence, and b either is followed by the deeper quote again (or a
// blank line, or nothing) or is full itself, so that the tail goes on. An
// answer typed between quoted lines most often follows a quoted sentence's
// end, and is kept apart here.
inline bool isPrefixlessTail(const Level &level, const Boundary &x)
{
    if (x.b.depth >= x.a.depth) return false;
    if (!isFull(x.a, x.b, level.column) || (x.a.flags & (kEndsSentence | kLastLatinStop))) return false;
    const Unit *after = x.after;
    return after == nullptr || (after->flags & kBlank) || after->depth > x.b.depth ||
           screenWidth(x.b) >= level.column - 1;
}

// A full quoted line that ends a sentence, where the level's wrapper writes
// its continuations with a shorter prefix (or none), goes on in a tail that
// begins the line's next sentence: shallower, not ended, with the quote back
// at the line's depth right after it. An answer typed between quoted lines
// is said whole; the head of a sentence that stops unfinished right where
// the quote resumes is the wrapper's.
inline bool startsTheNextSentenceInATail(const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    const bool shorterPrefix = (level.shallowerContinuations && b.depth >= 1 && b.depth + 1 == a.depth) ||
                               isPrefixlessDepth(level, a, b);
    return shorterPrefix && (a.flags & kEndsSentence) && !(b.flags & (kEndsSentence | kLastLatinStop)) &&
           quoteResumesAfterAStepDown(x) && isFull(a, b, level.column);
}

// Where only a wrapper that drops the prefix explains it, a quoted line
// goes on in one quoted less deeply only as such a tail: in the reply's own
// text, or, past the first pass, fewer markers than the one less that the
// level's continuations show.
inline Verdict prefixDropsOnlyInATail(const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    const bool oneMarkerFewer = level.shallowerContinuations && b.depth >= 1 && b.depth + 1 == a.depth;
    const bool onlyPrefixless =
        (b.depth == 0 && a.depth > 0) || (level.pass >= 2 && b.depth < level.pass && !oneMarkerFewer);
    if (onlyPrefixless && !isPrefixlessTail(level, x) && !startsTheNextSentenceInATail(level, x))
        return keepApart();
    return kUndecided;
}

// A long attribution ("On …, Name <mail> wrote:", "…<mail> 寫道：") is
// wrapped like any other line, most often right before its last word: a
// short line that ends the header continues a wide line that ends in the
// Latin of a name or an address (not at the end of a sentence, where the
// author's own text can stand right above their own short attribution).
// The header puts a space between that Latin and a Chinese header word.
inline Verdict attributionCutBeforeItsLastWord(const LetterFacts &letter, const Level &level,
                                               const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    if (!((b.flags & kEndsQuoteHeader) && trimmedWidth(b) <= kMaxFragmentWidth && (a.flags & kLastLatin) &&
          !(a.flags & kLastLatinStop) && screenWidth(a) >= kMinWrapColumn))
        return kUndecided;
    const bool spaceDropped = a.trailingSpaces == 0 && (b.flags & kFirstCjk);
    return Decision{JoinKind::Strong, spaceDropped ? std::uint8_t{kGlueSpace}
                                                   : widthGlue(letter, a, b, screenWidth(a) >= level.column)};
}

// Or the address moved down whole with the header word after it ("<mail>
// 寫道："): the line above ends in the name, and was full with the space the
// wrapper dropped before the address. (Not where the line above opened the
// address: that is a cut inside it.) Where the level's other lines are all
// short, its column is unknown, but no mailer wraps narrower than
// kMinWrapColumn: a header wider than that was one line.
inline Verdict attributionAddressMovedDown(const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    if (!cutInsideAnAddress(a, b) && (b.flags & kEndsQuoteHeader) && (b.flags & kFirstUnitIsWord) &&
        (b.flags & kFirstLatin) && trimmedWidth(b) <= b.firstUnitWidth + kMaxHeaderWordWidth &&
        !(a.flags & (kEndsSentence | kLastLatinStop)) && a.trailingBlankWidth == 0 &&
        screenWidth(a) + 1 + b.firstUnitWidth > std::max(level.column, kMinWrapColumn))
        return Decision{JoinKind::Strong, kGlueSpace};
    return kUndecided;
}

// An attribution broken before its address, or inside it, by a wrapper
// that wrote the tail with a shorter prefix, or none: "<mail> wrote:" one
// level up, with the quote it introduces right after it, deeper. No answer
// typed between quoted lines looks like that, so it continues the line
// above whatever the level shows of the wrapper's other continuations, and
// however wide the line above is (the header was wrapped when it was
// quoted less deeply).
inline Verdict attributionTailLostItsPrefix(const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    const Unit *c = x.after;
    if (!(b.flags & kEndsQuoteHeader)) return kUndecided;
    if (b.depth >= a.depth || c == nullptr || c->depth <= b.depth || x.inSignature ||
        ((a.flags | b.flags | c->flags) & kBlank))
        return kUndecided;
    if ((a.flags & (kEndsSentence | kLastLatinStop)) || endsBlock(a) ||
        trimmedWidth(b) > b.firstUnitWidth + kMaxHeaderWordWidth)
        return kUndecided;
    if (cutInsideAnAddress(a, b)) return Decision{JoinKind::Strong, kGlueDirect};
    if ((b.flags & kFirstWordOpensAnAddress) && a.trailingBlankWidth == 0)
        return Decision{JoinKind::Strong, kGlueSpace};
    return kUndecided;
}

// A flowed mailer breaks only where it may add its space: before a run it
// cannot break (a URL glued to the character before it, "載：https://…") it
// ends the line, however short, and the run sticks out past the column.
// What follows continues that soft line even where it reads like a label.
inline Verdict flowedBreakBeforeAnUnsplittableRun(const LetterFacts &letter, const Level &level,
                                                  const Boundary &x)
{
    if (letter.flowed && isSoft(x.a) && x.b.depth == x.a.depth && (x.b.flags & kLongToken) &&
        level.column >= kMinWrapColumn && screenWidth(x.b) > level.column)
        return Decision{JoinKind::Flowed, softBreakGlue(x.a, x.b)};
    return kUndecided;
}

// A line ends in a cut where a typist seldom stops: in an ideograph, or in
// a Latin word whose sentence goes on in lower case on the next line.
inline bool endsInACut(const Unit &a, const Unit &b)
{
    if (a.flags & kLastIdeograph) return true;
    return (a.flags & kLastLatin) && !(a.flags & (kLastLatinStop | kLastDigit)) &&
           (b.flags & kFirstLowercase);
}

// a ends in a Latin word or number with no stop after it: its clause goes
// on, wherever the next line starts.
inline bool endsInsideALatinClause(const Unit &a)
{
    return (a.flags & kLastLatin) && !(a.flags & kLastLatinStop) && a.trailingBlankWidth == 0;
}

// A mailer that cuts wherever the column falls leaves the space it cut
// before at the start of the next line, after the indentation it copied:
// one space more than the line above has, under a line that reached the
// column. Authors indent by even steps.
inline bool keepsACutSpaceAfterTheCopy(const Level &level, const Unit &a, const Unit &b)
{
    return level.copiedIndentations > 0 && a.indent >= 2 && b.indent == a.indent + 1 && b.depth == a.depth &&
           !(b.flags & kBlockAfterIndent) && a.trailingBlankWidth == 0 && screenWidth(a) >= level.column - 1;
}

// Some wrappers repeat a line's indentation on its continuation. Once a
// level shows that after a line that ends in a cut, a line indented as the
// line before it is read without that indentation, and so starts no block,
// after an ideograph; after a Latin word whose sentence goes on in the next
// line's Latin too, where the line reached the column or two other breaks
// witness it (an author who indents every line of a paragraph breaks
// between two words as often as not, short of the column that one break
// alone shows). Where it shows it twice, also after a comma, or a Latin
// word with no stop after it whatever follows. Such a wrapper copies the
// indentation onto every continuation, so a word wrap shows no cut: the
// next line may well start with a capital ("end of" + "March"). A mailer
// that cuts anywhere may leave one space more (keepsACutSpaceAfterTheCopy).
inline bool readsWithoutCopiedIndentation(const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    if (keepsACutSpaceAfterTheCopy(level, a, b)) return true;
    if (b.indent < 2 || b.indent != a.indent || b.depth != a.depth || (b.flags & kBlockAfterIndent))
        return false;
    // No author starts a line of their own with closing punctuation, nor
    // with the "…" or "—" the line above ends in: such a line is the copy's
    // own evidence.
    if ((b.flags & kFirstClosing) || continuesRepeatedMark(a, b)) return true;
    if (level.copiedIndentations == 0) return false;
    if (a.flags & kLastIdeograph) return true;
    const bool wordGoesOn = endsInACut(a, b) || (endsInsideALatinClause(a) && (b.flags & kFirstLatin));
    if (wordGoesOn && (level.twoWitnesses || screenWidth(a) >= level.column - 1)) return true;
    return level.copiedIndentations >= 2 &&
           (endsInACut(a, b) || (a.flags & kLastComma) || endsInsideALatinClause(a));
}

// A line that starts a block stays on its own. But a wrapper that breaks
// between any two Chinese characters can leave a few characters and a colon
// at the start of a line ("備的東西有：") that read like a label: after a
// line that ends inside a phrase, with no punctuation, it is the rest of
// that phrase.
inline Verdict blockStartStaysApart(const Level &level, const Boundary &x)
{
    if (!startsBlockHere(x) || readsWithoutCopiedIndentation(level, x)) return kUndecided;
    const bool endsInsidePhrase =
        (x.a.flags & kLastCjk) && x.a.closingTailWidth == 0 && !(x.a.flags & kEndsSentence);
    if ((x.b.flags & kLabelHead) && endsInsidePhrase && !isTableRow(x.b, &x.a, x.after)) return kUndecided;
    return keepApart();
}

// Format=flowed soft breaks join whatever the widths, after a long soft
// line or one this rule joined (so a stray "謝謝 " never glues the
// signature on).
inline Verdict flowedSoftBreak(const LetterFacts &letter, const Boundary &x)
{
    if (letter.flowed && isSoft(x.a) && x.b.depth == x.a.depth &&
        (screenWidth(x.a) >= kLongSoftLineWidth || x.aJoinedAsFlowed))
        return Decision{JoinKind::Flowed, softBreakGlue(x.a, x.b)};
    return kUndecided;
}

// --- Rules at the level's column -------------------------------------------

// A line that starts with closing punctuation, or that repeats the "…" or
// "—" a full line ends with, always continues it.
inline Verdict closingPunctuationContinues(const Decision &join, const Boundary &x)
{
    if ((x.b.flags & kFirstClosing) || continuesRepeatedMark(x.a, x.b)) return join;
    return kUndecided;
}

// The middle piece a re-wrapping mailer leaves between deeper quoted lines:
// short, one level up, and between two lines that go on. After a line
// that ends a sentence it is an answer typed between the quoted lines,
// unless it ends in "，": an answer is said whole, but such a piece is the
// head of the next sentence, which goes on in the deeper line after it.
inline Verdict middlePieceBetweenDeeperLines(const Decision &join, const Boundary &x)
{
    const Unit &b = x.b;
    const bool headOfASentence = (b.flags & kLastComma) && (b.flags & kLastCjk);
    if (b.depth < x.a.depth && x.after != nullptr && !(x.after->flags & kBlank) && x.after->depth > b.depth &&
        trimmedWidth(b) <= kMaxFragmentWidth && !(b.flags & kEndsSentence) &&
        (!(x.a.flags & kEndsSentence) || headOfASentence))
        return join;
    return kUndecided;
}

// A full line that ends in one space is a soft break even where the letter
// holds too few of them to count as flowed: the space is the sender's
// mailer's, not an end the author typed, so neither a sentence's end nor
// the width of the rebuilt line keeps it apart.
inline Verdict fullSoftLineContinues(const Boundary &x, std::uint8_t glue)
{
    if (isSoft(x.a) && screenWidth(x.a) >= kLongSoftLineWidth && x.b.depth == x.a.depth)
        return Decision{JoinKind::Flowed, glue};
    return kUndecided;
}

// A URL broken after its query mark goes on in the query ("…/event?" +
// "id=7f3a…"), without a space, however short the line: the query did not
// fit after it.
inline Verdict queryGoesOnAfterItsMark(const Boundary &x)
{
    if ((x.a.flags & kEndsUrlQueryMark) && (x.b.flags & kStartsWithQuery) && x.a.trailingBlankWidth == 0)
        return Decision{JoinKind::Strong, kGlueDirect};
    return kUndecided;
}

// Unicode line breaking breaks a URL after "/" or "-", short of the column,
// where the rest of it would not fit: a URL that ends so goes on, without a
// space, in the path that starts the next line ("…/catalog/" +
// "product-list-final.pdf"). A plain word there starts the author's own
// line.
inline Verdict urlBrokenAfterASlashOrHyphen(const Boundary &x)
{
    if ((x.a.flags & kEndsUrl) && (x.a.flags & kLastSlashOrHyphen) && x.a.trailingBlankWidth == 0 &&
        (x.b.flags & kFirstWordLikeAPath) && !(x.b.flags & kFirstSpace))
        return Decision{JoinKind::Strong, kGlueDirect};
    return kUndecided;
}

// A URL's end takes the next line only when the mailer cut the URL at the
// column; a line that starts with a URL continues only a line that reached
// near the column, since a URL is most often put on a line of its own.
inline Verdict urlsAreCutOnlyAtTheColumn(const Level &level, const Boundary &x)
{
    const std::int64_t aWidth = screenWidth(x.a);
    if ((x.a.flags & kEndsUrl) && aWidth < level.column - 1) return keepApart();
    if ((x.b.flags & kStartsWithUrl) && aWidth < level.column - kUrlLineReach) return keepApart();
    return kUndecided;
}

// See startsTheNextSentenceInATail: such a tail continues its line.
inline Verdict nextSentenceInATailContinues(const Decision &join, const Level &level, const Boundary &x)
{
    if (startsTheNextSentenceInATail(level, x)) return join;
    return kUndecided;
}

// A sentence's end is the author's break, unless its colon announces a URL
// or path that did not fit after it ("下載：https://…"), or the line reached
// a well-witnessed column of a mailer that cuts at the column whatever
// stands there. A mailer that wraps at words or phrases leaves a line that
// ends its sentence at the column about as often as its author does.
inline Verdict sentenceEndKeepsItsBreak(const LetterFacts &letter, const Level &level, const Boundary &x)
{
    if (!(x.a.flags & kEndsSentence)) return kUndecided;
    const bool announcesLongToken = (x.a.flags & kLastColon) && x.b.firstUnitWidth >= kLongTokenLength;
    if (announcesLongToken) return kUndecided;
    if (letter.characterCutting && level.twoWitnesses && screenWidth(x.a) >= level.column - 1 &&
        !(x.a.flags & kLastColon))
        return kUndecided;
    return keepApart();
}

// A break inside a Latin word, by its look: a full line ends in a letter
// and the next goes on in lower case. The next line may be quoted less
// deeply: a mailer that writes its continuations with a shorter prefix (or
// none) cuts words just the same, and the pass asks only about depths that
// may join (depthsMayJoin).
inline bool looksLikeACutWord(const Boundary &x)
{
    return (x.a.flags & kLastLatin) && !(x.a.flags & (kLastLatinStop | kLastDigit)) &&
           x.a.trailingSpaces == 0 && (x.b.flags & kFirstLowercase) && !((x.a.flags | x.b.flags) & kBlank);
}

// Whether a and b together fit the widest line smart joining rebuilds
// (kMaxRejoinedWidth): wider, they are most often text its author wrapped
// by hand, or a line an earlier pass already rebuilt.
inline bool fitsARebuiltLine(const Boundary &x)
{
    return trimmedWidth(x.a) + trimmedWidth(x.b) <= kMaxRejoinedWidth;
}

// A text wrapped twice, first at a wider column, then at a narrower one:
// the narrower wrap leaves the wider one's line as a full line and a short
// tail, and where the full line happens to end a sentence, that tail starts
// the next one, with the paragraph going on, wider, right after it: a
// clause that ends in "，", or Latin words whose sentence goes on in lower
// case. An author does not stop a line after so short a start of a
// sentence to go on in a long one (a poem's lines, short one after
// another, are left alone): the tail goes back onto its line, and the
// wider column's pass then joins the rest.
inline Verdict sentenceStartLeftUnderAFullSentence(const Decision &join, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    const Unit *c = x.after;
    if (!(a.flags & kEndsSentence) || b.depth != a.depth || c == nullptr || (c->flags & kBlank) ||
        c->depth != b.depth || trimmedWidth(b) > kMaxFragmentWidth || trimmedWidth(*c) <= kMaxFragmentWidth)
        return kUndecided;
    const bool clause = (b.flags & kLastComma) && (b.flags & kLastCjk);
    const bool latinGoesOn = (b.flags & kLastAlphanumeric) && !(b.flags & kLastDigit) &&
                             b.trailingBlankWidth == 0 && (c->flags & kFirstLowercase) &&
                             !(c->flags & kStartsWithUrl);
    if ((clause || latinGoesOn) && fitsARebuiltLine(x)) return join;
    return kUndecided;
}

// A line that reached the column (no further than punctuation may hang
// past it) and ends in an ideograph, where a mailer cuts.
inline bool endsAtTheColumnInAnIdeograph(const Level &level, const Unit &u)
{
    const std::int64_t width = screenWidth(u);
    return width >= level.column - 1 && width <= level.column + 2 && (u.flags & kLastIdeograph) &&
           u.trailingBlankWidth == 0;
}

// The same, ending in "，": a mailer's piece only beside one of its cuts,
// as an author's line ends so too.
inline bool endsAtTheColumnInAComma(const Level &level, const Unit &u)
{
    const std::int64_t width = screenWidth(u);
    return width >= level.column - 1 && width <= level.column + 2 && (u.flags & kLastComma) &&
           (u.flags & kLastCjk) && u.trailingBlankWidth == 0;
}

// a ends in an ideograph where a mailer cut it: at the column, or short of
// it where b's first character (with the punctuation kinsoku keeps with
// it, "出。") did not fit.
inline bool cutBeforeB(const Level &level, const Unit &a, const Unit &b)
{
    if (endsAtTheColumnInAnIdeograph(level, a)) return true;
    return (a.flags & kLastIdeograph) && a.trailingBlankWidth == 0 && screenWidth(a) < level.column &&
           isFull(a, b, level.column);
}

// What longLineCutAtTheColumn asks of a and b alone, over the width cap.
inline bool mayBeALongLineCut(const Level &level, const Unit &a, const Unit &b)
{
    return trimmedWidth(a) + trimmedWidth(b) > kMaxRejoinedWidth &&
           (cutBeforeB(level, a, b) || endsAtTheColumnInAComma(level, a)) && (b.flags & kFirstCjk) &&
           b.depth == a.depth;
}

// A break a mailer made inside a paragraph typed as one line: the line
// reached the column (cutBeforeB) and the break falls between two Chinese
// characters, after an ideograph, where an author seldom presses Enter.
// Such a break is undone whatever the width it makes, so that a paragraph
// wider than any rebuilt line may be comes back whole.
inline bool longLineCutAtTheColumn(const Level &level, const Boundary &x)
{
    if (!(x.b.flags & kFirstCjk) || x.b.depth != x.a.depth) return false;
    const bool cut = cutBeforeB(level, x.a, x.b);
    if (!cut && !endsAtTheColumnInAComma(level, x.a)) return false;
    // A line typed without its full stop may end at the column by chance:
    // the pieces before and after it at the column show the mailer's cuts.
    // Beside a cut, a piece that ends in "，" at the column is one too; a
    // break after "，" itself, where an author's line ends too, needs cuts
    // on both sides.
    const auto piece = [&](const Unit &u, const Unit *next) {
        if (cut && endsAtTheColumnInAComma(level, u)) return true;
        if (endsAtTheColumnInAnIdeograph(level, u)) return true;
        return next != nullptr && !(next->flags & kBlank) && next->depth == u.depth &&
               cutBeforeB(level, u, *next);
    };
    const Unit *before = x.before;
    const bool pieceBefore = before != nullptr && !(before->flags & kBlank) && before->depth == x.a.depth &&
                             (x.a.flags & kFirstCjk) && piece(*before, &x.a);
    const bool pieceAfter = piece(x.b, x.after);
    if (!cut) return pieceBefore && pieceAfter;
    // Where the level's lines were typed so, a long line may come in two
    // pieces; and a piece that ends one character into a new clause
    // ("。年") is a cut wherever it stands.
    return pieceBefore || pieceAfter || level.cutsLongLines || (x.a.flags & kLastClauseJustBegun);
}

// b is the last line of its paragraph: a blank line, a line of another
// depth or the letter's end follows.
inline bool endsItsParagraph(const Boundary &x)
{
    const Unit *c = x.after;
    return c == nullptr || (c->flags & kBlank) || c->depth != x.b.depth;
}

// A mailer that cuts at the column whatever stands there (`cutting`) fills
// each piece of a Latin line typed too long to exactly the column, as a
// Latin character is one column wide, and cuts inside words: the next piece
// goes on in the word, in lower case or with the punctuation after it; or
// the cut fell on a space, which stays at the end of the piece or starts
// the next with one space. An author breaks a line at a space and starts
// the next with a word, and never splits "Tu" from "esday". Such a break
// is undone whatever the width it makes.
//
// An author's own line may still end at the column by chance, before a
// word in lower case. Where the level shows someone's break between Latin
// words short of the column, its lines were typed (or wrapped) at words,
// and one at the column is as likely theirs. Elsewhere the line's other
// pieces tell: the piece before a is at the column too, or a starts its
// line (after a sentence's end, a blank line or another depth); and b is at
// the column, or ends the line (its sentence or its paragraph). A line a
// pass rebuilt is no mailer's piece.
inline bool latinLongLineCutAtTheColumn(bool cutting, const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    if (!cutting || level.latinWrappedShort || level.latinBrokenByHand || b.depth != a.depth ||
        screenWidth(a) != level.column || (a.flags & kRebuilt))
        return false;
    bool cut = false;
    if (a.trailingBlankWidth > 0)
        cut = a.trailingSpaces == 1 && a.trailingBlankWidth == 1 && (a.flags & kLastLatin) &&
              (b.flags & kFirstLatin);
    else if ((a.flags & kLastLatin) && !(a.flags & kLastDigit))
        cut = (b.flags & kFirstSpace) ? b.indent == 1
                                      : (b.flags & (kFirstLowercase | kFirstLatinPunctuation)) != 0;
    if (!cut) return false;
    const Unit *before = x.before;
    const bool startsItsLine = before == nullptr ||
                               (before->flags & (kBlank | kEndsSentence | kLastLatinStop)) ||
                               before->depth != a.depth || screenWidth(*before) == level.column;
    return startsItsLine &&
           (screenWidth(b) == level.column || (b.flags & kEndsSentence) || endsItsParagraph(x));
}

// Whether a mailer cut the level's Latin words wherever its column fell:
// the letter shows such a mailer, or the level's words end cut at the
// column (Level::cutsWords). Not on the latter alone where the level shows a
// wrapper that copies a line's indentation onto the next and a single break
// witnesses the column: that break is most often the copy's, and three of
// a word wrapper's lines may end at the column before a word in lower case
// by chance in so short a letter. Read as cuts, its lines would lose the
// spaces between their words, and its author's own lines, wrapped by hand
// at about that width, would be glued into one
// (latinLongLineCutAtTheColumn).
inline bool cutsLatinWordsAnywhere(const LetterFacts &letter, const Level &level)
{
    return letter.characterCutting ||
           (level.cutsWords && (level.twoWitnesses || level.copiedIndentations == 0));
}

// A mailer that wraps at words leaves each piece of a Latin line typed too
// long where the next word would not have fitted, the last piece short.
// An author who wraps by hand at about the column leaves the same shape,
// so the level must show that its text was typed in long lines: a Chinese
// line typed too long that was cut at this column (Level::cutsALongLine;
// whoever types Chinese so types English so too), and no Latin line broken
// short of the column before a word in lower case, as only a hand does, at
// a's depth (a deeper one quotes another author).
// The pieces around the break are full too, or start or end the line. A
// URL, which no one types inside a sentence's words, is never such a piece.
inline bool latinLongLineWrappedAtTheColumn(bool cutting, const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    if (cutting || !level.cutsALongLine ||
        ((level.latinBrokenByHandAt >> std::min<std::int64_t>(a.depth, 63)) & 1) || b.depth != a.depth ||
        (a.flags & kRebuilt))
        return false;
    if (!(a.flags & kLastLatin) || a.trailingBlankWidth > 0 ||
        (a.flags & (kEndsSentence | kLongToken | kEndsUrl)))
        return false;
    if (!(b.flags & kFirstLatin) || !(b.flags & kFirstUnitIsWord) ||
        (b.flags & (kFirstSpace | kStartsWithUrl)))
        return false;
    if (!isFull(a, b, level.column)) return false;
    const Unit *before = x.before;
    const bool startsItsLine = before == nullptr || (before->flags & (kBlank | kEndsSentence)) ||
                               before->depth != a.depth || isFull(*before, a, level.column);
    return startsItsLine &&
           ((b.flags & kEndsSentence) || endsItsParagraph(x) || isFull(b, *x.after, level.column));
}

// Whether the break is a mailer's cut of a line typed longer than a rebuilt
// line may be, Chinese or English: the width cap keeps no such break, and it
// shows no hand at work.
inline bool cutOfALineTypedLong(bool cutting, const Level &level, const Boundary &x)
{
    return (level.twoWitnesses && longLineCutAtTheColumn(level, x)) ||
           latinLongLineCutAtTheColumn(cutting, level, x) ||
           latinLongLineWrappedAtTheColumn(cutting, level, x);
}

// How far ahead of a break longLineEndsInSight looks for the last piece of
// its line: a paragraph typed as one line comes in a few pieces, and a
// bound keeps a letter of a million full lines from being read again for
// each of them.
inline constexpr std::size_t kLongLinePiecesAhead = 16;

// Whether the line typed too long that a and b are pieces of ends in b or
// in a piece after it at the column, in a piece short of the column: the
// pieces of a long line end so, where lines that all reach one column may
// have been typed so (a reading of smart joining's own output sees
// nothing else).
inline bool longLineEndsInSight(const Level &level, const Boundary &x)
{
    const auto endsShort = [&](const Unit &u) { return screenWidth(u) < level.column - 1; };
    if (endsShort(x.b)) return true;
    const Unit *after = x.after;
    if (after == nullptr || (after->flags & kBlank) || after->depth != x.b.depth) return false;
    if (endsShort(*after)) return true;
    // Further on, while the pieces go on at the column.
    for (std::size_t i = 1; i < x.following.size() && i <= kLongLinePiecesAhead; ++i) {
        const Unit &u = x.following[i];
        if ((u.flags & (kBlank | kAfterUnitlessLines)) || u.depth != x.b.depth) return false;
        if (endsShort(u)) return true;
    }
    return false;
}

// The evidence that a break was a mailer's at this column, before any rule
// of what a or b end or start with: the boundary counts as a witness of the
// column.
inline bool witnessesTheColumn(const LetterFacts &letter, const Level &level, const Boundary &x)
{
    // Most lines are not full: that is asked first, as every line is.
    if (((x.a.flags | x.b.flags) & kBlank) || !isFull(x.a, x.b, level.column)) return false;
    if (neverAcrossBlankOrBlockEnd(level, x) || blockStartStaysApart(level, x)) return false;
    if (letter.characterCutting && screenWidth(x.a) < level.column - 1) return false;
    // A full line that ends in one space was broken by a mailer that marks
    // its soft breaks so, whatever it ends with.
    if (isSoft(x.a) && screenWidth(x.a) >= kLongSoftLineWidth && x.b.depth == x.a.depth) return true;
    if (x.a.flags & kEndsSentence) return false;
    if ((x.a.flags & kEndsUrl) && screenWidth(x.a) < level.column - 1) return false;
    return fitsARebuiltLine(x) || (longLineCutAtTheColumn(level, x) && longLineEndsInSight(level, x));
}

// A column that only the lines no pass rebuilt show (the widest lines were
// all rebuilt, by a pass that undid another level's wraps) is believed on
// witnesses that break inside a phrase: a line that ends in an ideograph,
// where typists seldom stop. An author's own lines, wrapped by hand at about
// that width, end at a word or a clause as often as not.
inline bool witnessCutsAPhrase(const LetterFacts &letter, const Level &level, const Boundary &x)
{
    return (x.a.flags & kLastIdeograph) && witnessesTheColumn(letter, level, x);
}

// b ends the sentence a goes on with, one level up or more, and the quote
// is back at a's depth right after it: the tail of a quoted line that a
// wrapper wrote with a shorter prefix. The quoted paragraph goes on past
// it, so it is no paragraph's last line, as the line after it would make
// it look. (A tail that stops short of a sentence's end there is as often
// a line its author broke by hand, whose paragraph may well end in it.)
inline bool endsTheSentenceInATail(const Boundary &x)
{
    return (x.b.flags & kEndsSentence) && quoteResumesAfterAStepDown(x);
}

// Whether b ends a sentence, or is the last line of its paragraph, after a
// line that does not end inside a word (after an ideograph, where typists
// seldom stop) nor inside a URL: where an author's short last line stands.
// An ideograph before a Latin word or a number is no such end where the
// text spaces Latin from ideographs: the author typed a space there.
// A short line that ends no sentence and has more of the paragraph after it
// is a mailer's tail.
inline bool takesAParagraphsLastLine(const Boundary &x)
{
    const bool cut = (x.a.flags & kLastIdeograph) &&
                     (!(x.b.flags & kFirstAlphanumeric) || writesLatinAgainstIdeographs(x.a, x.b));
    if (cut || (x.a.flags & kEndsUrl) || endsTheSentenceInATail(x)) return false;
    return (x.b.flags & kEndsSentence) || endsItsParagraph(x);
}

// An author who wraps their paragraphs by hand (a break above, at a's
// depth, was full but too wide together for a mailer's line) ends each in
// a short line of their own: where a pass has seen such a break, a width
// join that would take a paragraph's last line (takesAParagraphsLastLine)
// is refused, even where the line before it looks full.
//
// So is one onto a line an earlier pass rebuilt: that is most often a whole
// typed line again, as wide as its author made it, which happens to be full
// at the column this pass measured; the short line after it that ends the
// paragraph is the author's own. Not where the mailer cut at the column
// whatever stood there: its pieces, rebuilt, still end at its column.
inline bool rebuiltLineKeepsItsParagraphEnd(const LetterFacts &letter, const Unit &a)
{
    return !letter.characterCutting && (a.flags & kRebuilt);
}

// A break an author made by hand inside a paragraph: the line goes on
// mid-sentence though the next line's start would have fitted after it. It
// is no mailer's tail (the line before it was not full), and at least half
// as wide as the column, unlike a greeting ("Hi all,") above the text.
inline bool showsAHandBreak(const Level &level, const Boundary &x)
{
    const Unit &a = x.a;
    const Unit &b = x.b;
    if (((a.flags | b.flags) & kBlank) || a.depth != b.depth || (a.flags & kEndsSentence)) return false;
    if (2 * screenWidth(a) < level.column || isFull(a, b, level.column)) return false;
    if (startsBlockHere(x) || endsBlockHere(x)) return false;
    const Unit *before = x.before;
    return before == nullptr || (before->flags & kBlank) || before->depth != a.depth ||
           !isFull(*before, a, level.column);
}

// What the breaks of a paragraph (its lines at one depth between blank
// lines) show of how it was wrapped, read ahead before its first break is
// decided: a width join may take the paragraph's last line only as the
// paragraph as a whole allows.
struct ParagraphFacts {
    // Its author broke one of its lines by hand (showsAHandBreak).
    bool brokenByHand = false;
    // One of its lines is full and ends in a cut (endsInACut): a mailer
    // wrapped it.
    bool cut = false;
};

inline void readParagraphBreak(ParagraphFacts &paragraph, const Level &level, const Boundary &x)
{
    paragraph.brokenByHand = paragraph.brokenByHand || showsAHandBreak(level, x);
    paragraph.cut = paragraph.cut || (endsInACut(x.a, x.b) && isFull(x.a, x.b, level.column));
}

// An author who breaks a line of a paragraph by hand, short of the column,
// wrapped the whole paragraph so: its short last line is theirs, even where
// the line above it happens to be full at the column (their own width is
// about the mailer's).
inline bool handWrappedParagraphKeepsItsEnd(const ParagraphFacts &paragraph, const Boundary &x)
{
    return paragraph.brokenByHand && takesAParagraphsLastLine(x);
}

// An author who fills their lines breaks one only where the next word does
// not fit: a line they ended in a Latin word short of the sentence's end,
// before a Latin word, shows that their width is less than the line's with
// that word after it. Returns that limit, or kNoFillLimit where the break
// says nothing of it (a greeting, a block, the end of a sentence, where
// authors break whatever the width).
inline constexpr std::int64_t kNoFillLimit = std::numeric_limits<std::int64_t>::max();

inline std::int64_t fillLimitShownBy(const Level &level, const Unit &line, const Boundary &x)
{
    const Unit &b = x.b;
    const bool latinWordEnds = (line.flags & kLastLatin) && line.trailingBlankWidth == 0 &&
                               !(line.flags & (kLastLatinStop | kEndsSentence));
    if (!latinWordEnds || !(b.flags & kFirstUnitIsWord) || !(b.flags & kFirstLatin)) return kNoFillLimit;
    // A URL or a path stands on a line of its own whatever the author's
    // width: the break after it says nothing of where they fill.
    if (line.flags & (kEndsUrl | kLongToken)) return kNoFillLimit;
    if (2 * screenWidth(line) < level.column || x.inSignature || startsBlockHere(x) || endsBlockHere(x))
        return kNoFillLimit;
    return screenWidth(line) + 1 + b.firstUnitWidth;
}

// A width join that would rebuild a line as wide as the fill limit its
// paragraph's author showed (fillLimitShownBy) glues two of their lines:
// a mailer broke only lines they typed narrower.
inline bool widerThanItsAuthorsFill(std::int64_t fillLimit, const Unit &into, const Unit &b,
                                    std::uint8_t glue)
{
    return screenWidth(into) + ((glue & kGlueSpace) ? 1 : 0) + trimmedWidth(b) >= fillLimit;
}

// A Chinese author who fills their lines by hand breaks them at a
// phrase's end, after "，"; a mailer cuts wherever the column falls, after
// a comma only now and then. So a full line that ends in "，" over a line
// that ends a sentence is the author's own break where no full line of the
// paragraph shows a cut: the mailer left the paragraph as it was typed. (A
// line one marker shallower is still the mailer's; and where the next
// line ends no sentence, its paragraph more often goes on in the letter
// after it than ends.)
inline bool uncutParagraphKeepsItsEndAfterAComma(const ParagraphFacts &paragraph, const Boundary &x)
{
    const Unit &a = x.a;
    return !paragraph.cut && (a.flags & kLastComma) && (a.flags & kLastCjk) && x.b.depth == a.depth &&
           (x.b.flags & kEndsSentence);
}

// A full line that goes on mid-sentence but would make, with the line
// after it, a line wider than any a mailer leaves was broken by its author
// at about the column (see Decision::wrappedByHand). Its author wraps the
// rest of their text, at its depth, so too: before that break as much as
// after it.
inline bool showsWrappingByHandAtItsDepth(const Level &level, const Unit &a, const Unit &b)
{
    if (((a.flags | b.flags) & kBlank) || a.depth != b.depth || (a.flags & kEndsSentence)) return false;
    if (!isFull(a, b, level.column) || trimmedWidth(a) + trimmedWidth(b) <= kMaxRejoinedWidth) return false;
    // A soft line's space marks a flowed mailer's break, however wide.
    return !(b.flags & kStartsBlock) && !endsBlock(a) && !isSoft(a);
}

// Bit d: a break at depth d (below 64) shows wrapping by hand.
inline bool wrappedByHandAtItsDepth(std::uint64_t depthsWrappedByHand, const Unit &a)
{
    return a.depth < 64 && ((depthsWrappedByHand >> a.depth) & 1) != 0;
}

// Where a's depth shows wrapping by hand, a width join that would take a
// paragraph's last line is refused: the short line is the author's. Not
// where the wrapper marked the break as its own by copying the line's
// indentation onto the next, and the level shows such copies more than
// once: a single one may be an author's indentation on every line.
inline bool handWrappedDepthKeepsItsParagraphEnd(const Level &level, std::uint64_t depthsWrappedByHand,
                                                 const Boundary &x)
{
    return wrappedByHandAtItsDepth(depthsWrappedByHand, x.a) &&
           !(level.copiedIndentations >= 2 && readsWithoutCopiedIndentation(level, x));
}

// A mailer that wrapped an author's text at its column broke more than one
// line of it, and some inside a paragraph, where the line after the break
// goes on; an author who wraps by hand at about that width leaves now and
// then a line that happens to be full at it, over the short end of their
// paragraph, and in a letter of short paragraphs, nothing else. So where
// the level's column rests on two witnesses, a width join that would take
// a paragraph's last line (takesAParagraphsLastLine) is refused unless a's
// depth shows the column itself (bit d of `depthsShowingTheColumn`: two
// breaks at depth d witness it, one of them inside a paragraph). Not where
// the wrapper marked the break as its own: after a soft line's space, or
// with the line's indentation copied onto the next; nor at the tail of an
// attribution, nor onto a line one marker deeper, which a wrapper that
// shortens the prefix leaves.
inline bool depthHidesTheColumn(const Level &level, std::uint64_t depthsShowingTheColumn, const Boundary &x)
{
    const Unit &a = x.a;
    if (x.b.depth != a.depth || isSoft(a) || (x.b.flags & kEndsQuoteHeader) ||
        readsWithoutCopiedIndentation(level, x))
        return false;
    return a.depth >= 64 || ((depthsShowingTheColumn >> a.depth) & 1) == 0;
}

// One witness is enough when it shows the cut itself: it ends in an
// ideograph, where typists seldom stop; its Latin goes on in lower case or
// digits on the next line; or the next line is only the "wrote:" of a
// quote header. But an ideograph before a Latin word or a number shows
// nothing where the lines space Latin from ideographs ("改用 Debian 12"):
// their author breaks a line there by hand as at any space. And a
// paragraph's last line that goes on in lower case is as often the end of
// a paragraph its author wrapped by hand, unless the mailer cuts words
// wherever the column falls, or marked the break as its own with a soft
// line's space, or the break cut a URL, or the line in lower case stands
// shallower than its line with the quote back right after it.
inline bool witnessShowsItsCut(const LetterFacts &letter, const Boundary &x)
{
    if ((x.a.flags & kLastIdeograph) &&
        (!(x.b.flags & kFirstAlphanumeric) || writesLatinAgainstIdeographs(x.a, x.b)))
        return true;
    if ((x.a.flags & kLastLatin) && !(x.a.flags & kLastLatinStop) &&
        (x.b.flags & (kFirstLowercase | kFirstDigit)) &&
        (letter.characterCutting || isSoft(x.a) || (x.a.flags & kEndsUrl) || !(x.b.flags & kFirstLowercase) ||
         !endsItsParagraph(x) || quoteResumesAfterAStepDown(x)))
        return true;
    return (x.b.flags & kEndsQuoteHeader) && trimmedWidth(x.b) <= kMaxHeaderWordWidth;
}

// A text wrapped twice, the second time narrower, comes as a full line, a
// short piece (what of the first wrap's line no longer fitted) and the
// first wrap's next line; the pass before joined the piece back. Where the
// line so rebuilt shows its cut, the break after it is the first wrap's
// own, and shows that wrap's column alone: an author's line that a re-wrap
// broke ends where its author stopped, seldom in an ideograph. (Not a Latin
// word: English lines end before a word in lower case as often as not.)
inline bool witnessAfterAShortPiece(const LetterFacts &letter, const Boundary &x)
{
    return (x.a.flags & kEndsInAShortPiece) && (x.a.flags & kLastIdeograph) && witnessShowsItsCut(letter, x);
}

} // namespace lintara::smartjoin
