// The letter families are what smart joining is measured on: each must be
// the letters it claims to be, with the typed lines that make them.

#include "tests/smart/family_scores.h"
#include "tests/smart/family_table.h"
#include "tests/smart/letter_families.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace lintara::smart {
namespace {

// The prefix of the name in the traits table is what decides here. Renaming a family there moves
// it in or out of the two tests that ask this question.
bool isGenerated(const FamilyTraits &family)
{
    return std::string_view(family.name).starts_with("generated");
}

// Counts the quote markers at the start of a line, reading through the spaces between them and
// stopping at the first other character. Both ">> text" and "> > text" give 2, while "text > more"
// gives 0. A typed line that itself begins with '>' counts as quoted.
int markers(std::string_view line)
{
    int count = 0;
    for (const char c : line) {
        if (c == '>')
            ++count;
        else if (c != ' ')
            break;
    }
    return count;
}

// Returns the leading spaces and tabs, which is the whole text when it holds nothing else. Other
// kinds of space end the run.
std::u32string indentationOf(std::u32string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && (text[end] == U' ' || text[end] == U'\t'))
        ++end;
    return std::u32string(text.substr(0, end));
}

// A line continues the one above when both come from the same typed line. The first line has
// nothing above it, and testing that first keeps the index from going below zero.
bool continues(const GeneratedLetter &letter, std::size_t line)
{
    return line > 0 && letter.origin[line] == letter.origin[line - 1];
}

TEST(LetterFamilies, SameSeedSameLetters)
{
    // The three generators advance in step, one letter per family each, so every comparison is
    // between letters at the same place in their sequences.
    FamilyLetters first(11), second(11), other(12);
    for (const FamilyTraits &family : letterFamilies()) {
        const std::string text = first.next(family.family).text();
        EXPECT_EQ(text, second.next(family.family).text()) << family.name;
        EXPECT_NE(text, other.next(family.family).text()) << family.name;
    }
}

// The generated families are the letters the generated-letter test has
// always measured: the same seed gives the same letters in the same order.
TEST(LetterFamilies, GeneratedFamiliesAreTheGeneratedLetters)
{
    FamilyLetters families(20261215);
    QuotedLetters letters(20261215);
    for (const FamilyTraits &family : letterFamilies()) {
        if (!isGenerated(family)) continue;
        // All five letters of one family are drawn before the next family begins. The generated
        // families share one sequence, so interleaving them would hand each family different
        // letters.
        for (int n = 0; n < 5; ++n) {
            const GeneratedLetter mine = families.next(family.family);
            // The style comes from the letter just drawn, so the plain generator is asked for the
            // same style at the same point and no table from family to style is needed.
            EXPECT_EQ(mine.text(), letters.next(mine.style).text()) << family.name;
        }
    }
}

// Read in order, the pieces of every typed line give it back, less the
// spaces a wrapper dropped at its breaks and the indentation it copied onto
// continuations.
TEST(LetterFamilies, PiecesGiveTheTypedLinesBack)
{
    FamilyLetters letters(5);
    for (const FamilyTraits &family : letterFamilies()) {
        if (isGenerated(family)) continue;
        for (int n = 0; n < 40; ++n) {
            const GeneratedLetter letter = letters.next(family.family);
            // The loops below index origins and bodies by line number, so a length mismatch has to
            // end the test here.
            ASSERT_EQ(letter.lines.size(), letter.origin.size());
            ASSERT_EQ(letter.lines.size(), letter.bodies.size());
            // No step in the loop header: the inner loop moves past all pieces of one typed line.
            // It runs at least once, because the current line has the origin it looks for, so the
            // outer loop advances too.
            for (std::size_t line = 0; line < letter.lines.size();) {
                const int origin = letter.origin[line];
                const std::u32string typed = toCodes(letter.originals[static_cast<std::size_t>(origin)]);
                const std::u32string indentation = indentationOf(typed);
                // How far the typed line has been accounted for, in code points rather than UTF-8
                // bytes.
                std::size_t at = 0;
                for (; line < letter.lines.size() && letter.origin[line] == origin; ++line) {
                    ASSERT_TRUE(letter.lines[line].ends_with(letter.bodies[line])) << family.name;
                    std::u32string piece = toCodes(letter.bodies[line]);
                    if (continues(letter, line)) {
                        if (family.family == LetterFamily::CopiedIndentation) {
                            ASSERT_TRUE(piece.starts_with(indentation))
                                << family.name << ": " << letter.lines[line];
                            // The copied indentation occurs once in the typed line and was matched
                            // with the first piece, so it must go before the comparison.
                            piece.erase(0, indentation.size());
                        }
                        // A cut keeps the spaces, a break drops them.
                        if (!piece.starts_with(U' '))
                            while (at < typed.size() && typed[at] == U' ')
                                ++at;
                    }
                    // The position grows only by matched pieces and skipped spaces, so it stays
                    // within the typed line and substr does not throw.
                    ASSERT_EQ(typed.substr(at, piece.size()), piece) << family.name << ":\n" << letter.text();
                    at += piece.size();
                }
                // Matching pieces alone would not notice a lost tail; the position must also have
                // reached the end.
                EXPECT_EQ(at, typed.size()) << family.name << ": " << toUtf8(typed);
            }
        }
    }
}

TEST(LetterFamilies, NeverWrappedLettersHoldEachTypedLineWhole)
{
    FamilyLetters letters(6);
    for (const FamilyTraits &family : letterFamilies()) {
        if (family.wrapped) continue;
        for (int n = 0; n < 40; ++n) {
            const GeneratedLetter letter = letters.next(family.family);
            for (std::size_t line = 0; line < letter.lines.size(); ++line) {
                // No two neighbouring lines may share an origin, and each body must equal its
                // typed line byte for byte. The second check alone would accept a typed line that
                // appears twice in a row.
                EXPECT_FALSE(continues(letter, line)) << family.name << ": " << letter.lines[line];
                EXPECT_EQ(letter.bodies[line],
                          letter.originals[static_cast<std::size_t>(letter.origin[line])])
                    << family.name;
            }
        }
    }
}

// Each family shows what makes it one within a few letters.
TEST(LetterFamilies, EachFamilyShowsItsTrait)
{
    using Trait = std::function<bool(const GeneratedLetter &, std::size_t line)>;
    // Measures the body, which is the whole typed line only in families that are never wrapped.
    // The long-line family below measures the original instead.
    const auto longTypedLine = [](const GeneratedLetter &letter, std::size_t line) {
        return columns(toCodes(letter.bodies[line])) > 100;
    };
    const struct {
        LetterFamily family;
        const char *trait;
        // Called for every line from 0 up, so a predicate that looks at the line above must first
        // make sure there is one.
        Trait shows;
    } cases[] = {
        {LetterFamily::UnwrappedPlain, "a one-line paragraph over 100 columns, unquoted",
         [&](const GeneratedLetter &letter, std::size_t line) {
             return markers(letter.lines[line]) == 0 && longTypedLine(letter, line);
         }},
        {LetterFamily::UnwrappedQuoted, "a one-line paragraph over 100 columns, quoted twice",
         [&](const GeneratedLetter &letter, std::size_t line) {
             return markers(letter.lines[line]) == 2 && longTypedLine(letter, line);
         }},
        {LetterFamily::UnwrappedInterleaved, "an answer right under a quoted line",
         [](const GeneratedLetter &letter, std::size_t line) {
             // The quoted line above must have text of its own; a bare ">" spacer is not something
             // being answered.
             return line > 0 && markers(letter.lines[line]) == 0 && !letter.lines[line].empty() &&
                    markers(letter.lines[line - 1]) > 0 && !letter.bodies[line - 1].empty();
         }},
        {LetterFamily::ContinuationsWithoutPrefix, "a continuation with no prefix",
         [](const GeneratedLetter &letter, std::size_t line) {
             // The line above has to be quoted, otherwise any continuation in an unquoted
             // paragraph would pass.
             return continues(letter, line) && markers(letter.lines[line]) == 0 &&
                    markers(letter.lines[line - 1]) > 0;
         }},
        {LetterFamily::ContinuationsOneMarkerFewer, "a continuation one marker shallower, still quoted",
         [](const GeneratedLetter &letter, std::size_t line) {
             // ">> a" followed by "> b" passes with 2 and 1. Going from one marker to none is
             // excluded, as that is the trait of the family without prefixes.
             return continues(letter, line) && markers(letter.lines[line]) > 0 &&
                    markers(letter.lines[line]) == markers(letter.lines[line - 1]) - 1;
         }},
        {LetterFamily::WrappedTwice, "a typed line in three pieces at one depth",
         [](const GeneratedLetter &letter, std::size_t line) {
             // Three lines in a row share an origin. Depth is compared between the first and the
             // third; the middle one is left open.
             return line >= 2 && continues(letter, line) && continues(letter, line - 1) &&
                    markers(letter.lines[line]) == markers(letter.lines[line - 2]);
         }},
        {LetterFamily::CopiedIndentation, "a continuation that repeats the line's indentation",
         [](const GeneratedLetter &letter, std::size_t line) {
             // Two spaces are required in both places, so a single space kept at a cut does not
             // pass for copied indentation.
             const std::string &typed = letter.originals[static_cast<std::size_t>(letter.origin[line])];
             return continues(letter, line) && typed.starts_with("  ") &&
                    letter.bodies[line].starts_with("  ");
         }},
        {LetterFamily::UnicodeLineBreaking, "a URL broken after / or -",
         [](const GeneratedLetter &letter, std::size_t line) {
             if (!continues(letter, line)) return false;
             const std::string &before = letter.bodies[line - 1];
             return before.find("://") != std::string::npos &&
                    (before.ends_with('/') || before.ends_with('-'));
         }},
        {LetterFamily::LongLinesRewrapped, "a one-line paragraph over 100 columns in three pieces",
         [&](const GeneratedLetter &letter, std::size_t line) {
             if (line < 2 || !continues(letter, line) || !continues(letter, line - 1)) return false;
             const std::size_t typed = static_cast<std::size_t>(letter.origin[line]);
             return columns(toCodes(letter.originals[typed])) > 100;
         }},
    };
    for (const auto &c : cases) {
        // Each case starts afresh from the same seed, so adding or reordering cases does not
        // change the letters another case sees.
        FamilyLetters letters(8);
        bool shown = false;
        for (int n = 0; n < 100 && !shown; ++n) {
            const GeneratedLetter letter = letters.next(c.family);
            for (std::size_t line = 0; line < letter.lines.size() && !shown; ++line)
                shown = c.shows(letter, line);
        }
        EXPECT_TRUE(shown) << traitsOf(c.family).name << ": no letter shows " << c.trait;
    }
}

// A never-wrapped family is judged on the letters it leaves as typed, a
// wrapped one on the lines it restores; wrong joins count for both.
TEST(LetterFamilies, RowsAreJudgedByWhatTheFamilyNeeds)
{
    // The shortfalls, 900 of 1000 lines and 90 of 100 letters, must fail a family only when it is
    // judged on that measure.
    const Tally fewRestored{.typedLines = 1000, .restored = 900};
    const Tally allRestored{.typedLines = 1000, .restored = 1000};
    const Tally wrongJoins{.typedLines = 1000, .restored = 1000, .wrongJoins = 1};
    const LetterCounts fewUnchanged{.letters = 100, .unchanged = 90};
    const LetterCounts allUnchanged{.letters = 100, .unchanged = 100};
    const LetterCounts noLetters{};
    EXPECT_TRUE(judge(true, allRestored, fewUnchanged).met);
    EXPECT_EQ(judge(true, fewRestored, allUnchanged).missed, "restored");
    // Both measures fall short here, yet a never-wrapped family reports the unchanged letters.
    EXPECT_EQ(judge(false, fewRestored, fewUnchanged).missed, "unchanged");
    // With no letters there is no share to fall short, so the row counts as met.
    EXPECT_TRUE(judge(false, allRestored, noLetters).met);
    // One wrong join in 1000 lines is enough to miss, even with everything restored and unchanged.
    EXPECT_EQ(judge(false, wrongJoins, allUnchanged).missed, "wrong joins");
    EXPECT_EQ(judge(true, wrongJoins, allUnchanged).missed, "wrong joins");
}

} // namespace
} // namespace lintara::smart
