// The fast passes against the literal step-by-step ones on many generated
// letters: same text, same count, same bar values, same caret.

#include "cleaning/clean_letter.h"
#include "cleaning/join_pass.h"
#include "cleaning/join_until_stable.h"
#include "cleaning/line_breaks.h"
#include "cleaning/memory_line_list.h"
#include "cleaning/strip_pass.h"
#include "tests/reference/random_letters.h"
#include "tests/reference/reference_passes.h"
#include "tests/support/bar_values.h"
#include "tests/support/test_text.h"

#include <gtest/gtest.h>

namespace lintara {
namespace {

using testtext::bars;
using testtext::BarValues;

// Byte offset where line `line` of a CR LF text starts.
std::size_t lineStart(const std::string &text, std::int64_t line)
{
    // The text must have at least `line` breaks. With fewer, findLineBreak returns npos, and
    // adding the break's size would wrap round to a small, wrong offset.
    std::size_t at = 0;
    for (std::int64_t i = 0; i < line; ++i)
        at = findLineBreak(text, at) + kLineBreak.size();
    return at;
}

TEST(SameAsReference, StrippingPass)
{
    reference::RandomLetters letters(1);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = letters.letter();
        const std::string field = letters.markerField();
        // The list gets a copy of the text. The reference pass then edits the list in place, so
        // afterwards `lines` holds the expected text while `text` is still the input for the fast
        // pass.
        MemoryLineList lines(text);
        const reference::PassRecord expected = reference::stripPass(lines, field);

        BarValues bar;
        const StripOutcome outcome = stripQuoteMarkers(text, markerFromField(field), bar.recorder());
        ASSERT_EQ(bars(outcome.text), bars(lines.text())) << bars(text) << " marker [" << field << "]";
        ASSERT_EQ(outcome.cycles, expected.count) << bars(text) << " marker [" << field << "]";
        ASSERT_EQ(bar.values, expected.progress) << bars(text);
        ASSERT_EQ(lines.caret(), lines.text().size()) << bars(text); // the caret ends at the end
    }
}

TEST(SameAsReference, JoiningPassesUntilNothingJoins)
{
    reference::RandomLetters letters(2);
    for (int round = 0; round < 20000; ++round) {
        std::string text = letters.letter();
        MemoryLineList lines(text);
        for (int pass = 1;; ++pass) {
            // A pass that joins nothing must leave the caret alone, so its place before the pass
            // has to be noted before joinPass runs.
            const std::size_t caretBefore = lines.caret();
            const reference::PassRecord expected = reference::joinPass(lines);
            BarValues bar;
            JoinOutcome outcome = joinShortLines(text, bar.recorder());
            ASSERT_EQ(bars(outcome.text), bars(lines.text())) << bars(text) << " pass " << pass;
            ASSERT_EQ(outcome.joins, expected.count) << bars(text) << " pass " << pass;
            ASSERT_EQ(bar.values, expected.progress) << bars(text) << " pass " << pass;
            // caretLine is compared only after a pass that joined something, as the offset where
            // that line starts in the new text.
            if (outcome.joins > 0)
                ASSERT_EQ(lineStart(outcome.text, outcome.caretLine), lines.caret()) << bars(text);
            else
                ASSERT_EQ(lines.caret(), caretBefore) << bars(text);
            // The fast pass goes on from its own output, as the reference goes on from the edited
            // list. The two were just found equal, so both enter the next pass with the same text.
            text = std::move(outcome.text);
            if (expected.count == 0) break;
        }
    }
}

// Joining passes run one after the other over the line list until one joins
// nothing, as the automatic run did it.
struct PassesOneAfterAnother {
    std::vector<std::int64_t> joinsPerPass;
    std::vector<int> firstPassBar;
};

PassesOneAfterAnother joinPassesUntilNothingJoins(LineList &lines)
{
    PassesOneAfterAnother passes;
    for (;;) {
        const reference::PassRecord pass = reference::joinPass(lines);
        // Only the first pass's bar is kept, because the repeated joining is expected to report
        // those values and no more.
        if (passes.joinsPerPass.empty()) passes.firstPassBar = pass.progress;
        // The count is stored before the test for zero, so the list is never empty and its last
        // entry is 0. A text with nothing to join gives {0}.
        passes.joinsPerPass.push_back(pass.count);
        if (pass.count == 0) return passes;
    }
}

using RepeatedJoining = RepeatedJoinOutcome (*)(std::string, const ProgressCallback &);

// Takes the joining function as a parameter so that both versions go through the same checks.
void expectSameAsPassesOneAfterAnother(const std::string &text, RepeatedJoining join)
{
    MemoryLineList lines(text);
    const PassesOneAfterAnother expected = joinPassesUntilNothingJoins(lines);
    std::vector<int> bar;
    const RepeatedJoinOutcome outcome = join(text, [&bar](int percent) { bar.push_back(percent); });
    ASSERT_EQ(bars(outcome.text), bars(lines.text())) << bars(text);
    ASSERT_EQ(outcome.joinsPerPass.perPass(), expected.joinsPerPass) << bars(text);
    ASSERT_EQ(bar, expected.firstPassBar) << bars(text);
    // More than one pass means the first one joined something and moved the caret. With {0} alone
    // there is no caret line to compare.
    if (expected.joinsPerPass.size() > 1) {
        ASSERT_EQ(lineStart(outcome.text, outcome.caretLine), lines.caret()) << bars(text);
    }
}

TEST(SameAsReference, RepeatedJoiningAtOnce)
{
    reference::RandomLetters letters(3);
    for (int round = 0; round < 10000; ++round) {
        const std::string text = round % 3 == 0 ? letters.letter() : letters.letterWithRuns();
        // An ASSERT inside the helper only leaves the helper. This macro carries the failure out
        // here and stops the loop at the first letter that differs.
        ASSERT_NO_FATAL_FAILURE(expectSameAsPassesOneAfterAnother(text, joinUntilStable));
        ASSERT_NO_FATAL_FAILURE(
            expectSameAsPassesOneAfterAnother(text, detail::joinUntilStableWithWideLineNumbers));
    }
}

TEST(SameAsReference, WholeCleaning)
{
    reference::RandomLetters letters(4);
    for (int round = 0; round < 5000; ++round) {
        const std::string text = letters.letterWithRuns();
        const std::string field = round % 2 == 0 ? std::string(">") : letters.markerField();
        MemoryLineList lines(text);
        // Stripping comes first and joining works on the same list after it, because a line may be
        // short enough to join only once its markers are gone. cleanLetter must give the result of
        // this order in one call.
        const std::int64_t cycles = reference::stripPass(lines, field).count;
        const PassesOneAfterAnother passes = joinPassesUntilNothingJoins(lines);

        const CleanedLetter cleaned = cleanLetter(text, markerFromField(field));
        ASSERT_EQ(bars(cleaned.text), bars(lines.text())) << bars(text) << " marker [" << field << "]";
        ASSERT_EQ(cleaned.strippingCycles, cycles) << bars(text) << " marker [" << field << "]";
        ASSERT_EQ(cleaned.joinsPerPass.perPass(), passes.joinsPerPass)
            << bars(text) << " marker [" << field << "]";
    }
}

} // namespace
} // namespace lintara
