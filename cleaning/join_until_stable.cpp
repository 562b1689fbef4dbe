#include "cleaning/join_until_stable.h"

#include "cleaning/join_pass.h"
#include "cleaning/line_break_scanner.h"
#include "cleaning/line_breaks.h"
#include "cleaning/progress.h"
#include "cleaning/utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace lintara {
namespace {

// What decides whether a line is short: its byte count and its width. Both
// add up when lines are joined. Past either limit a line is kLongLine for
// good, so a byte each is enough.
struct Measure {
    std::uint8_t bytes;
    std::uint8_t width;
};

constexpr Measure kLongLine{0xFF, 0xFF};
static_assert(kLongLine.bytes > kMostBytesOfShortLine && kLongLine.width > kWidestShortLine);

Measure measure(std::int64_t bytes, std::int64_t width)
{
    if (bytes > kMostBytesOfShortLine || width > kWidestShortLine) return kLongLine;
    return {static_cast<std::uint8_t>(bytes), static_cast<std::uint8_t>(width)};
}

Measure measureLine(std::string_view line)
{
    if (line.size() > kMostBytesOfShortLine) return kLongLine;
    return measure(static_cast<std::int64_t>(line.size()), utf8::big5Width(line));
}

Measure joined(Measure line, Measure appended)
{
    return measure(std::int64_t{line.bytes} + appended.bytes, std::int64_t{line.width} + appended.width);
}

bool isShort(Measure m) { return isShortLine(m.bytes, m.width); }

// A run of blank lines, kept as one node: the blank lines it still holds
// apart, and how many it had.
template <typename LineNumber> struct BlankRun {
    LineNumber node;
    LineNumber lines;
    LineNumber apart;
};

// The letter's lines as nodes, numbered as they stand before the first pass:
// one per line, except that a run of blank lines (not the empty line after a
// final CR LF) is one node, so that a short line climbing it costs nothing
// per blank line. A join merges neighbours, so each line of a later pass is a
// run of consecutive nodes, known by the number of its first. The entries of
// `ends_` at a run's first and last node hold each other's number (a run of
// one node holds its own): the line before run r starts at ends_[r - 1], and
// run r ends at ends_[r]. A node that is a run of blank lines is a run by
// itself; its entry in `ends_` is its place in `blankRuns_`.
template <typename LineNumber> class RepeatedJoiner {
public:
    RepeatedJoinOutcome run(std::string text, const ProgressCallback &firstPassProgress)
    {
        RepeatedJoinOutcome outcome;
        readLines(text, firstPassProgress);
        while (!shortLines_.empty()) {
            const std::int64_t joins = runPass();
            outcome.joinsPerPass.add(joins);
            outcome.joinsPerPass.add(joins, climbAtOnce());
        }
        outcome.joinsPerPass.add(0);
        if (outcome.joinsPerPass.passes() > 1) outcome.caretLine = writeJoinedText(text);
        outcome.text = std::move(text);
        return outcome;
    }

private:
    static constexpr Measure kBlankRun{0xFE, 0xFE};
    static_assert(kBlankRun.bytes > kMostBytesOfShortLine && kBlankRun.width > kWidestShortLine);

    static bool isBlankRun(Measure m) { return m.bytes == kBlankRun.bytes && m.width == kBlankRun.width; }

    // Measures every line and lists the short ones; the first line is never
    // tested, so it is not listed. The first pass's steps 0..N are its
    // lines, and then a step past the end when the text has no final CR LF.
    void readLines(const std::string &text, const ProgressCallback &progress)
    {
        const std::int64_t steps = progress ? countLines(text) : 0;
        const auto reportStep = [&](std::int64_t step) {
            if (steps > 0) progress(progressPercent(step, steps));
        };

        // Room for lines of 32 bytes on average (mail is wrapped wider);
        // more only for letters of shorter lines. Counting the lines first
        // would cost a search through the whole letter.
        ends_.reserve(text.size() / 32 + 1);
        measures_.reserve(text.size() / 32 + 1);
        // Likewise for the short lines and the runs of blank lines, which
        // are fewer; reserving is free until used, growing is not.
        shortLines_.reserve(text.size() / 64 + 1);
        blankRuns_.reserve(text.size() / 128 + 1);
        LineBreakScanner lineBreaks(text);
        std::size_t start = 0;
        LineNumber node = 0;
        for (std::int64_t line = 0;; ++line) {
            const std::size_t lineBreak = lineBreaks.next();
            const std::size_t end = lineBreak == LineBreakScanner::none ? text.size() : lineBreak;
            reportStep(line);
            if (lineBreak != LineBreakScanner::none && end == start) {
                if (node > 0 && isBlankRun(measures_[node - 1])) {
                    BlankRun<LineNumber> &run = blankRuns_[ends_[node - 1]];
                    ++run.lines;
                    ++run.apart;
                } else {
                    ends_.push_back(static_cast<LineNumber>(blankRuns_.size()));
                    measures_.push_back(kBlankRun);
                    blankRuns_.push_back({node, 1, 1});
                    ++node;
                }
            } else {
                ends_.push_back(node);
                measures_.push_back(measureLine(std::string_view(text).substr(start, end - start)));
                if (node > 0 && isShort(measures_[node])) shortLines_.push_back(node);
                ++node;
            }
            if (lineBreak == LineBreakScanner::none) {
                nodeCount_ = node;
                if (line + 1 == steps) reportStep(steps);
                return;
            }
            start = lineBreak + kLineBreak.size();
        }
    }

    // One pass over the short lines, in order. Each is joined onto the line
    // before it, unless that line was itself joined in this pass: then this
    // one has moved up into its place and is not tested. Every short line at
    // the pass's start is still unchanged when its turn comes (a line changes
    // only when the line after it is joined), so the pass joins exactly where
    // the step-by-step pass does. The list is rewritten in place into the
    // short lines after the pass: those left alone, and lines that a join
    // left short (a blank line that took a short one, or a short one that
    // took a short one). Returns the join count.
    std::int64_t runPass()
    {
        std::int64_t joins = 0;
        std::size_t kept = 0;
        LineNumber movedUp = 0; // none: the first line is never listed
        climbed_.clear();
        onlyClimbs_ = true;
        for (std::size_t next = 0; next < shortLines_.size(); ++next) {
            const LineNumber line = shortLines_[next];
            if (line == movedUp) {
                shortLines_[kept++] = line;
                continue;
            }
            const LineNumber last = ends_[line];
            ++joins;
            movedUp = last + 1;
            // Joining the letter's last line leaves its line break before it
            // at the end. (A last line after a final CR LF is empty, never
            // short, so it never comes here.)
            if (last == nodeCount_ - 1) endsWithAddedBreak_ = true;

            const LineNumber before = line - 1;
            if (isBlankRun(measures_[before])) {
                BlankRun<LineNumber> &run = blankRuns_[ends_[before]];
                if (run.apart > 1) {
                    // The run's last blank line takes the short line: the
                    // short line is now one blank line higher, unchanged.
                    --run.apart;
                    climbed_.push_back(ends_[before]);
                    lastReceiver_ = line;
                    shortLines_[kept++] = line;
                    continue;
                }
                // Its only blank line takes it: the node is that line now.
                run.apart = 0;
                ends_[before] = before;
                measures_[before] = Measure{0, 0};
            }
            onlyClimbs_ = false;
            const LineNumber receiver = ends_[before];
            ends_[receiver] = last;
            ends_[last] = receiver;
            measures_[receiver] = joined(measures_[receiver], measures_[line]);
            lastReceiver_ = receiver;

            // The receiver comes right after every line listed so far; if it
            // is listed, it is the last of them.
            const bool listed = kept > 0 && shortLines_[kept - 1] == receiver;
            const bool nowShort = receiver > 0 && isShort(measures_[receiver]);
            if (nowShort && !listed) shortLines_[kept++] = receiver;
            if (!nowShort && listed) --kept;
        }
        shortLines_.resize(kept);
        return joins;
    }

    // When every join of the pass just made was a short line climbing a run
    // of blank lines, nothing else changed, so the next passes do the same
    // until one of those runs is down to its last blank line: makes them at
    // once. Returns how many passes that was.
    std::int64_t climbAtOnce()
    {
        if (!onlyClimbs_ || climbed_.empty()) return 0;
        LineNumber fewest = std::numeric_limits<LineNumber>::max();
        for (const LineNumber run : climbed_)
            fewest = std::min(fewest, blankRuns_[run].apart);
        const LineNumber passes = fewest - 1;
        for (const LineNumber run : climbed_)
            blankRuns_[run].apart -= passes;
        return static_cast<std::int64_t>(passes);
    }

    // Rewrites the text in place without the line breaks inside every run
    // of nodes and without the blank lines that were climbed. Returns the
    // caret line: the line after the last pass's last receiver.
    std::int64_t writeJoinedText(std::string &text) const
    {
        std::int64_t caretLine = 0;
        std::int64_t outputLine = 0;
        // Bytes [kept, end) are still to move down to `write`; only what is
        // dropped causes a move.
        std::size_t write = 0;
        std::size_t kept = 0;
        std::size_t read = 0;
        const auto drop = [&](std::size_t from, std::size_t to) {
            if (from > kept) {
                if (write != kept) std::memmove(text.data() + write, text.data() + kept, from - kept);
                write += from - kept;
            }
            kept = to;
        };
        LineBreakScanner lineBreaks(text);
        std::size_t nextBlankRun = 0;
        for (LineNumber first = 0; first < nodeCount_;) {
            const bool blankRunFirst = isBlankRun(measures_[first]);
            const LineNumber last = blankRunFirst ? first : ends_[first];
            if (first == lastReceiver_) caretLine = outputLine + 1;
            for (LineNumber node = first; node <= last; ++node) {
                if (nextBlankRun < blankRuns_.size() && blankRuns_[nextBlankRun].node == node) {
                    // The blank lines still apart stay; the climbed ones go,
                    // with the break that joined the last of them on.
                    const BlankRun<LineNumber> &run = blankRuns_[nextBlankRun++];
                    const std::size_t end = read + kLineBreak.size() * run.lines;
                    drop(read + kLineBreak.size() * run.apart, end);
                    outputLine += run.apart;
                    read = end;
                    lineBreaks.seek(read);
                    continue;
                }
                const std::size_t lineBreak = lineBreaks.next();
                if (lineBreak == LineBreakScanner::none) {
                    read = text.size();
                    break;
                }
                read = lineBreak + kLineBreak.size();
                if (node < last) drop(lineBreak, read);
            }
            if (!blankRunFirst) ++outputLine;
            first = last + 1;
        }
        drop(text.size(), text.size());
        if (endsWithAddedBreak_) {
            // A join removed a break before this one, so it fits.
            std::memcpy(text.data() + write, kLineBreak.data(), kLineBreak.size());
            write += kLineBreak.size();
        }
        text.resize(write);
        return caretLine;
    }

    LineNumber nodeCount_ = 0;
    std::vector<LineNumber> ends_;
    std::vector<Measure> measures_; // of the run that starts at each node
    std::vector<BlankRun<LineNumber>> blankRuns_;
    std::vector<LineNumber> shortLines_;
    std::vector<LineNumber> climbed_; // runs of blank lines climbed in the last pass
    bool onlyClimbs_ = false;
    LineNumber lastReceiver_ = 0;
    bool endsWithAddedBreak_ = false;
};

template <typename LineNumber>
RepeatedJoinOutcome joinWith(std::string text, const ProgressCallback &firstPassProgress)
{
    return RepeatedJoiner<LineNumber>().run(std::move(text), firstPassProgress);
}

} // namespace

RepeatedJoinOutcome joinUntilStable(std::string text, const ProgressCallback &firstPassProgress)
{
    // Every line but the last ends in a 2-byte line break, so the line count
    // is at most half the size, plus one; and the last number plus one must
    // fit too.
    if (text.size() / 2 + 2 <= std::numeric_limits<std::uint32_t>::max())
        return joinWith<std::uint32_t>(std::move(text), firstPassProgress);
    return joinWith<std::uint64_t>(std::move(text), firstPassProgress);
}

namespace detail {
RepeatedJoinOutcome joinUntilStableWithWideLineNumbers(std::string text,
                                                       const ProgressCallback &firstPassProgress)
{
    return joinWith<std::uint64_t>(std::move(text), firstPassProgress);
}
} // namespace detail

} // namespace lintara
