/*
 * Pins down how a line list splits, reads and edits CR LF text, with the exact text and count
 * expected after each edit. Lines are numbered from 0, and an empty piece after the final break is
 * not counted, though it can still be written to. Reads out of range give an empty string, and
 * edits below 0 or beyond that piece change nothing. The tests build their lists through the
 * fixture's make, so no test body names a concrete list.
 */
#pragma once

// The results every line list must give, as a typed test suite. Each
// implementation instantiates it with a fixture type that has
//   std::unique_ptr<lintara::LineList> make(std::string text);
// so the in-memory list and the text area's list run the same table.

#include "cleaning/line_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace lintara::conformance {

// Makes CR and LF visible in failure messages; the added quotes make an empty text show up as
// well.
inline std::string show(const std::string &text)
{
    std::string shown;
    for (const char c : text) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return "\"" + shown + "\"";
}

// GoogleTest builds a fresh fixture for each test, but the rows within one test share factory_, so
// a factory must allow make to be called repeatedly.
template <typename Factory> class LineListConformance : public ::testing::Test {
protected:
    std::unique_ptr<LineList> make(const std::string &text) { return factory_.make(text); }
    Factory factory_;
};

TYPED_TEST_SUITE_P(LineListConformance);

TYPED_TEST_P(LineListConformance, CountsLinesWithoutTheEmptyLastOne)
{
    // For example, "a\r\n\r\n" splits into "a", "" and "": only the last empty piece is left out,
    // so the count is 2.
    const struct {
        std::string text;
        std::int64_t count;
    } cases[] = {
        {"", 0}, {"abc", 1}, {"abc\r\n", 1}, {"\r\n", 1}, {"a\r\n\r\n", 2}, {"a\r\nb", 2}, {"中文\r\n字", 2},
    };
    for (const auto &c : cases) {
        const auto lines = this->make(c.text);
        EXPECT_EQ(lines->count(), c.count) << show(c.text);
    }
}

TYPED_TEST_P(LineListConformance, ReadsLinesAndEmptyPastTheEnd)
{
    const std::string longLine(5000, 'x');
    // An empty line and a line out of range read the same, so a caller needs count to tell them
    // apart.
    const struct {
        std::string text;
        std::int64_t index;
        std::string line;
    } cases[] = {
        {"", 0, ""},
        {"", 3, ""},
        {"a\r\nb", 1, "b"},
        {"a\r\nb", 2, ""},
        {"a\r\nb\r\n", 2, ""},
        {"a\r\nb", -1, ""},
        {"a\r\n中\u00A0文\u2028字", 1, "中\u00A0文\u2028字"}, // no-break and line separators are characters
        {"x\r\n" + longLine + "\r\ny", 1, longLine},          // read whole, no 4096-byte cut
    };
    for (const auto &c : cases) {
        const auto lines = this->make(c.text);
        EXPECT_EQ(lines->line(c.index), c.line) << show(c.text) << " line " << c.index;
    }
}

TYPED_TEST_P(LineListConformance, WritesGiveTheExactText)
{
    using Edit = std::function<void(LineList &)>;
    // replaceLine(2) works on "a\r\nb\r\n", where an empty third piece follows the break and
    // becomes a counted line, but does nothing on "a\r\nb", which has no such piece. deleteLine
    // takes a line with the break after it; a last line without one leaves the break before it in
    // place. append adds a break after the new text if the old text was empty or ended with one,
    // and otherwise puts a break only before it.
    const struct {
        const char *what;
        std::string text;
        Edit edit;
        std::string result;
        std::int64_t count;
    } cases[] = {
        // Replace
        {"replace a line", "a\r\nb\r\nc", [](LineList &l) { l.replaceLine(1, "中X"); }, "a\r\n中X\r\nc", 3},
        {"replace past the end", "a\r\nb", [](LineList &l) { l.replaceLine(2, "Z"); }, "a\r\nb", 2},
        {"replace the uncounted last line with nothing", "a\r\nb\r\n",
         [](LineList &l) { l.replaceLine(2, ""); }, "a\r\nb\r\n", 2},
        {"replace the uncounted last line", "a\r\nb\r\n", [](LineList &l) { l.replaceLine(2, "Z"); },
         "a\r\nb\r\nZ", 3},
        {"replace line 0 of an empty text", "", [](LineList &l) { l.replaceLine(0, "Z"); }, "Z", 1},
        {"replace at a negative index", "a", [](LineList &l) { l.replaceLine(-1, "Z"); }, "a", 1},
        // Delete
        {"delete a middle line", "a\r\nb\r\nc", [](LineList &l) { l.deleteLine(1); }, "a\r\nc", 2},
        {"delete the first line", "a\r\nb\r\nc", [](LineList &l) { l.deleteLine(0); }, "b\r\nc", 2},
        {"delete the last line keeps the break before it", "a\r\nb", [](LineList &l) { l.deleteLine(1); },
         "a\r\n", 1},
        {"delete the last counted line", "a\r\nb\r\n", [](LineList &l) { l.deleteLine(1); }, "a\r\n", 1},
        {"delete the only line", "abc", [](LineList &l) { l.deleteLine(0); }, "", 0},
        {"delete the uncounted last line", "a\r\n", [](LineList &l) { l.deleteLine(1); }, "a\r\n", 1},
        {"delete an empty line", "a\r\n\r\nb\r\n", [](LineList &l) { l.deleteLine(1); }, "a\r\nb\r\n", 2},
        {"delete past the end", "a\r\nb", [](LineList &l) { l.deleteLine(5); }, "a\r\nb", 2},
        {"delete at a negative index", "a\r\nb", [](LineList &l) { l.deleteLine(-1); }, "a\r\nb", 2},
        // Append
        {"append to an empty text", "", [](LineList &l) { l.append("X"); }, "X\r\n", 1},
        {"append after a final break", "abc\r\n", [](LineList &l) { l.append("X"); }, "abc\r\nX\r\n", 2},
        {"append without a final break", "abc", [](LineList &l) { l.append("X"); }, "abc\r\nX", 2},
        {"append a letter to an empty text", "", [](LineList &l) { l.append("p\r\nq\r\n"); },
         "p\r\nq\r\n\r\n", 3},
        {"append a letter after a final break", "a\r\n", [](LineList &l) { l.append("p\r\n"); },
         "a\r\np\r\n\r\n", 3},
        {"append a letter without a final break", "a", [](LineList &l) { l.append("p\r\n"); }, "a\r\np\r\n",
         2},
        // Clear
        {"clear", "a\r\nb\r\n", [](LineList &l) { l.clear(); }, "", 0},
    };
    for (const auto &c : cases) {
        const auto lines = this->make(c.text);
        c.edit(*lines);
        EXPECT_EQ(show(lines->text()), show(c.result)) << c.what;
        EXPECT_EQ(lines->count(), c.count) << c.what;
    }
}

TYPED_TEST_P(LineListConformance, AppendedLetterEndsWithAnEmptyCountedLine)
{
    const auto lines = this->make("");
    lines->append("p\r\nq\r\n");
    EXPECT_EQ(lines->count(), 3);
    EXPECT_EQ(lines->line(2), "");
    EXPECT_EQ(lines->line(3), "");
    // The text already ends with a break, so this adds p, q and another empty counted line: 3 + 3
    // = 6.
    lines->append("p\r\nq\r\n");
    EXPECT_EQ(lines->count(), 6);
}

// Each TYPED_TEST_P above must be named here, since GoogleTest reports an error for one left out;
// the types are bound later, where the suite is instantiated.
REGISTER_TYPED_TEST_SUITE_P(LineListConformance, CountsLinesWithoutTheEmptyLastOne,
                            ReadsLinesAndEmptyPastTheEnd, WritesGiveTheExactText,
                            AppendedLetterEndsWithAnEmptyCountedLine);

} // namespace lintara::conformance
