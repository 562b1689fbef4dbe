#include "cleaning/smart_join.h"

#include "cleaning/line_breaks.h"
#include "cleaning/line_chunks.h"
#include "cleaning/smart_join_column.h"
#include "cleaning/smart_join_read.h"
#include "cleaning/smart_join_rules.h"
#include "cleaning/smart_join_unit.h"
#include "cleaning/smart_join_write.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lintara {
namespace {

using namespace smartjoin;

// How many times at most smart joining reads its own output again, looking
// for a fixed point. A reading again can only go on where a width join made
// a line wide enough to set a column it is full at (the other joins are all
// made by the first reading): then each reading adds at least a column to
// that line, which the rebuilt width's cap stops. Letters need one or two;
// one made to join one more line at every reading needs up to the cap.
constexpr int kMaxReadings = static_cast<int>(kMaxRejoinedWidth) + 16;

// Narrower columns an afresh measure tries when the widest has too few
// witnesses: the typed lines the passes before rebuilt whole, English ones
// above all, often stand wider than the sender's column, each at a width
// of its own.
constexpr int kNarrowerColumnsTried = 4;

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
    // The memory of an earlier letter is used again when it is large
    // enough: fresh memory costs a page fault every few kilobytes.
    void allocate(std::size_t count)
    {
        size_ = count;
        if (count <= capacity_) return;
        units_ = std::make_unique_for_overwrite<Unit[]>(count);
        capacity_ = count;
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
    std::size_t capacity_ = 0;
};

class SmartJoiner {
public:
    // Every line and its unit: `EveryLine::Kept` gives each line a unit of
    // its own, even where nothing can join it (a reference for tests).
    enum class EveryLine { MayGoUnitless, Kept };

    SmartJoiner(std::string_view marker, std::size_t pieceCount,
                EveryLine everyLine = EveryLine::MayGoUnitless)
        : marker_(marker), pieceCount_(pieceCount), keepEveryLine_(everyLine == EveryLine::Kept)
    {
    }

    // The lines of the letter it last rebuilt.
    std::size_t outputLines() const { return outputLines_; }

    // The first reading of a letter, or a reading of the rebuilt letter
    // again, whose line map is wanted only if it joins something.
    enum class Reading { First, Again };

    // Rebuilds `letter` over itself. A joiner can read one letter after
    // another, keeping its memory. A reading again of the joiner's own
    // output maps its lines through `previousMap`, the map of the letter it
    // was rebuilt from, in place: the result's map then stays empty, and
    // `previousMap` holds the first outputLines() entries of the new map
    // (the rest are stale).
    SmartJoinResult run(std::string &letter, Reading reading,
                        std::vector<std::int64_t> *previousMap = nullptr)
    {
        // Read again, the joiner's own output has the line lengths its
        // writing noted.
        letterLineLengths_.swap(outputLineLengths_);
        letterLineLengthsKnown_ = reading == Reading::Again && outputLineLengthsKnown_;
        outputLineLengthsKnown_ = false;
        const Rebuilt rebuilt{finalLineBreak_, lineCount_, unitlessLines_, letterLineLengths()};
        restart(letter);
        if (reading == Reading::First || !readOwnOutput(rebuilt)) parse();
        const std::int64_t passes = std::min(kMaxPasses, std::max<std::int64_t>(1, deepest_));
        // Every level gets its pass, even after one that joined nothing: a
        // reply that did not need re-wrapping at its own column says nothing
        // of the columns the letters quoted in it were wrapped at.
        for (std::int64_t pass = 1; pass <= passes; ++pass) {
            const bool last = pass == passes;
            const std::int64_t joined = runPass(pass, last ? pass : pass + 1);
            // The deepest quoted text may have been wrapped twice: by its
            // sender's mailer, then by the replier's at another column. Once
            // the replier's wrap is undone, the sender's shows: one more
            // pass over the same level, its column measured afresh.
            if (last && deepest_ >= 1 && joined > 0) runAfreshPasses(pass, 0);
        }
        // So may the text quoted at a shallower depth: its sender's mailer
        // wrapped it before the next one re-wrapped it. Each such depth gets
        // its own afresh pass, over its lines alone.
        for (std::int64_t depth = passes - 1; depth >= 1; --depth)
            if (joinedAtDepth_ & (std::uint32_t{1} << depth)) runAfreshPasses(depth, depth);
        closingSweep();
        // A letter with nothing to join, no quote prefix and no trailing
        // blank comes out as it went in (as smart joining's own output does
        // when it is read again): it is not written again.
        if (counts_.total() == 0 && deepest_ == 0 && separatorsToWiden_ == 0 && linesWithTrailingBlanks_ == 0)
            return unchanged(letter, reading);
        return build(letter, reading == Reading::Again ? previousMap : nullptr);
    }

private:
    void restart(std::string_view text)
    {
        text_ = text;
        lineCount_ = 0;
        contentEnd_ = 0;
        finalLineBreak_ = false;
        letterFacts_ = {};
        separatorsToWiden_ = 0;
        linesWithTrailingBlanks_ = 0;
        indentedLines_ = 0;
        evidence_ = {};
        deepest_ = 0;
        counts_ = {};
        joinedAtDepth_ = 0;
        stepsDownTo_ = 0;
        unitlessLines_ = 0;
    }

    // The afresh passes over a level (see run): each undoes one more of
    // the wraps its text went through before, a text quoted and re-wrapped
    // several times at about one column having one for each mailer; they
    // go on while one joins something, up to a pass for each. Each
    // gathers the widths of the level's lines for the next to measure.
    void runAfreshPasses(std::int64_t pass, std::int64_t onlyDepth)
    {
        for (std::int64_t afresh = 0; afresh < kMaxPasses; ++afresh)
            if (runPass(pass, pass, Measure::Afresh, onlyDepth) == 0) return;
    }

    // One sweep over the lines: every line becomes a unit with its facts. A
    // large letter is read in pieces on all cores, since no line's facts
    // depend on another line.
    void parse()
    {
        finalLineBreak_ = text_.ends_with(kLineBreak);
        contentEnd_ = finalLineBreak_ ? text_.size() - kLineBreak.size() : text_.size();
        const std::vector<LineChunk> pieces = splitIntoLineChunks(text_, pieceCount_);
        lineCount_ = pieces.back().firstLine + pieces.back().lineCount;
        if (lineCount_ > kMaxLines) throw std::length_error("smart joining: a letter of too many lines");
        const auto lines = static_cast<std::size_t>(lineCount_);
        units_.allocate(lines);
        glue_.assign(lines, kGlueDirect);
        prefixLength_.resize(lines);
        letter_ = Letter{text_, &marker_, glue_.data(), prefixLength_.data()};
        // The writing goes over the lines of each join again: their lengths,
        // noted now, spare it looking for their ends.
        letterLineLengths_.resize(lines);
        std::vector<PieceFacts> found(pieces.size());
        runInParallel(pieces.size(), [&](std::size_t k) {
            found[k] =
                readLines(letter_, pieces[k], units_.data() + pieces[k].firstLine, prefixLength_.data(),
                          keepEveryLine_ ? nullptr : glue_.data(), letterLineLengths_.data());
        });
        letterLineLengthsKnown_ = true;

        int longSoftLines = 0;
        bool sawQuotedLine = false;
        for (const PieceFacts &piece : found) {
            if (piece.laterQuotedLineCut || (sawQuotedLine && piece.firstQuotedLineCut))
                letterFacts_.characterCutting = true;
            sawQuotedLine = sawQuotedLine || piece.sawQuotedLine;
            deepest_ = std::max(deepest_, piece.deepest);
            longSoftLines += piece.longSoftLines;
            separatorsToWiden_ += piece.separatorsToWiden;
            linesWithTrailingBlanks_ += piece.linesWithTrailingBlanks;
            indentedLines_ += piece.indentedLines;
            unitlessLines_ += piece.unitlessLines;
            evidence_.merge(piece.evidence);
        }
        letterFacts_.flowed = longSoftLines >= kMinLongSoftLines;
        if (unitlessLines_ > 0) gatherUnits();
        noteStepsDown();
    }

    void noteStepsDown()
    {
        depthsPresent_ = units_.size() > 0 ? depthBit(units_[0]) : 0;
        for (std::size_t i = 1; i < units_.size(); ++i) {
            stepsDownTo_ |= stepDown(units_[i - 1], units_[i]);
            depthsPresent_ |= depthBit(units_[i]);
        }
    }

    // Bit d of a set of depths below 64, for u quoted d times; none for u
    // quoted more often.
    static std::uint64_t depthBit(const Unit &u) { return u.depth < 64 ? std::uint64_t{1} << u.depth : 0; }

    // Whether a line may follow one quoted more deeply and still be quoted
    // itself, neither blank: stepsDownTo_ holds the depths below 32, and
    // the letter's deepest line says whether any step ends deeper.
    bool stepsDownToAQuotedDepth() const { return (stepsDownTo_ >> 1) != 0 || deepest_ > 32; }

    // The bit of stepsDownTo_ that b after a sets, or none.
    static std::uint32_t stepDown(const Unit &a, const Unit &b)
    {
        if (b.depth < a.depth && b.depth < 32 && !((a.flags | b.flags) & kBlank))
            return std::uint32_t{1} << b.depth;
        return 0;
    }

    // Moves the units of a letter with unitless lines together, in order,
    // marking each one that follows such lines.
    void gatherUnits()
    {
        std::size_t kept = 0;
        bool afterUnitless = false;
        for (std::size_t line = 0; line < units_.size(); ++line) {
            if (glue_[line] & kGlueUnitless) {
                afterUnitless = true;
                continue;
            }
            Unit &u = units_[line];
            if (afterUnitless) u.flags |= kAfterUnitlessLines;
            afterUnitless = false;
            if (kept != line) units_[kept] = u;
            ++kept;
        }
        units_.shrink(kept);
    }

    // Reads smart joining's own output, rebuilt from the letter whose
    // records the joiner still holds, one record per output line. A line
    // read again has the facts its record has, less its quote prefix, unless
    // the rebuilding changed them: a join its record does not carry whole,
    // trailing blanks gone, the signature separator's space; only those
    // lines are read afresh. Returns false when the output is not what those
    // records were rebuilt into; then the letter is read as any other.
    // What the joiner knows of the letter it rebuilt last.
    struct Rebuilt {
        bool finalLineBreak = false;
        std::int64_t lines = 0;
        std::int64_t unitlessLines = 0;
        // The length of each line of the rebuilt letter, where the writing
        // noted them.
        const std::uint8_t *outputLineLengths = nullptr;
    };

    bool readOwnOutput(const Rebuilt &rebuilt)
    {
        if (text_.empty() || units_.size() == 0) return false;
        finalLineBreak_ = text_.ends_with(kLineBreak);
        contentEnd_ = finalLineBreak_ ? text_.size() - kLineBreak.size() : text_.size();
        // A last line that came out empty reads as the final line break.
        const std::size_t rebuiltUnits = units_.size();
        const std::size_t units = rebuiltUnits - (finalLineBreak_ && !rebuilt.finalLineBreak ? 1 : 0);
        // The unitless lines stay unitless: the short plain lines before
        // each are still there, as they were, and the line after it starts
        // as it did.
        const std::size_t lines = units + static_cast<std::size_t>(rebuilt.unitlessLines);
        lineCount_ = static_cast<std::int64_t>(lines);
        unitlessLines_ = rebuilt.unitlessLines;
        prefixLength_.assign(lines, 0);
        letter_ = Letter{text_, &marker_, glue_.data(), prefixLength_.data()};
        int longSoftLines = 0;
        std::size_t start = 0;
        std::size_t line = 0;
        // The end of the output line `outputLine`, which starts at `start`:
        // as the writing noted it, or else looked for.
        const auto lineEnd = [&](std::size_t outputLine) {
            const std::uint8_t *lengths = rebuilt.outputLineLengths;
            if (lengths != nullptr && lengths[outputLine] != kLineLengthUnknown)
                return start + lengths[outputLine];
            const std::size_t lineBreak = findLineBreak(text_, start);
            return lineBreak == std::string_view::npos ? text_.size() : lineBreak;
        };
        for (std::size_t i = 0; i < units; ++i) {
            Unit &u = units_[i];
            // The rebuilt letter's lines of this unit, unitless ones after
            // its own. Each output line is that line or a later one, so the
            // glue marks move down in place without overwriting one still
            // to be read.
            const std::int64_t rebuiltFirst = u.firstLine;
            const std::int64_t rebuiltEnd = i + 1 < rebuiltUnits ? units_[i + 1].firstLine : rebuilt.lines;
            glue_[line] = kGlueDirect;
            const std::size_t end = lineEnd(line);
            // A line the rebuilding left as it was, or one its joins left
            // with the facts of its record, keeps that record.
            const bool keepsItsRecord = !(u.flags & (kReadInFull | kStale | kSignatureSeparator)) &&
                                        u.trailingBlankWidth == 0 && u.depth < kMaxDepth;
            if (keepsItsRecord) {
                u.flags &= ~(kRebuilt | kFlowedTail | kEndsInAShortPiece);
                u.lineStart = start;
                u.firstLine = static_cast<std::uint32_t>(line);
                u.depth = 0;
                u.prefixWidth = 0;
            } else {
                const std::uint64_t afterUnitless = u.flags & kAfterUnitlessLines;
                const LineChunk one{start, std::min(end + kLineBreak.size(), text_.size()),
                                    static_cast<std::int64_t>(line), 1};
                const PieceFacts facts = readLines(letter_, one, &u, prefixLength_.data());
                if (facts.deepest > 0) return false;
                u.flags |= afterUnitless;
                longSoftLines += facts.longSoftLines;
                separatorsToWiden_ += facts.separatorsToWiden;
                linesWithTrailingBlanks_ += facts.linesWithTrailingBlanks;
            }
            if (!(u.flags & kBlank)) {
                evidence_.add(u);
                if (u.indent >= 2) ++indentedLines_;
            }
            start = end + kLineBreak.size();
            ++line;
            if (rebuilt.unitlessLines == 0) continue;
            for (std::int64_t was = rebuiltFirst + 1; was < rebuiltEnd; ++was) {
                if (!(glue_[static_cast<std::size_t>(was)] & kGlueUnitless)) continue;
                glue_[line] = kGlueUnitless;
                start = lineEnd(line) + kLineBreak.size();
                ++line;
            }
        }
        units_.shrink(units);
        depthsPresent_ = units > 0 ? depthBit(units_[0]) : 0; // all unquoted now
        glue_.resize(lines);
        letterFacts_.flowed = longSoftLines >= kMinLongSoftLines;
        return true;
    }

    // Whether b joins onto a at the level, the units as they were before
    // the pass. The rules in order; the first that decides, decides.
    Decision decide(const Level &level, const Boundary &x) const
    {
        const LetterFacts &letter = letterFacts_;
        // Most breaks a pass meets are kept by the first rule alone: at a
        // blank line, or between depths the pass does not join. No
        // attribution's tail is among them (it is never blank, and it steps
        // down), so they are told apart before the rules are asked.
        if (((x.a.flags | x.b.flags) & kBlank) || (x.b.depth >= x.a.depth && !depthsMayJoin(level, x.a, x.b)))
            return keepApart();
        // A break to a shallower line is kept by the first two rules unless
        // the level's continuations explain it; an attribution's tail needs
        // no such explanation.
        if (const Verdict v = neverAcrossBlankOrBlockEnd(level, x)) return tailOrElse(x, *v);
        if (const Verdict v = prefixDropsOnlyInATail(level, x)) return tailOrElse(x, *v);
        if (const Verdict v = attributionCutBeforeItsLastWord(letter, level, x)) return *v;
        if (const Verdict v = attributionAddressMovedDown(level, x)) return *v;
        if (const Verdict v = flowedBreakBeforeAnUnsplittableRun(letter, level, x)) return *v;
        if (const Verdict v = blockStartStaysApart(level, x)) return *v;
        if (const Verdict v = flowedSoftBreak(letter, x)) return *v;
        if (level.column < kMinWrapColumn) return keepApart();
        if (!isFull(x.a, x.b, level.column)) return keepApart();
        // A mailer that cuts at the column fills every line it breaks, up to
        // the column or one short of it before a wide character; a line
        // narrower than that ended where its author pressed Enter.
        const std::int64_t aWidth = screenWidth(x.a);
        if (letter.characterCutting && aWidth < level.column - 1) return keepApart();
        const bool cutAtColumn = aWidth >= level.column;
        LetterFacts glueFacts = letter;
        glueFacts.characterCutting = cutsLatinWordsAnywhere(letter, level);
        const Decision strong{JoinKind::Strong, readsWithoutCopiedIndentation(level, x)
                                                    ? copiedIndentationGlue(glueFacts, x.a, x.b, cutAtColumn)
                                                    : widthGlue(glueFacts, x.a, x.b, cutAtColumn)};
        if (const Verdict v = closingPunctuationContinues(strong, x)) return *v;
        // A URL broken inside itself shows the break as the mailer's, so it
        // needs no witnesses of the column.
        if (const Verdict v = queryGoesOnAfterItsMark(x)) return *v;
        if (const Verdict v = urlBrokenAfterASlashOrHyphen(x)) return *v;
        // Without witnesses the column is only the widest line's width, and
        // the level is left as it came. (The pass asks only the breaks
        // mayJoinWithoutEvidence lets through of such a level: a rule above
        // that joins by other facts must be added there.)
        if (!level.evidence) return keepApart();
        if (const Verdict v = middlePieceBetweenDeeperLines(strong, x)) return *v;
        if (const Verdict v = fullSoftLineContinues(x, strong.glue)) return *v;
        if (const Verdict v = urlsAreCutOnlyAtTheColumn(level, x)) return *v;
        if (const Verdict v = sentenceStartLeftUnderAFullSentence({JoinKind::Width, strong.glue}, x))
            return *v;
        if (const Verdict v = nextSentenceInATailContinues(strong, level, x)) return *v;
        if (const Verdict v = sentenceEndKeepsItsBreak(letter, level, x)) return *v;
        // The 80-column cap keeps text the author wrapped by hand, but not a
        // line typed longer that a mailer cut into pieces.
        if (!fitsARebuiltLine(x) && !cutOfALineTypedLong(glueFacts.characterCutting, level, x))
            return {JoinKind::None, strong.glue, true};
        // One hand wraps a paragraph: when its author broke the line before
        // a at about the column, the short line after a is the end of their
        // paragraph, not a mailer's tail; unless it ends no sentence and
        // more of the paragraph follows, which only a mailer leaves.
        if (x.aWrappedByHand && takesAParagraphsLastLine(x)) return keepApart();
        return {JoinKind::Width, strong.glue};
    }

    // Whether decide may join x at a level without evidence: only the rules
    // it asks before it looks at the evidence can, and each needs one of
    // these: b ends an attribution, a is a format=flowed soft line, or a is
    // full at a column that is believed. A rule added before the evidence
    // is asked must be let through here too.
    static bool mayJoinWithoutEvidence(const LetterFacts &letter, const Level &level, const Boundary &x)
    {
        return (x.b.flags & kEndsQuoteHeader) || (letter.flowed && isSoft(x.a)) ||
               (level.column >= kMinWrapColumn && isFull(x.a, x.b, level.column));
    }

    // What decides a break the depths would keep, unless b is an
    // attribution's tail.
    static Decision tailOrElse(const Boundary &x, const Decision &otherwise)
    {
        if (x.b.depth < x.a.depth)
            if (const Verdict v = attributionTailLostItsPrefix(x)) return *v;
        return otherwise;
    }

    // The last three units a walk that compacts the array in place has
    // read, as they were before it changed them: b, the one it reads now,
    // a and the one before a. Moving on turns the pointers rather than
    // copying two units again.
    struct UnitWindow {
        Unit slots[3]{};
        Unit *before = &slots[0];
        Unit *a = &slots[1];
        Unit *b = &slots[2];
        void advance()
        {
            Unit *freed = before;
            before = a;
            a = b;
            b = freed;
        }
    };

    // Calls visit(boundary) for every boundary of the units as they are,
    // with the signature state of each; stops when visit returns false.
    template <typename Visit> void forEachBoundary(Visit visit) const
    {
        forEachBoundary([](const Unit &, const Unit &) { return true; }, visit);
    }

    // The same, for the boundaries between a and b where mayMatter(a, b):
    // the sweeps that count witnesses pass over most boundaries at the
    // first test of a pair, and building the boundary cost more than that.
    template <typename Filter, typename Visit> void forEachBoundary(Filter mayMatter, Visit visit) const
    {
        const std::size_t count = units_.size();
        // The signature state, of the units before `known`: brought up to
        // date only at the boundaries visited, which most sweeps seldom are.
        bool inSignature = false;
        std::size_t known = 0;
        for (std::size_t i = 1; i < count; ++i) {
            const Unit &a = units_[i - 1];
            if (followsUnitlessLines(units_[i]) || !mayMatter(a, units_[i])) continue;
            inSignature = signatureStateBefore(i, known, inSignature);
            known = i;
            const bool haveAfter = i + 1 < count && !followsUnitlessLines(units_[i + 1]);
            const Boundary x{i >= 2 && !followsUnitlessLines(a) ? &units_[i - 2] : nullptr,
                             a,
                             units_[i],
                             haveAfter ? &units_[i + 1] : nullptr,
                             false,
                             false,
                             inSignature,
                             haveAfter ? std::span<const Unit>(&units_[i + 1], count - i - 1)
                                       : std::span<const Unit>()};
            if (!visit(x)) return;
        }
    }

    // Lines without units stand right before u: u and the unit before it are
    // not neighbours. (Those lines are plain, so a neighbour of none stands
    // for them in every rule.)
    static bool followsUnitlessLines(const Unit &u) { return (u.flags & kAfterUnitlessLines) != 0; }

    // A signature runs from its separator to the next blank line.
    static bool nextSignatureState(bool inSignature, const Unit &u)
    {
        if (u.flags & kBlank) return false;
        return inSignature || (u.flags & kSignatureSeparator);
    }

    // The signature state after the units before `end`, from the state
    // after those before `known`: the last blank line or separator in
    // between decides, read back from `end`, so a sweep reads each unit at
    // most once and most often only to the paragraph's start.
    bool signatureStateBefore(std::size_t end, std::size_t known, bool stateAtKnown) const
    {
        for (std::size_t i = end; i > known; --i) {
            const std::uint64_t flags = units_[i - 1].flags;
            if (flags & kBlank) return false;
            if (flags & kSignatureSeparator) return true;
        }
        return stateAtKnown;
    }

    struct Witnesses {
        int count = 0;
        bool showsCut = false;
        // Of them, breaks inside lines typed too long to fit a rebuilt line.
        int longLineCuts = 0;
        // One of them follows a line rebuilt from a full line and a short
        // piece (witnessAfterAShortPiece).
        bool afterShortPiece = false;
        bool enough() const { return count >= 2 || (count == 1 && showsCut); }
        // What an afresh measure believes: two, or the first wrap's break
        // after a short piece the pass before joined back, which shows that
        // wrap's column alone.
        bool enoughAfresh() const { return count >= 2 || (count == 1 && afterShortPiece); }
    };

    // The boundaries that witness `level`'s column; counting stops at two,
    // and at two cuts of lines typed long (a level may show them only
    // after its first witnesses).
    Witnesses witnesses(const Level &level) const
    {
        Witnesses found;
        // witnessesTheColumn's first test, asked before a boundary is built.
        // Past two witnesses, the sweep only looks for a second cut of a
        // line typed long: it asks that of a pair before building its
        // boundary, as it does the first test of all.
        const auto mayWitness = [&](const Unit &a, const Unit &b) {
            if (((a.flags | b.flags) & kBlank) || !isFull(a, b, level.column)) return false;
            return found.count < 2 || mayBeALongLineCut(level, a, b);
        };
        forEachBoundary(mayWitness, [&](const Boundary &x) {
            if (!witnessesTheColumn(letterFacts_, level, x)) return true;
            ++found.count;
            found.showsCut = found.showsCut || witnessShowsItsCut(letterFacts_, x);
            found.afterShortPiece = found.afterShortPiece || witnessAfterAShortPiece(letterFacts_, x);
            if (!fitsARebuiltLine(x) && longLineCutAtTheColumn(level, x)) ++found.longLineCuts;
            return found.count < 2 || found.longLineCuts < 2;
        });
        return found;
    }

    // How a pass's column is measured: at the start of a level's pass, or
    // once more over the same level after it, when only a column that two
    // lines witness is believed.
    enum class Measure { FirstTime, Afresh };

    // What pass `pass` knows of its level: the column and whether the
    // wraps show it.
    Level measureLevel(std::int64_t pass, Measure measure, std::int64_t onlyDepth) const
    {
        Level level = atColumn(pass, evidence_.column(letterFacts_.characterCutting), onlyDepth);
        Witnesses found = witnesses(level);
        // Kinsoku lets closing punctuation hang past the column: the
        // narrower column holds when two lines break at it. Where every line
        // as wide as the widest was rebuilt and not one break witnesses that
        // width, what those lines end in never hung (they end where their
        // authors ended them): the lines no pass rebuilt show the column.
        const bool rebuiltAndUnwitnessed = evidence_.widestOnlyRebuilt() && found.count == 0;
        const std::int64_t hanging = rebuiltAndUnwitnessed
                                         ? evidence_.typedHangingColumn(letterFacts_.characterCutting)
                                         : evidence_.hangingColumn(letterFacts_.characterCutting);
        if (hanging > 0 && hanging != level.column) {
            const Level narrower = atColumn(pass, hanging, onlyDepth);
            const Witnesses atHanging = witnesses(narrower);
            if (atHanging.count >= 2) {
                level = narrower;
                found = atHanging;
            }
        }
        level.cutsWords = !letterFacts_.characterCutting && cutsWords(level);
        if (measure == Measure::Afresh) {
            // A few lines rebuilt wider than the rest (typed lines the
            // first measure took for one) would hide the column the
            // sender's wraps show: one of the next widths may hold it.
            const Widths widths = !found.enoughAfresh() ? levelWidths(pass, onlyDepth) : Widths{};
            std::int64_t column = level.column;
            for (int tried = 0; !found.enoughAfresh() && tried < kNarrowerColumnsTried; ++tried) {
                column = widths.widestBelow(column);
                if (column < kMinWrapColumn) break;
                const Level narrower = atColumn(pass, column, onlyDepth);
                const Witnesses atNarrower = witnesses(narrower);
                if (atNarrower.enoughAfresh()) {
                    level = narrower;
                    found = atNarrower;
                }
            }
            return settled(level, found, found.enoughAfresh());
        }
        // The widest line may be one an earlier pass rebuilt: then the next
        // widest may be this level's column. A lone witness at a width that
        // only rebuilt lines reach, even one that shows its cut, gives way to
        // two at the next width that cut a phrase: the lone one is most often
        // a line that happens to be full at a rebuilt line's width.
        if (found.count < 2 && evidence_.widestOnlyRebuilt()) {
            const std::int64_t next = evidence_.nextWidestBelow(level.column);
            if (next >= kMinWrapColumn) {
                const Level narrower = atColumn(pass, next, onlyDepth);
                const Witnesses atNext = witnesses(narrower);
                const bool holds = found.enough()
                                       ? atNext.count >= 2 && phraseCutsAtTheColumn(narrower).count >= 2
                                       : atNext.enough();
                if (holds) {
                    level = narrower;
                    found = atNext;
                }
            }
        }
        // Every line as wide as that was rebuilt too: the widest line no pass
        // rebuilt may be this level's column, where two lines break at it
        // inside a phrase. Or, as kinsoku lets closing punctuation hang past
        // the column, the widest such line less the punctuation it ends in,
        // also where the widest line was typed (a rebuilt line ends where its
        // author ended it: nothing of it hung past this level's column).
        // Where not one break witnesses the wider column, a single break
        // inside a phrase shows the narrower, as a lone cut shows any column;
        // but not one to a shallower line, which would vouch both for the
        // column and for its own step down. A wrapper's continuations shown
        // at the narrower column (showsItsContinuations) vouch for it even
        // where a lone witness stood at the wider: two of them are that
        // wrapper's own lines, where a lone full line at a rebuilt line's
        // width is most often an accident of the rebuilt width.
        if (found.count < 2) {
            const TypedWidths typed = evidence_.widestOnlyRebuilt()
                                          ? widestNotRebuilt(pass, onlyDepth)
                                          : TypedWidths{evidence_.widest(), evidence_.typedWithoutHanging()};
            const std::int64_t hanging = letterFacts_.characterCutting || typed.withoutHanging == typed.widest
                                             ? -1
                                             : typed.withoutHanging;
            for (const std::int64_t column : {typed.widest, hanging}) {
                if (column < kMinWrapColumn || column >= level.column) continue;
                const Level narrower = atColumn(pass, column, onlyDepth);
                const PhraseCuts cuts = phraseCutsAtTheColumn(narrower);
                if (cuts.count >= 2 || (found.count == 0 && cuts.withinADepth) ||
                    showsItsContinuations(narrower)) {
                    level = narrower;
                    found = witnesses(narrower);
                    break;
                }
            }
        }
        return settled(level, found, found.enough());
    }

    // The level as its witnesses leave it, `evidence` being whether they
    // are believed, with the facts of its Latin word breaks the rules on
    // long lines ask.
    Level settled(Level level, const Witnesses &found, bool evidence) const
    {
        level.evidence = evidence;
        level.twoWitnesses = found.count >= 2;
        level.cutsLongLines = found.longLineCuts >= 2;
        level.cutsALongLine = found.longLineCuts >= 1;
        readLatinWordBreaks(level);
        return level;
    }

    // Whether the lines full at `level`'s column go on the way a wrapper
    // writes its continuations: twice a marker shallower, or without the
    // prefix, or with their indentation copied. Most of the breaks that
    // show these step down a depth and are no phrase cuts of one depth, but
    // two of them at the width of the widest line no pass rebuilt show that
    // width as surely: only a wrapper leaves them.
    static bool showsItsContinuations(const Level &level)
    {
        return level.shallowerContinuations || level.prefixlessContinuations || level.copiedIndentations >= 2;
    }

    // The witnesses of `level`'s column that cut a phrase, and whether one
    // of them joins two lines of one depth; counting stops at two.
    struct PhraseCuts {
        int count = 0;
        bool withinADepth = false;
    };
    PhraseCuts phraseCutsAtTheColumn(const Level &level) const
    {
        PhraseCuts found;
        // witnessCutsAPhrase's first tests, asked of a pair before its
        // boundary is built: few lines are full and end in an ideograph.
        const auto mayCutAPhrase = [&](const Unit &a, const Unit &b) {
            return (a.flags & kLastIdeograph) && !((a.flags | b.flags) & kBlank) &&
                   isFull(a, b, level.column);
        };
        forEachBoundary(mayCutAPhrase, [&](const Boundary &x) {
            if (!witnessCutsAPhrase(letterFacts_, level, x)) return true;
            ++found.count;
            found.withinADepth = found.withinADepth || x.a.depth == x.b.depth;
            return found.count < 2;
        });
        return found;
    }

    // The level of pass `pass` at `column`, before its witnesses are
    // counted: what its lines show of the way they were continued.
    Level atColumn(std::int64_t pass, std::int64_t column, std::int64_t onlyDepth) const
    {
        Level level;
        level.pass = pass;
        level.onlyDepth = onlyDepth;
        level.column = column;
        // The ways a wrapper wrote its continuations, each counted up to
        // what shows it, in one sweep that ends once every count is
        // decided.
        // A marker lost is a step down to a quoted depth: without one in the
        // letter, the sweep would find none.
        const bool askMarker = pass >= 2 && stepsDownToAQuotedDepth();
        const bool askPrefix =
            onlyDepth == 0 && pass <= 32 && (stepsDownTo_ & (std::uint32_t{1} << (pass - 1)));
        const bool askIndentation = indentedLines_ > 1;
        int lostAMarker = 0;
        Witnesses lostThePrefix;
        int copiedIndentation = 0;
        const auto undecided = [&] {
            return (askMarker && lostAMarker < 2) || (askPrefix && lostThePrefix.count < 2) ||
                   (askIndentation && copiedIndentation < 2);
        };
        if (undecided()) {
            // Each of the three ways asks for a step down (a marker or the
            // prefix lost) or an indented continuation.
            const auto mayShowAWay = [](const Unit &a, const Unit &b) {
                return !((a.flags | b.flags) & kBlank) && (b.depth < a.depth || b.indent >= 2);
            };
            forEachBoundary(mayShowAWay, [&](const Boundary &x) {
                if (askMarker && lostAMarker < 2 && losesAMarker(level, x)) ++lostAMarker;
                if (askPrefix && lostThePrefix.count < 2 && losesThePrefix(level, x)) {
                    ++lostThePrefix.count;
                    lostThePrefix.showsCut = lostThePrefix.showsCut || witnessShowsItsCut(letterFacts_, x);
                }
                if (askIndentation && copiedIndentation < 2 && copiesIndentation(level, x))
                    ++copiedIndentation;
                return undecided();
            });
        }
        level.shallowerContinuations = lostAMarker >= 2;
        level.prefixlessContinuations = lostThePrefix.enough();
        level.copiedIndentations = copiedIndentation;
        return level;
    }

    // Whether the level's Latin words were cut at the column: at least three
    // lines that look cut end exactly at it, and none narrower (a mailer
    // that wraps at spaces leaves a line at the column only where a word
    // happens to end there).
    bool cutsWords(const Level &level) const
    {
        int atColumn = 0;
        bool narrower = false;
        const auto cutWord = [](const Unit &a, const Unit &b) {
            return looksLikeACutWord(Boundary{nullptr, a, b, nullptr});
        };
        forEachBoundary(cutWord, [&](const Boundary &x) {
            if (!depthsMayJoin(level, x.a, x.b)) return true;
            if (screenWidth(x.a) == level.column)
                ++atColumn;
            else if (isFull(x.a, x.b, level.column))
                narrower = true;
            return !narrower;
        });
        return atColumn >= 3 && !narrower;
    }

    // Where the level's lines break between Latin words short of the
    // column (see Level::latinWrappedShort), and at which depths by hand.
    // Asked only where a rule needs them: of a mailer that cuts at
    // the column, or of a level that cut a line typed long.
    void readLatinWordBreaks(Level &level) const
    {
        if (!letterFacts_.characterCutting && !level.cutsWords && !level.cutsALongLine) return;
        const auto wordBreak = [](const Unit &a, const Unit &b) {
            return looksLikeACutWord(Boundary{nullptr, a, b, nullptr}) && a.trailingBlankWidth == 0 &&
                   !(b.flags & kFirstSpace);
        };
        forEachBoundary(wordBreak, [&](const Boundary &x) {
            if (!depthsMayJoin(level, x.a, x.b) || x.a.depth != x.b.depth || screenWidth(x.a) >= level.column)
                return true;
            if (isFull(x.a, x.b, level.column))
                level.latinWrappedShort = true;
            else {
                level.latinBrokenByHand = true;
                level.latinBrokenByHandAt |= std::uint64_t{1} << std::min<std::int64_t>(x.a.depth, 63);
            }
            return true;
        });
    }

    // A line at the column followed by one a marker shallower, still
    // quoted: a continuation written with a shorter prefix. Two show the
    // level's wrapper.
    static bool losesAMarker(const Level &level, const Boundary &x)
    {
        return x.a.depth >= level.pass && x.b.depth >= 1 && x.b.depth + 1 == x.a.depth &&
               screenWidth(x.a) >= level.column - 1 && !(x.a.flags & kEndsSentence);
    }

    // A full quoted line followed by its tail without the prefix.
    static bool losesThePrefix(const Level &level, const Boundary &x)
    {
        return x.a.depth >= level.pass && x.b.depth + 1 == level.pass && isPrefixlessTail(level, x);
    }

    // A continuation that repeats the indentation of a full line that ends
    // in a cut.
    static bool copiesIndentation(const Level &level, const Boundary &x)
    {
        const Unit &a = x.a;
        const Unit &b = x.b;
        return b.indent >= 2 && b.indent == a.indent && b.depth == a.depth && endsInACut(a, b) &&
               !(b.flags & kBlockAfterIndent) && isFull(a, b, level.column);
    }

    // Joins what the pass undoes, compacting the array in place behind the
    // walk. Each unit left is finished as soon as the next one is kept: its
    // end read again if a join made it stale, and its evidence gathered for
    // the column of the next pass, over the units `nextDepth` deep or
    // deeper. Returns the joins made.
    std::int64_t runPass(std::int64_t pass, std::int64_t nextDepth, Measure measure = Measure::FirstTime,
                         std::int64_t onlyDepth = 0)
    {
        const std::size_t count = units_.size();
        if (count == 0) return 0;
        // Held here, the array's address stays in a register across the
        // calls the walk makes, which could change a member for all the
        // compiler knows.
        Unit *const units = units_.data();
        if (onlyDepth > 0) evidence_ = evidenceAtDepth(onlyDepth);
        const Level level = measureLevel(pass, measure, onlyDepth);
        ColumnEvidence next;
        const auto finish = [&](Unit &u, const Unit *following) {
            if (u.flags & kStale) rereadEnd(u, following);
            if (!(u.flags & kBlank) && u.depth >= nextDepth) next.add(u);
        };
        const std::int64_t joinsBefore = counts_.total();
        // Every boundary is decided on the units as they were before the
        // pass.
        UnitWindow window;
        *window.a = units[0];
        bool haveBefore = false;
        bool aJoinedAsFlowed = (window.a->flags & kFlowedTail) != 0;
        bool aWrappedByHand = false;
        // The depth of the last break kept apart as wrapped by hand; -1:
        // none.
        std::int64_t handWrappedDepth = -1;
        // The paragraph of the break, read ahead at its first break, and the
        // unit where the next paragraph's first break is.
        ParagraphFacts paragraph;
        std::size_t paragraphEnd = 0;
        // Both are asked only where the level may join by width at all.
        const bool widthJoins = level.evidence && level.column >= kMinWrapColumn;
        const DepthFacts depths = widthJoins ? readDepths(level) : DepthFacts{};
        // The least fill limit the author's breaks kept so far in the
        // paragraph show (fillLimitShownBy). Not in an afresh pass: there the
        // breaks kept are most often the sender's wraps still to undo.
        std::int64_t fillLimit = kNoFillLimit;
        bool inSignature = nextSignatureState(false, *window.a);
        std::size_t kept = 1;
        for (std::size_t i = 1; i < count; ++i) {
            *window.b = units[i];
            const Unit &a = *window.a;
            const Unit &b = *window.b;
            // A blank line keeps both its breaks whatever the level, and
            // ends the paragraph and the fill limit: a third or more of the
            // breaks, which need none of the rest.
            if ((a.flags | b.flags) & kBlank) {
                if (widthJoins && i >= paragraphEnd) {
                    paragraph = {};
                    paragraphEnd = i + 1;
                }
                fillLimit = kNoFillLimit;
                aWrappedByHand = false;
                window.advance();
                haveBefore = !followsUnitlessLines(b);
                inSignature = nextSignatureState(inSignature, b);
                aJoinedAsFlowed = (b.flags & kFlowedTail) != 0;
                finish(units[kept - 1], &b);
                units[kept++] = b;
                continue;
            }
            const Unit *c = i + 1 < count && !followsUnitlessLines(units[i + 1]) ? &units[i + 1] : nullptr;
            const Boundary x{
                haveBefore ? window.before : nullptr, a, b, c, aJoinedAsFlowed, aWrappedByHand, inSignature};
            // A level whose column no witness shows (an afresh pass that
            // found none, most readings of the joiner's own output) joins
            // only by the few rules decide asks before the evidence: every
            // other break is kept without asking.
            Decision decision = followsUnitlessLines(b) ||
                                        (!level.evidence && !mayJoinWithoutEvidence(letterFacts_, level, x))
                                    ? keepApart()
                                    : decide(level, x);
            if (widthJoins && i >= paragraphEnd) paragraphEnd = readParagraph(level, x, i, paragraph);
            if (decision.kind == JoinKind::Width && takesAParagraphsLastLine(x) &&
                (handWrappedDepth == a.depth || rebuiltLineKeepsItsParagraphEnd(letterFacts_, a) ||
                 handWrappedParagraphKeepsItsEnd(paragraph, x) ||
                 uncutParagraphKeepsItsEndAfterAComma(paragraph, x) ||
                 handWrappedDepthKeepsItsParagraphEnd(level, depths.wrappedByHand, x) ||
                 (level.twoWitnesses && depthHidesTheColumn(level, depths.showsTheColumn, x))))
                decision = keepApart();
            if (widthJoins) {
                const Unit &into = units[kept - 1];
                if (decision.kind == JoinKind::Width && measure == Measure::FirstTime &&
                    widerThanItsAuthorsFill(fillLimit, into, b, decision.glue))
                    decision = keepApart();
                if (((a.flags | b.flags) & kBlank) || into.depth != b.depth)
                    fillLimit = kNoFillLimit;
                else if (decision.kind == JoinKind::None)
                    fillLimit = std::min(fillLimit, fillLimitShownBy(level, into, x));
            }
            if (decision.kind != JoinKind::None && joinReadsAsQuote(units[kept - 1], b, decision.glue))
                decision = keepApart();
            aWrappedByHand = decision.wrappedByHand;
            if (decision.wrappedByHand) handWrappedDepth = a.depth;
            window.advance();
            haveBefore = !followsUnitlessLines(b);
            inSignature = nextSignatureState(inSignature, b);
            aJoinedAsFlowed = (b.flags & kFlowedTail) != 0;
            if (decision.kind == JoinKind::None) {
                finish(units[kept - 1], &b);
                // A join can make a step down to a depth that had none
                // (quoted 3, 1, 2 times: the first two joined).
                stepsDownTo_ |= stepDown(units[kept - 1], b);
                units[kept++] = b;
                continue;
            }
            join(units[kept - 1], b, decision);
            aJoinedAsFlowed = aJoinedAsFlowed || decision.kind == JoinKind::Flowed;
        }
        finish(units[kept - 1], nullptr);
        units_.shrink(kept);
        evidence_ = next;
        return counts_.total() - joinsBefore;
    }

    // Whether an afresh pass measures u: quoted `onlyDepth` times, or else
    // at least `pass` times, and not a line that says nothing of the column.
    static bool speaksOfTheLevelsColumn(const Unit &u, std::int64_t pass, std::int64_t onlyDepth)
    {
        const bool measured = onlyDepth > 0 ? u.depth == onlyDepth : u.depth >= pass;
        return measured && !(u.flags & kBlank) && ColumnEvidence::speaksOfTheColumn(u);
    }

    // The widths of the units a pass measures (see levelWidths) that no
    // earlier pass rebuilt: the widest, and the widest less the closing
    // punctuation at its end (and a trailing blank); -1 where there are none.
    // Asked only where the widest were all rebuilt, so it costs a sweep of its
    // own.
    struct TypedWidths {
        std::int64_t widest = -1;
        std::int64_t withoutHanging = -1;
    };
    TypedWidths widestNotRebuilt(std::int64_t pass, std::int64_t onlyDepth) const
    {
        TypedWidths found;
        for (std::size_t i = 0; i < units_.size(); ++i) {
            const Unit &u = units_[i];
            if (!speaksOfTheLevelsColumn(u, pass, onlyDepth) || (u.flags & kRebuilt)) continue;
            const std::int64_t w = screenWidth(u);
            found.widest = std::max(found.widest, w);
            found.withoutHanging = std::max(found.withoutHanging, w - (u.trailingBlankWidth > 0 ? 1 : 0) -
                                                                      std::int64_t{u.closingTailWidth});
        }
        return found;
    }

    // What the breaks at the level's column show of each depth (bit d: the
    // depth d, below 64), anywhere in the letter: one sweep before the pass,
    // as a break after a paragraph tells of the paragraphs before it too.
    struct DepthFacts {
        // Its author wrapped some line by hand at the column
        // (showsWrappingByHandAtItsDepth).
        std::uint64_t wrappedByHand = 0;
        // Two of its breaks or more witness the column, one of them inside
        // a paragraph (it does not take the paragraph's last line).
        std::uint64_t showsTheColumn = 0;
    };

    DepthFacts readDepths(const Level &level) const
    {
        DepthFacts found;
        const bool cutting = cutsLatinWordsAnywhere(letterFacts_, level);
        std::uint64_t witnessedOnce = 0;
        std::uint64_t witnessedTwice = 0;
        std::uint64_t witnessedInsideAParagraph = 0;
        // A depth whose facts are both known needs no more asking: in a
        // letter wrapped throughout, that is soon every depth.
        const auto settled = [&] {
            const std::uint64_t showsTheColumn =
                level.twoWitnesses ? witnessedTwice & witnessedInsideAParagraph : ~0ull;
            return found.wrappedByHand & showsTheColumn;
        };
        std::uint64_t known = 0;
        // Both facts ask for a full line first.
        const auto fullPair = [&](const Unit &a, const Unit &b) {
            return !((a.flags | b.flags) & kBlank) && a.depth < 64 && !((known >> a.depth) & 1) &&
                   isFull(a, b, level.column);
        };
        forEachBoundary(fullPair, [&](const Boundary &x) {
            const std::uint64_t depth = std::uint64_t{1} << x.a.depth;
            // A break over the width cap that the pass undoes as a mailer's
            // cut of a line typed long shows no hand at work.
            if (!(found.wrappedByHand & depth) && showsWrappingByHandAtItsDepth(level, x.a, x.b) &&
                !cutOfALineTypedLong(cutting, level, x))
                found.wrappedByHand |= depth;
            // Asked only where the pass refuses a join by it.
            if (level.twoWitnesses && !(witnessedTwice & witnessedInsideAParagraph & depth) &&
                witnessesTheColumn(letterFacts_, level, x)) {
                witnessedTwice |= witnessedOnce & depth;
                witnessedOnce |= depth;
                if (!takesAParagraphsLastLine(x)) witnessedInsideAParagraph |= depth;
            }
            known = settled();
            return true;
        });
        found.showsTheColumn = witnessedTwice & witnessedInsideAParagraph;
        return found;
    }

    // Reads the breaks of the paragraph that the break x, before unit i,
    // is in, from x on, while the units are as they were before the pass.
    // Returns the unit after the paragraph's last: a pass reads each
    // paragraph once.
    std::size_t readParagraph(const Level &level, const Boundary &x, std::size_t i,
                              ParagraphFacts &paragraph) const
    {
        paragraph = {};
        // A paragraph at a depth the pass does not join has no width join
        // to refuse: it is left unread, one break at a time, up to the
        // blank line or depth change after it, where reading starts again.
        if (x.a.depth == x.b.depth && !((x.a.flags | x.b.flags) & kBlank) && !depthsMayJoin(level, x.a, x.b))
            return i + 1;
        const std::size_t count = units_.size();
        const Unit *before = x.before;
        const Unit *a = &x.a;
        for (; i < count; ++i) {
            const Unit &b = units_[i];
            if (((a->flags | b.flags) & kBlank) || a->depth != b.depth) break;
            // Once the paragraph shows both, only its end is looked for.
            if (!(paragraph.brokenByHand && paragraph.cut))
                readParagraphBreak(paragraph, level, Boundary{before, *a, b, nullptr, false, false, false});
            before = a;
            a = &b;
        }
        return i + 1;
    }

    // The widths, from kMinWrapColumn up, of the units an afresh pass
    // measures: quoted `onlyDepth` times, or else at least `pass` times;
    // what says nothing of the column left out.
    Widths levelWidths(std::int64_t pass, std::int64_t onlyDepth) const
    {
        Widths widths;
        for (std::size_t i = 0; i < units_.size(); ++i) {
            const Unit &u = units_[i];
            if (speaksOfTheLevelsColumn(u, pass, onlyDepth) && screenWidth(u) >= kMinWrapColumn)
                widths.mark(screenWidth(u));
        }
        return widths;
    }

    // The widths of the units quoted `depth` times, for a pass over them
    // alone.
    ColumnEvidence evidenceAtDepth(std::int64_t depth) const
    {
        ColumnEvidence found;
        for (std::size_t i = 0; i < units_.size(); ++i)
            if (units_[i].depth == depth && !(units_[i].flags & kBlank)) found.add(units_[i]);
        return found;
    }

    // After the passes: a line that starts with closing punctuation (or
    // repeats the "…" or "—" the line before ends with) continues it, whatever
    // the widths.
    void closingSweep()
    {
        const std::size_t count = units_.size();
        if (count < 2) return;
        // Up to the first line that starts with closing punctuation, "…" or
        // "—", nothing joins and nothing moves: only the signature state is
        // followed there, most letters having few such lines or none.
        bool inSignature = nextSignatureState(false, units_[0]);
        std::size_t first = 1;
        for (; first < count && !mayContinueWhateverTheWidths(units_[first]); ++first)
            inSignature = nextSignatureState(inSignature, units_[first]);
        if (first == count) return;
        UnitWindow window;
        *window.a = units_[first - 1];
        if (first >= 2) *window.before = units_[first - 2];
        bool haveBefore = first >= 2 && !followsUnitlessLines(units_[first - 1]);
        std::size_t kept = first;
        for (std::size_t i = first; i < count; ++i) {
            *window.b = units_[i];
            const Unit &a = *window.a;
            const Unit &b = *window.b;
            const Boundary x{haveBefore ? window.before : nullptr,
                             a,
                             b,
                             i + 1 < count && !followsUnitlessLines(units_[i + 1]) ? &units_[i + 1] : nullptr,
                             false,
                             false,
                             inSignature};
            // The rare start is asked first; the glue is worked out only for
            // the few breaks the tests before it leave.
            std::uint8_t glue = 0;
            const bool joins =
                ((b.flags & kFirstClosing) || continuesRepeatedMark(a, b)) && !followsUnitlessLines(b) &&
                !((a.flags | b.flags) & kBlank) && b.depth <= a.depth && !inSignature &&
                !startsBlockHere(x) && !endsBlockHere(x) &&
                !joinReadsAsQuote(units_[kept - 1], b, glue = widthGlue(letterFacts_, a, b, false));
            window.advance();
            haveBefore = !followsUnitlessLines(b);
            inSignature = nextSignatureState(inSignature, b);
            if (!joins) {
                units_[kept++] = b;
                continue;
            }
            join(units_[kept - 1], b, {JoinKind::Strong, glue});
        }
        units_.shrink(kept);
    }

    // Whether the closing sweep may join u onto the line before it: u starts
    // with closing punctuation, or with a "…" or "—" the line before may end
    // with too.
    static bool mayContinueWhateverTheWidths(const Unit &u)
    {
        return (u.flags & (kFirstClosing | kFirstEllipsis | kFirstDash)) != 0;
    }

    // Whether gluing b onto `into` would make a line that starts like a
    // quote prefix: a line shorter than the marker ends in its first
    // characters, and b brings the rest ("＞" + "：" with the marker "＞：").
    // Read again, such a line would lose its start as a marker.
    // Inline: nearly every join is ruled out by the width of `into`, before
    // any text is gathered.
    bool joinReadsAsQuote(const Unit &into, const Unit &b, std::uint8_t glue) const
    {
        const std::string_view marker = marker_.text;
        return !marker.empty() && into.width <= 2 * quoteReach() && gluedStartReadsAsQuote(into, b, glue);
    }

    // A body longer than this starts as it would alone, and no body starts
    // with a quote prefix.
    std::size_t quoteReach() const { return marker_.text.size() + 3; }

    // joinReadsAsQuote for a short `into`: the glued start, gathered.
    bool gluedStartReadsAsQuote(const Unit &into, const Unit &b, std::uint8_t glue) const
    {
        const std::size_t reach = quoteReach();
        std::string start;
        std::size_t lineStart = into.lineStart;
        for (std::int64_t line = into.firstLine; line <= std::int64_t{b.firstLine}; ++line) {
            const std::size_t lineBreak = findLineBreak(text_, lineStart);
            const std::size_t lineEnd = lineBreak == std::string_view::npos ? text_.size() : lineBreak;
            const std::uint8_t lineGlue = line == std::int64_t{b.firstLine} ? glue : glue_[line];
            if (line > into.firstLine) {
                if (lineGlue & kGlueTrim)
                    while (!start.empty() && start.back() == ' ')
                        start.pop_back();
                if (lineGlue & kGlueSpace) start += ' ';
            }
            const std::size_t bodyBegin = letter_.bodyBegin(line, lineStart, lineEnd);
            start.append(text_.substr(bodyBegin, lineEnd - bodyBegin));
            if (start.size() > reach + 4) break;
            lineStart = lineEnd + kLineBreak.size();
        }
        return parseQuotePrefix(start, marker_).depth > 0;
    }

    void join(Unit &into, const Unit &b, Decision decision)
    {
        const std::int64_t width = std::int64_t{into.width} -
                                   ((decision.glue & kGlueTrim) ? std::int64_t{into.trailingSpaces} : 0) +
                                   ((decision.glue & kGlueSpace) ? 1 : 0) + b.width -
                                   ((decision.glue & kGlueDropIndent) ? std::int64_t{b.indent} : 0);
        into.width = saturated<std::uint32_t>(width);
        // b is not blank, so the end of the joined text is b's end.
        into.trailingBlankWidth = b.trailingBlankWidth;
        into.trailingSpaces = b.trailingSpaces;
        into.closingTailWidth = b.closingTailWidth;
        const int pipes = std::min(2, pipeCount(into) + pipeCount(b));
        std::uint64_t flags = into.flags & ~(kTailFlags | kOnePipe | kTwoPipes | kSignatureSeparator |
                                             kFlowedTail | kEndsInAShortPiece);
        flags |= b.flags & (kTailFlags | kTable | kGapOf3 | kLongToken | kLatinSpacedFromIdeograph |
                            kLatinTouchingIdeograph);
        // b's end facts are the joined text's, unless reading them went
        // back to b's start.
        if (b.flags & kEndNeedsMore) flags |= kStale;
        if (pipes == 1) flags |= kOnePipe;
        if (pipes == 2) flags |= kTwoPipes;
        if (decision.kind == JoinKind::Flowed) flags |= kFlowedTail;
        if (decision.kind != JoinKind::Flowed && trimmedWidth(b) <= kMaxFragmentWidth)
            flags |= kEndsInAShortPiece;
        if (!joinKeepsTheRecordsFacts(letter_, into, b, decision.glue)) flags |= kReadInFull;
        into.flags = flags | kRebuilt;
        if (into.depth < 32) joinedAtDepth_ |= std::uint32_t{1} << into.depth;
        glue_[b.firstLine] = decision.glue;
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
        std::int64_t lastLine = (following != nullptr ? following->firstLine : lineCount_) - 1;
        std::size_t lastEnd = following != nullptr ? following->lineStart - kLineBreak.size() : contentEnd_;
        // Unitless lines between: the unit ends before the first of them.
        // (A run of joins ends long before such lines, so this is not
        // expected; it is right all the same.)
        if (following != nullptr && followsUnitlessLines(*following)) {
            std::size_t start = u.lineStart;
            for (std::int64_t line = u.firstLine;; ++line) {
                lastEnd = findLineBreak(text_, start);
                if (glue_[static_cast<std::size_t>(line) + 1] & kGlueUnitless) {
                    lastLine = line;
                    break;
                }
                start = lastEnd + kLineBreak.size();
            }
        }
        readJoinedEnd(letter_, u, lastLine, lastEnd);
        u.flags &= ~kStale;
    }

    SmartJoinResult unchanged(std::string &letter, Reading reading) const
    {
        SmartJoinResult result;
        if (reading == Reading::First) result.firstInputLine.resize(static_cast<std::size_t>(lineCount_));
        for (std::size_t i = 0; i < result.firstInputLine.size(); ++i)
            result.firstInputLine[i] = static_cast<std::int64_t>(i);
        result.text = std::move(letter);
        return result;
    }

    // Writes the rebuilt letter once, over the input itself, with the map
    // of its lines: a fresh one, or for a reading again, the previous
    // letter's map mapped through in place.
    SmartJoinResult build(std::string &letter, std::vector<std::int64_t> *previousMap)
    {
        SmartJoinResult result;
        result.joins = counts_;
        const std::size_t outputLines = units_.size() + static_cast<std::size_t>(unitlessLines_);
        outputLines_ = outputLines;
        std::int64_t *map = nullptr;
        if (previousMap != nullptr) {
            map = previousMap->data();
        } else {
            result.firstInputLine.reserve(outputLines);
            adviseHugePages(result.firstInputLine.data(), outputLines * sizeof(std::int64_t));
            result.firstInputLine.resize(outputLines);
            map = result.firstInputLine.data();
        }
        const RebuiltUnits rebuilt{letter_,
                                   {units_.data(), units_.size()},
                                   lineCount_,
                                   contentEnd_,
                                   finalLineBreak_,
                                   unitlessLines_,
                                   separatorsToWiden_,
                                   pieceCount_,
                                   letterLineLengths()};
        outputLineLengths_.resize(outputLines);
        result.text = writeRebuiltLetter(rebuilt, letter, map,
                                         previousMap != nullptr ? LineMap::ThroughPrevious : LineMap::Fresh,
                                         outputLineLengths_.data());
        outputLineLengthsKnown_ = true;
        return result;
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
    LetterFacts letterFacts_;
    // Lines "--" without a prefix or a space, which come out one byte
    // longer, as "-- ".
    std::int64_t separatorsToWiden_ = 0;
    std::int64_t linesWithTrailingBlanks_ = 0;
    std::int64_t indentedLines_ = 0; // non-blank, by two or more spaces
    ColumnEvidence evidence_;        // for the next pass's column
    std::int64_t deepest_ = 0;
    // Bit d: a pass joined lines quoted d times (d below 32).
    std::uint32_t joinedAtDepth_ = 0;
    // Bit d: a line quoted d times (d below 32) follows one quoted more
    // deeply, neither blank; kept up to date as passes join. A pass looks
    // for continuations that lost their prefix only where there are such
    // steps.
    std::uint32_t stepsDownTo_ = 0;
    // Bit d: a unit is quoted d times (d below 64), or was when the letter
    // was read; the passes only ever join units, so no depth is added.
    std::uint64_t depthsPresent_ = 0;
    // Lines the parse left without a unit, glued kGlueUnitless.
    std::int64_t unitlessLines_ = 0;
    std::size_t outputLines_ = 0;
    // The length of each line of the letter it last rebuilt (see
    // writeRebuiltLetter), for reading that letter again; known only where
    // the last letter was written.
    std::vector<std::uint8_t> outputLineLengths_;
    bool outputLineLengthsKnown_ = false;
    // The same of the letter it reads now, where that is its own output.
    std::vector<std::uint8_t> letterLineLengths_;
    bool letterLineLengthsKnown_ = false;
    const std::uint8_t *letterLineLengths() const
    {
        return letterLineLengthsKnown_ ? letterLineLengths_.data() : nullptr;
    }
    // Every line gets its unit: the reference the unitless lines are
    // tested against.
    bool keepEveryLine_ = false;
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
    return smartJoinInPieces(std::move(letter), marker, pieces);
}

SmartJoinResult smartJoinOneReading(std::string letter, std::string_view marker, std::size_t pieces)
{
    return SmartJoiner(marker, pieces).run(letter, SmartJoiner::Reading::First);
}

namespace {

SmartJoinResult smartJoinReadings(std::string letter, std::string_view marker, std::size_t pieces,
                                  SmartJoiner::EveryLine everyLine)
{
    const bool finalLineBreak = letter.ends_with(kLineBreak);
    SmartJoiner joiner(marker, pieces, everyLine);
    SmartJoinResult result = joiner.run(letter, SmartJoiner::Reading::First);
    // A person who presses the button twice must see no change the second
    // time, but the passes alone do not promise it: read afresh, with its
    // quote levels gone, the rebuilt letter can show a column of its own
    // (a rebuilt line is the widest, say). So it is read again, as a letter
    // of its own, until a reading joins nothing: most letters need one more
    // reading, none in practice more than two.
    std::vector<std::int64_t> &map = result.firstInputLine;
    for (int reading = 1; reading < kMaxReadings; ++reading) {
        const std::size_t previousLines = map.size();
        SmartJoinResult again = joiner.run(result.text, SmartJoiner::Reading::Again, &map);
        result.text = std::move(again.text);
        if (again.joins.total() == 0) break;
        std::size_t lines = joiner.outputLines();
        // A last line that came out empty ("> " alone) reads, the next time,
        // as the final line break; it is a line of its own all the same.
        if (!finalLineBreak && result.text.ends_with(kLineBreak)) map[lines++] = map[previousLines - 1];
        map.resize(lines);
        result.joins.width += again.joins.width;
        result.joins.strongEvidence += again.joins.strongEvidence;
        result.joins.flowed += again.joins.flowed;
    }
    return result;
}

} // namespace

SmartJoinResult smartJoinInPieces(std::string letter, std::string_view marker, std::size_t pieces)
{
    return smartJoinReadings(std::move(letter), marker, pieces, SmartJoiner::EveryLine::MayGoUnitless);
}

SmartJoinResult smartJoinKeepingEveryLine(std::string letter, std::string_view marker, std::size_t pieces)
{
    return smartJoinReadings(std::move(letter), marker, pieces, SmartJoiner::EveryLine::Kept);
}

} // namespace lintara
