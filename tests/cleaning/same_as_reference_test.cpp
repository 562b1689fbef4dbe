// The fast passes against the literal step-by-step ones on many generated
// letters: same text, same count, same bar values, same caret.

#include "cleaning/join_pass.h"
#include "cleaning/line_breaks.h"
#include "cleaning/memory_line_list.h"
#include "cleaning/strip_pass.h"
#include "reference/random_letters.h"
#include "reference/reference_passes.h"
#include "test_text.h"

#include <gtest/gtest.h>

namespace lintara {
namespace {

using testtext::bars;

// Byte offset where line `line` of a CR LF text starts.
std::size_t lineStart(const std::string &text, std::int64_t line)
{
    std::size_t at = 0;
    for (std::int64_t i = 0; i < line; ++i) at = findLineBreak(text, at) + kLineBreak.size();
    return at;
}

TEST(SameAsReference, StrippingPass)
{
    reference::RandomLetters letters(1);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = letters.letter();
        const std::string field = letters.markerField();
        MemoryLineList lines(text);
        const reference::PassRecord expected = reference::stripPass(lines, field);

        std::vector<int> bar;
        const StripOutcome outcome =
            stripQuoteMarkers(text, markerFromField(field), [&bar](int percent) { bar.push_back(percent); });
        ASSERT_EQ(bars(outcome.text), bars(lines.text())) << bars(text) << " marker [" << field << "]";
        ASSERT_EQ(outcome.cycles, expected.count) << bars(text) << " marker [" << field << "]";
        ASSERT_EQ(bar, expected.progress) << bars(text);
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
            const std::size_t caretBefore = lines.caret();
            const reference::PassRecord expected = reference::joinPass(lines);
            std::vector<int> bar;
            JoinOutcome outcome = joinShortLines(text, [&bar](int percent) { bar.push_back(percent); });
            ASSERT_EQ(bars(outcome.text), bars(lines.text())) << bars(text) << " pass " << pass;
            ASSERT_EQ(outcome.joins, expected.count) << bars(text) << " pass " << pass;
            ASSERT_EQ(bar, expected.progress) << bars(text) << " pass " << pass;
            if (outcome.joins > 0)
                ASSERT_EQ(lineStart(outcome.text, outcome.caretLine), lines.caret()) << bars(text);
            else
                ASSERT_EQ(lines.caret(), caretBefore) << bars(text);
            text = std::move(outcome.text);
            if (expected.count == 0) break;
        }
    }
}

} // namespace
} // namespace lintara
