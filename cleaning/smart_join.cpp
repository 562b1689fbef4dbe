#include "cleaning/smart_join.h"

#include "cleaning/line_breaks.h"
#include "cleaning/line_chunks.h"
#include "cleaning/smart_join_column.h"
#include "cleaning/smart_join_read.h"
#include "cleaning/smart_join_unit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lintara {
namespace {

using namespace smartjoin;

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
    Unit *data() { return units_.get(); }
    Unit &operator[](std::size_t i) { return units_[i]; }
    const Unit &operator[](std::size_t i) const { return units_[i]; }

private:
    std::unique_ptr<Unit[]> units_;
    std::size_t size_ = 0;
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
        runInParallel(pieces.size(), [&](std::size_t k) {
            found[k] = readLines(letter_, pieces[k], units_.data(), prefixLength_.data());
        });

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
        // A long attribution ("On …, Name <mail> wrote:", "…<mail> 寫道：")
        // is wrapped like any other line, most often right before its last
        // word: a short line that ends the header continues a wide line that
        // ends in the Latin of a name or an address (not at the end of a
        // sentence, where the author's own text can stand right above their
        // own short attribution). The header puts a space
        // between that Latin and a Chinese header word.
        if ((b.flags & kEndsQuoteHeader) && trimmedWidth(b) <= kMaxFragmentWidth && (a.flags & kLastLatin) &&
            !(a.flags & kLastLatinStop) && screenWidth(a) >= kMinWrapColumn) {
            const bool spaceDropped = a.trailingSpaces == 0 && (b.flags & kFirstCjk);
            return {JoinKind::Strong,
                    spaceDropped ? std::uint8_t{kGlueSpace} : widthGlue(a, b, screenWidth(a) >= column)};
        }
        // Or the address moved down whole with the header word after it
        // ("<mail> 寫道："): the line above ends in the name, and was full
        // with the space the wrapper dropped before the address.
        if ((b.flags & kEndsQuoteHeader) && (b.flags & kFirstUnitIsWord) && (b.flags & kFirstLatin) &&
            trimmedWidth(b) <= b.firstUnitWidth + kMaxHeaderWordWidth && !(a.flags & kBlank) &&
            !(a.flags & (kEndsSentence | kLastLatinStop)) && a.trailingBlankWidth == 0 &&
            column >= kMinWrapColumn && screenWidth(a) + 1 + b.firstUnitWidth > column)
            return {JoinKind::Strong, kGlueSpace};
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

    // The end of a joined text may span its last join: read it again.
    // `following` is the unit after u, or none when u is the last.
    void rereadEnd(Unit &u, const Unit *following) const
    {
        const std::int64_t lastLine = (following != nullptr ? following->firstLine : lineCount_) - 1;
        const std::size_t lastEnd =
            following != nullptr ? following->lineStart - kLineBreak.size() : contentEnd_;
        readJoinedEnd(letter_, u, lastLine, lastEnd);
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
