#pragma once

#include "tests/smart/seeded_random.h"

#include <string>
#include <vector>

// Letters as people type them today: a greeting, paragraphs (Chinese, now
// and then English), lists, a link alone under the line that announces it,
// questions, short replies, a closing and a signature, often after "-- ".
namespace lintara::smart {

struct LetterShape {
    // Each paragraph is one typed line of any width (often 100 to 300
    // columns): the author left the breaking to the screen. Otherwise the
    // author pressed Enter before 78 columns.
    bool paragraphPerLine = false;
    // Paragraphs, list items and blocks often start with ASCII indentation.
    bool indented = false;
    // At least one part is a run of questions, each on its own line.
    bool asksQuestions = false;
};

// The lines of one letter, blank lines between its parts, no trailing
// blanks but the signature separator's "-- ".
std::vector<std::string> writeEverydayLetter(SeededRandom &random, const LetterShape &shape);

// One or two lines typed under a quoted line to answer it.
std::vector<std::string> writeShortAnswer(SeededRandom &random);

} // namespace lintara::smart
