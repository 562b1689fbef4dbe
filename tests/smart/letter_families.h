#pragma once

#include "tests/smart/quoted_letters.h"

#include <cstdint>
#include <map>
#include <span>

// The kinds of letters smart joining is measured on. The four "generated"
// families are the first letters these tests made, each wrapped in one
// style; the others are letters as they come today: never wrapped, or
// wrapped by the mail programs that the first four leave out.
namespace lintara::smart {

enum class LetterFamily {
    GeneratedCharacterCut,
    GeneratedWordPushDown,
    GeneratedWordHang,
    GeneratedFlowed,
    // Long one-line paragraphs, greetings, lists, links, signatures: as
    // typed, not quoted.
    UnwrappedPlain,
    // The same quoted once or twice, no line re-wrapped.
    UnwrappedQuoted,
    // A quoted letter answered between its lines: "> 請問…？" / "我們用標楷體".
    UnwrappedInterleaved,
    // A quoted line's continuations carry no quote prefix at all.
    ContinuationsWithoutPrefix,
    // A quoted line's continuations carry one marker fewer than the line.
    ContinuationsOneMarkerFewer,
    // The sender's mail program broke the lines at one column, the
    // replier's quoted and re-wrapped them at another.
    WrappedTwice,
    // A continuation repeats the quote prefix and the line's indentation.
    CopiedIndentation,
    // Wrapped by Unicode's line breaking rules, as composers and browsers do.
    UnicodeLineBreaking,
    // Paragraphs typed as one long line each, as most composers send them,
    // quoted and re-wrapped by the repliers' mail programs.
    LongLinesRewrapped,
};

struct FamilyTraits {
    LetterFamily family;
    const char *name;
    // Mail programs broke typed lines; otherwise the letter holds every
    // typed line as it was typed.
    bool wrapped;
};

// Every family, the four generated ones first.
std::span<const FamilyTraits> letterFamilies();
const FamilyTraits &traitsOf(LetterFamily family);

// The letters of every family for one seed. The generated families draw
// from one QuotedLetters(seed) in turn, so that asking for n letters of each
// of them in order gives the letters the generated-letter test measures;
// every other family draws from its own sequence.
class FamilyLetters {
public:
    explicit FamilyLetters(std::uint32_t seed);

    GeneratedLetter next(LetterFamily family);

private:
    std::uint32_t seed_;
    QuotedLetters generated_;
    std::map<LetterFamily, SeededRandom> others_;
};

} // namespace lintara::smart
