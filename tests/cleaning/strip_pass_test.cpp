#include "cleaning/strip_pass.h"

#include "tests/support/bar_values.h"
#include "tests/support/test_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace lintara {
namespace {

using testtext::bars;
using testtext::BarValues;
using testtext::crlf;

TEST(StripPass, RemovesMarkersAndSpacesCycleByCycle)
{
    const struct {
        std::string_view field, line, result;
        std::int64_t cycles;
    } cases[] = {
        // The usual marker
        {">", "> > text", "text", 2},
        {">", ">abc def", "abcdef", 1}, // the first space anywhere goes
        {">", " a > b", "a  b", 1},     // a leading space starts it; the first marker anywhere goes
        {">", ">>>", "", 3},
        {">", "> >", "", 2},
        {">", "   text", "text", 3}, // cycles without any marker count too
        {">", "a > b", "a > b", 0},
        {">", "> text > more", "text > more", 1},
        {">", " ", "", 1},
        {">", "", "", 0},
        // The marker field's text is trimmed
        {" > ", "> > text", "text", 2},
        {"", "  x", "x", 2},
        {"   ", "> > text", "> > text", 0},
        // Markers of several characters lose their first character per cycle
        {">>", ">> text", ">text", 1},
        {">>", ">>> a", ">a", 2},
        {"> >", "> > text", "> text", 1},
        {">>", ">>>>>>", ">", 5},
        // Chinese and garbled markers are removed whole, never split
        {"中", "中 文中字", "文中字", 1},
        {"文", " 中文字", "中字", 1},
        {"|", " 許|功", "許功", 1}, // a one-byte marker is only ever a whole character
        {"|", "| 中文", "中文", 1},
    };
    for (const auto &c : cases) {
        const StripOutcome outcome = stripQuoteMarkers(std::string(c.line), markerFromField(c.field));
        EXPECT_EQ(outcome.text, c.result) << "marker [" << c.field << "] line [" << c.line << "]";
        EXPECT_EQ(outcome.cycles, c.cycles) << "marker [" << c.field << "] line [" << c.line << "]";
    }
}

TEST(StripPass, WorksOnEveryLineAndKeepsTheBreaks)
{
    const struct {
        std::string_view text, result;
        std::int64_t cycles;
        std::vector<int> bar;
    } cases[] = {
        {"", "", 0, {}}, // N = 0: the bar is never set
        {"> a|> > b|", "a|b|", 3, {0, 50, 100}},
        {"> a|> > b", "a|b", 3, {0, 50, 100}}, // the step past the last line still shows 100
        {"|> |", "||", 1, {0, 50, 100}},
        {"> x\r> y|\n> z", "x\r> y|\n> z", 1, {0, 50, 100}}, // lone CR and LF are no line breaks
    };
    for (const auto &c : cases) {
        BarValues bar;
        const StripOutcome outcome = stripQuoteMarkers(crlf(c.text), ">", bar.recorder());
        EXPECT_EQ(bars(outcome.text), bars(crlf(c.result))) << bars(crlf(c.text));
        EXPECT_EQ(outcome.cycles, c.cycles) << bars(crlf(c.text));
        EXPECT_EQ(bar.values, c.bar) << bars(crlf(c.text));
    }
}

TEST(StripPass, HandlesHugeLinesInLinearTime)
{
    // A quadratic pass would take minutes on these.
    const std::string markers(2'000'000, '>');
    EXPECT_EQ(stripQuoteMarkers(markers, ">").cycles, 2'000'000);
    const StripOutcome doubled = stripQuoteMarkers(markers, ">>");
    EXPECT_EQ(doubled.text, ">");
    EXPECT_EQ(doubled.cycles, 1'999'999);
    std::string spaced(1'000'000, ' ');
    spaced += std::string(1'000'000, '>');
    const StripOutcome spacedOutcome = stripQuoteMarkers(spaced, ">>");
    EXPECT_EQ(spacedOutcome.cycles, 1'000'000);
    EXPECT_EQ(spacedOutcome.text, ">");
}

} // namespace
} // namespace lintara
