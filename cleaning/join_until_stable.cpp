#include "join_until_stable.h"

#include "join_pass.h"
#include "line_break_scanner.h"
#include "line_breaks.h"
#include "progress.h"
#include "utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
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

// The letter's lines are numbered as they stand before the first pass. A
// join merges two neighbours, so each line of a later pass is a run of
// consecutive original lines, known by the number of its first. The entries
// of `ends_` at a run's first and last line hold each other's number (a run
// of one line holds its own): the line before run r starts at ends_[r - 1],
// and run r ends at ends_[r].
template <typename LineNumber> class RepeatedJoiner {
public:
    RepeatedJoinOutcome run(std::string text, const ProgressCallback &firstPassProgress)
    {
        RepeatedJoinOutcome outcome;
        readLines(text, firstPassProgress);
        while (!shortLines_.empty())
            outcome.joinsPerPass.add(runPass());
        outcome.joinsPerPass.add(0);
        if (outcome.joinsPerPass.passes() > 1) outcome.caretLine = writeJoinedText(text);
        outcome.text = std::move(text);
        return outcome;
    }

private:
    // Measures every line and lists the short ones; the first line is never
    // tested, so it is not listed. The first pass's steps 0..N are its
    // lines, and then a step past the end when the text has no final CR LF.
    void readLines(const std::string &text, const ProgressCallback &progress)
    {
        const std::int64_t steps = progress ? countLines(text) : 0;
        const auto reportStep = [&](std::int64_t step) {
            if (steps > 0) progress(progressPercent(step, steps));
        };

        // Every line but the last ends in an LF: room enough, counted quickly.
        const auto room = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        ends_ = std::make_unique_for_overwrite<LineNumber[]>(room);
        measures_ = std::make_unique_for_overwrite<Measure[]>(room);
        LineBreakScanner lineBreaks(text);
        std::size_t start = 0;
        for (LineNumber line = 0;; ++line) {
            const std::size_t lineBreak = lineBreaks.next();
            const std::size_t end = lineBreak == LineBreakScanner::none ? text.size() : lineBreak;
            ends_[line] = line;
            measures_[line] = measureLine(std::string_view(text).substr(start, end - start));
            if (line > 0 && isShort(measures_[line])) shortLines_.push_back(line);
            reportStep(static_cast<std::int64_t>(line));
            if (lineBreak == LineBreakScanner::none) {
                lineCount_ = line + 1;
                if (static_cast<std::int64_t>(lineCount_) == steps) reportStep(steps);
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
        for (std::size_t next = 0; next < shortLines_.size(); ++next) {
            const LineNumber line = shortLines_[next];
            if (line == movedUp) {
                shortLines_[kept++] = line;
                continue;
            }
            const LineNumber last = ends_[line];
            const LineNumber receiver = ends_[line - 1];
            ends_[receiver] = last;
            ends_[last] = receiver;
            measures_[receiver] = joined(measures_[receiver], measures_[line]);
            ++joins;
            movedUp = last + 1;
            lastReceiver_ = receiver;
            // Joining the letter's last line leaves its line break before it
            // at the end. (A last line after a final CR LF is empty, never
            // short, so it never comes here.)
            if (last == lineCount_ - 1) endsWithAddedBreak_ = true;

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

    // Rewrites the text in place with the line breaks inside every run
    // removed. Returns the caret line: the line after the last pass's last
    // receiver.
    std::int64_t writeJoinedText(std::string &text) const
    {
        std::int64_t caretLine = 0;
        std::int64_t outputLine = 0;
        // Bytes [kept, end) are still to move down to `write`; only the line
        // breaks that go cause a move.
        std::size_t write = 0;
        std::size_t kept = 0;
        const auto moveKept = [&](std::size_t end) {
            if (end == kept) return;
            if (write != kept) std::memmove(text.data() + write, text.data() + kept, end - kept);
            write += end - kept;
        };
        LineBreakScanner lineBreaks(text);
        for (LineNumber first = 0; first < lineCount_;) {
            const LineNumber last = ends_[first];
            if (first == lastReceiver_) caretLine = outputLine + 1;
            for (LineNumber line = first; line < last; ++line) {
                const std::size_t lineBreak = lineBreaks.next();
                moveKept(lineBreak);
                kept = lineBreak + kLineBreak.size();
            }
            if (last + 1 < lineCount_) lineBreaks.next();
            ++outputLine;
            first = last + 1;
        }
        moveKept(text.size());
        if (endsWithAddedBreak_) {
            // A join removed a break before this one, so it fits.
            std::memcpy(text.data() + write, kLineBreak.data(), kLineBreak.size());
            write += kLineBreak.size();
        }
        text.resize(write);
        return caretLine;
    }

    LineNumber lineCount_ = 0;
    std::unique_ptr<LineNumber[]> ends_;
    std::unique_ptr<Measure[]> measures_; // of the run that starts at each line
    std::vector<LineNumber> shortLines_;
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
