/*
 * Scores smart joining and the classic cleaning on test letters whose typed lines are known, and
 * adds the results up by quoting depth. One letter's text goes through both cleanings, its tallies
 * are added to the caller's figures, and its own outcome is handed back. The two measuring loops
 * differ in what they draw: one goes through every family for each seed, the other through a
 * single one. Each seed gets a fresh letter source, so the order of draws within a seed matters.
 */
#include "tests/smart/family_scores.h"

#include "cleaning/clean_letter.h"
#include "cleaning/smart_join.h"

#include <algorithm>

namespace lintara::smart {
namespace {

// The typed lines as the letter shows them, each once, trailing blanks aside.
std::vector<std::string_view> typedLinesInOrder(const GeneratedLetter &letter)
{
    std::vector<std::string_view> typed;
    for (std::size_t line = 0; line < letter.lines.size(); ++line)
        if (line == 0 || letter.origin[line] != letter.origin[line - 1])
            typed.push_back(
                withoutTrailingBlanks(letter.originals[static_cast<std::size_t>(letter.origin[line])]));
    return typed;
}

// Keeps the index inside the four depth slots: a letter quoted 5 times is counted in slot 3.
std::size_t depthIndex(int depth) { return static_cast<std::size_t>(std::clamp(depth, 0, 3)); }

} // namespace

LetterCounts &LetterCounts::operator+=(const LetterCounts &other)
{
    letters += other.letters;
    unchanged += other.unchanged;
    notFixedPoints += other.notFixedPoints;
    return *this;
}

FamilyFigures &FamilyFigures::operator+=(const FamilyFigures &other)
{
    for (std::size_t depth = 0; depth < smart.size(); ++depth) {
        smart[depth] += other.smart[depth];
        classic[depth] += other.classic[depth];
        letters[depth] += other.letters[depth];
    }
    return *this;
}

double share(std::int64_t part, std::int64_t whole)
{
    // Converting before the division keeps the fraction: 1 of 4 gives 0.25, where integers would
    // give 0.
    return whole == 0 ? 1.0 : double(part) / double(whole);
}

Tally allDepths(const TallyByDepth &tallies)
{
    Tally all;
    for (const Tally &tally : tallies)
        all += tally;
    return all;
}

LetterCounts allDepths(const std::array<LetterCounts, 4> &counts)
{
    LetterCounts all;
    for (const LetterCounts &count : counts)
        all += count;
    return all;
}

LetterOutcome measureLetter(const GeneratedLetter &letter, FamilyFigures &figures)
{
    LetterOutcome outcome;
    const std::string text = letter.text();
    const SmartJoinResult joined = smartJoin(text, ">");
    const TallyByDepth smart = scoreJoined(letter, joined.text, joined.firstInputLine);
    const TallyByDepth classic = scoreRestoredInOrder(letter, cleanLetter(text, ">").text);
    for (std::size_t depth = 0; depth < smart.size(); ++depth) {
        figures.smart[depth] += smart[depth];
        figures.classic[depth] += classic[depth];
    }
    // Lines are tallied at their own depth, but the letter as a whole is counted once, at its
    // deepest.
    LetterCounts &counts = figures.letters[depthIndex(letter.quoteSteps)];
    outcome.smart = allDepths(smart);
    outcome.unchanged = trimmedLines(joined.text) == typedLinesInOrder(letter);
    outcome.fixedPoint = smartJoin(joined.text, ">").text == joined.text;
    ++counts.letters;
    counts.unchanged += outcome.unchanged ? 1 : 0;
    counts.notFixedPoints += outcome.fixedPoint ? 0 : 1;
    return outcome;
}

std::map<LetterFamily, FamilyFigures> measureFamilies(std::span<const std::uint32_t> seeds, int count,
                                                      const EachLetter &each)
{
    std::map<LetterFamily, FamilyFigures> figures;
    for (const std::uint32_t seed : seeds) {
        FamilyLetters letters(seed);
        for (const FamilyTraits &family : letterFamilies())
            for (int n = 0; n < count; ++n) {
                const GeneratedLetter letter = letters.next(family.family);
                // Indexing creates a family's zeroed figures at its first letter, so with a count
                // of 0 the map stays empty.
                const LetterOutcome outcome = measureLetter(letter, figures[family.family]);
                // The default callback is empty, and calling an empty std::function throws.
                if (each) each(family, letter, outcome);
            }
    }
    return figures;
}

FamilyFigures measureFamily(LetterFamily family, std::span<const std::uint32_t> seeds, int count)
{
    FamilyFigures figures;
    for (const std::uint32_t seed : seeds) {
        FamilyLetters letters(seed);
        for (int n = 0; n < count; ++n)
            measureLetter(letters.next(family), figures);
    }
    return figures;
}

} // namespace lintara::smart
