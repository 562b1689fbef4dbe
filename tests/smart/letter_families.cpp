/*
 * Defines the letter families and draws letters for them from a seed. A family is either one of
 * the generated styles, served by a shared QuotedLetters source, or a correspondence described by
 * who writes what and how each mail program quotes it. The functions in such a description are
 * given the random source when they run, so building one draws nothing. Families of the second
 * kind each keep their own random sequence, which makes their letters independent of what else is
 * drawn.
 */
#include "tests/smart/letter_families.h"

#include "tests/smart/correspondence.h"
#include "tests/smart/everyday_prose.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace lintara::smart {
namespace {

// The order here is the order in which measureFamilies draws and printTable prints. As the
// generated families share one random sequence, moving one of them changes the letters they get.
// The flag picks the target a family is judged by: lines restored when true, letters unchanged
// when false.
constexpr std::array<FamilyTraits, 13> kFamilies = {{
    {LetterFamily::GeneratedCharacterCut, "generated: character cut", true},
    {LetterFamily::GeneratedWordPushDown, "generated: kinsoku down", true},
    {LetterFamily::GeneratedWordHang, "generated: kinsoku hang", true},
    {LetterFamily::GeneratedFlowed, "generated: format=flowed", true},
    {LetterFamily::UnwrappedPlain, "never wrapped: plain", false},
    {LetterFamily::UnwrappedQuoted, "never wrapped: quoted", false},
    {LetterFamily::UnwrappedInterleaved, "never wrapped: interleaved", false},
    {LetterFamily::ContinuationsWithoutPrefix, "continuation: no prefix", true},
    {LetterFamily::ContinuationsOneMarkerFewer, "continuation: 1 marker fewer", true},
    {LetterFamily::WrappedTwice, "wrapped twice at one depth", true},
    {LetterFamily::CopiedIndentation, "copied prefix and indentation", true},
    {LetterFamily::UnicodeLineBreaking, "Unicode line breaking", true},
    {LetterFamily::LongLinesRewrapped, "long lines re-wrapped", true},
}};

// Flowed is the answer for whatever is not listed, so isGenerated must be asked first.
WrapStyle generatedStyle(LetterFamily family)
{
    switch (family) {
    case LetterFamily::GeneratedCharacterCut:
        return WrapStyle::CharacterCut;
    case LetterFamily::GeneratedWordPushDown:
        return WrapStyle::WordPushDown;
    case LetterFamily::GeneratedWordHang:
        return WrapStyle::WordHang;
    default:
        return WrapStyle::Flowed;
    }
}

bool isGenerated(LetterFamily family)
{
    return family == LetterFamily::GeneratedCharacterCut || family == LetterFamily::GeneratedWordPushDown ||
           family == LetterFamily::GeneratedWordHang || family == LetterFamily::GeneratedFlowed;
}

// Leaves out format=flowed and Unicode line breaking, which are asked for by name where they are
// wanted.
WrapStyle hardWrapStyle(SeededRandom &random)
{
    static constexpr std::array<WrapStyle, 3> kStyles = {WrapStyle::CharacterCut, WrapStyle::WordPushDown,
                                                         WrapStyle::WordHang};
    return kStyles[static_cast<std::size_t>(random.below(3))];
}

// A mail program of the kind the generated letters know: it re-wraps at 56
// to 80 columns, quote-aware or not.
Quoting usualQuoting(SeededRandom &random, WrapStyle style)
{
    // Each draw moves the sequence on, so adding, dropping or reordering one here changes the
    // later letters of every family that uses this quoting.
    Quoting how{.style = style};
    how.column = random.between(56, 80);
    how.continuation = random.percent(50) ? ContinuationPrefix::Whole : ContinuationPrefix::NewMarkOnly;
    how.compactMarker = random.percent(50);
    how.trimBlankLines = random.percent(60);
    return how;
}

// Programs that all quote the same way, given one quoting of the letter's style.
auto alike(std::function<Quoting(SeededRandom &, WrapStyle)> quoting)
{
    // The quoting is captured by value because the returned function outlives this call.
    return [quoting](SeededRandom &random, int quoteSteps) {
        // The style is drawn once for the whole letter, while the quoting is drawn anew for each
        // program, so columns and markers can differ between the programs of one letter.
        const WrapStyle style = hardWrapStyle(random);
        // One program more than there are quotings: a letter quoted twice passes through three
        // authors' programs.
        std::vector<MailProgram> programs(static_cast<std::size_t>(quoteSteps) + 1);
        for (MailProgram &program : programs)
            program.quoting = quoting(random, style);
        return programs;
    };
}

auto writes(LetterShape shape)
{
    // The number of quotings has no influence on what is written, so that argument stays unnamed.
    return [shape](SeededRandom &random, int) { return writeEverydayLetter(random, shape); };
}

// Quoted as typed: no program re-wraps.
std::vector<MailProgram> nonWrappingPrograms(SeededRandom &random, int quoteSteps)
{
    std::vector<MailProgram> programs(static_cast<std::size_t>(quoteSteps) + 1);
    // Only the marker's form and the trimming of blank lines vary here; the rest of the quoting
    // keeps its defaults.
    for (MailProgram &program : programs) {
        program.quoting.compactMarker = random.percent(50);
        program.quoting.trimBlankLines = random.percent(60);
    }
    return programs;
}

// Each author's program breaks their own lines at 60 to 72 columns when
// sending; the next quotes them and re-wraps at a column near it, narrower
// or a little wider, where the quote marker no longer fits: lines broken
// twice at one depth.
std::vector<MailProgram> twiceWrappingPrograms(SeededRandom &random, int quoteSteps)
{
    const WrapStyle style = hardWrapStyle(random);
    std::vector<MailProgram> programs(static_cast<std::size_t>(quoteSteps) + 1);
    int column = random.between(60, 72);
    for (std::size_t step = 0; step < programs.size(); ++step) {
        Quoting how = usualQuoting(random, style);
        // Each column depends on the one before: after 60 comes 56 to 61, after 72 comes 62 to 73.
        // The floor of 56 keeps the range from turning over, since the column never falls below
        // it.
        if (step > 0) column = random.between(std::max(56, column - 10), column + 1);
        // Replaces the column that usualQuoting drew, which would have no relation to the previous
        // program's.
        how.column = column;
        // The same column serves the quoting and the program's own sending, so the next step's
        // column is measured against the width these lines were really broken at.
        programs[step] = {how, column};
    }
    return programs;
}

Correspondence correspondenceOf(LetterFamily family)
{
    const LetterShape typedLines{};
    const LetterShape longLines{.paragraphPerLine = true};
    switch (family) {
    case LetterFamily::UnwrappedPlain:
        return {0, 0, 0, ReplyPlacement::AboveOrBelow, writes(longLines), nonWrappingPrograms};
    case LetterFamily::UnwrappedQuoted:
        return {1, 2, 50, ReplyPlacement::AboveOrBelow, writes(longLines), nonWrappingPrograms};
    case LetterFamily::UnwrappedInterleaved:
        return {1,
                2,
                100,
                ReplyPlacement::UnderQuotedLines,
                writes({.paragraphPerLine = true, .asksQuestions = true}),
                nonWrappingPrograms};
    case LetterFamily::ContinuationsWithoutPrefix:
    case LetterFamily::ContinuationsOneMarkerFewer: {
        // The two families differ in nothing but the prefix on continuation lines, so they share
        // one recipe.
        const ContinuationPrefix continuation = family == LetterFamily::ContinuationsWithoutPrefix
                                                    ? ContinuationPrefix::None
                                                    : ContinuationPrefix::OneMarkerFewer;
        return {1,
                3,
                0,
                ReplyPlacement::AboveBelowOrAfterParagraphs,
                writes(typedLines),
                alike([continuation](SeededRandom &random, WrapStyle style) {
                    Quoting how = usualQuoting(random, style);
                    // Set after usualQuoting has made its own choice, which would otherwise mix
                    // other prefixes into the family.
                    how.continuation = continuation;
                    return how;
                })};
    }
    case LetterFamily::WrappedTwice:
        return {
            1, 3, 0, ReplyPlacement::AboveBelowOrAfterParagraphs, writes(typedLines), twiceWrappingPrograms};
    case LetterFamily::CopiedIndentation:
        return {1,
                3,
                0,
                ReplyPlacement::AboveBelowOrAfterParagraphs,
                writes({.indented = true}),
                alike([](SeededRandom &random, WrapStyle style) {
                    Quoting how = usualQuoting(random, style);
                    how.continuation = ContinuationPrefix::Whole;
                    how.copyIndentation = true;
                    return how;
                })};
    case LetterFamily::UnicodeLineBreaking:
        return {1,
                3,
                0,
                ReplyPlacement::AboveBelowOrAfterParagraphs,
                writes(typedLines),
                alike([](SeededRandom &random, WrapStyle) {
                    // The style that alike drew is ignored here, and every program breaks lines
                    // the Unicode way.
                    return usualQuoting(random, WrapStyle::UnicodeLineBreaking);
                })};
    case LetterFamily::LongLinesRewrapped:
        return {1, 3, 0, ReplyPlacement::AboveBelowOrAfterParagraphs, writes(longLines), alike(usualQuoting)};
    default:
        // FamilyLetters::next answers the generated families before it gets here; a new family
        // without a case of its own would end up here too.
        throw std::logic_error("a generated family has no correspondence");
    }
}

} // namespace

std::span<const FamilyTraits> letterFamilies() { return kFamilies; }

const FamilyTraits &traitsOf(LetterFamily family)
{
    return *std::find_if(kFamilies.begin(), kFamilies.end(),
                         [family](const FamilyTraits &traits) { return traits.family == family; });
}

// The seed is kept as well, because the other families' sequences are derived from it only when
// first asked for.
FamilyLetters::FamilyLetters(std::uint32_t seed) : seed_(seed), generated_(seed) {}

GeneratedLetter FamilyLetters::next(LetterFamily family)
{
    // All generated styles advance the same source, so a letter depends on how many were drawn
    // before it, of whichever style.
    if (isGenerated(family)) return generated_.next(generatedStyle(family));
    auto found = others_.find(family);
    if (found == others_.end()) {
        // Each family its own sequence, apart from the others' for any seed.
        const auto salt = 0x9E3779B9u * (static_cast<std::uint32_t>(family) + 1);
        // Happens once per family; later calls find the stored sequence and go on from it instead
        // of repeating the first letter.
        found = others_.emplace(family, SeededRandom(seed_ ^ salt)).first;
    }
    return writeCorrespondence(found->second, correspondenceOf(family));
}

} // namespace lintara::smart
