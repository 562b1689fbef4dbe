#pragma once

#include "tests/smart/line_wrapping.h"
#include "tests/smart/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

// Letters as they reach Lintara after one to three replies, each reply's mail
// program quoting the letter before and re-wrapping it at its own column,
// together with the lines their authors typed.
namespace lintara::smart {

struct GeneratedLetter {
    WrapStyle style = WrapStyle::CharacterCut;
    int quoteSteps = 1;
    // Every line every author typed (blank lines too), and how many times the
    // letter around it was quoted.
    std::vector<std::string> originals;
    std::vector<int> originalDepth;
    // The letter that arrives, and for each of its lines the typed line it
    // holds (all of it or a piece).
    std::vector<std::string> lines;
    std::vector<int> origin;
    // Each line without the quote prefix its mail programs gave it.
    std::vector<std::string> bodies;
    // The column each quoting step wrapped at, the first step first.
    std::vector<int> wrapColumns;

    // The arriving letter with CR LF between lines.
    std::string text() const;
};

class QuotedLetters {
public:
    explicit QuotedLetters(std::uint32_t seed) : random_(seed) {}

    // A letter whose mail programs all wrap in `style`. The steps differ in
    // their column (56 to 80), in whether a continuation gets the whole quote
    // prefix or only the new "> ", and in how an already quoted line is
    // marked (">" + "> " or "> " + "> ").
    GeneratedLetter next(WrapStyle style);

private:
    SeededRandom random_;
};

} // namespace lintara::smart
