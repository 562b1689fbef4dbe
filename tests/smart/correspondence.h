#pragma once

#include "tests/smart/mail_quoting.h"
#include "tests/smart/quoted_letters.h"
#include "tests/smart/seeded_random.h"

#include <functional>
#include <string>
#include <vector>

// A letter passed from author to author, each reply quoting the one before
// through its author's mail program: the frame every newer letter family is
// written in, each family with its own mail programs and prose.
namespace lintara::smart {

struct MailProgram {
    // How it quotes the letter its author answers.
    Quoting quoting;
    // Where it breaks its author's own lines when sending (0: it does not).
    int sendingColumn = 0;
};

enum class ReplyPlacement {
    // Above or below the quoted letter.
    AboveOrBelow,
    // Above or below it, or in short answers after its paragraphs, with
    // blank lines around them.
    AboveBelowOrAfterParagraphs,
    // Answers typed right under quoted lines, blank lines around them or
    // not, and the reply's own text above or below.
    UnderQuotedLines,
};

struct Correspondence {
    int leastQuoteSteps = 1;
    int mostQuoteSteps = 3;
    // How often (in percent) the letter arrives with its last author's reply
    // (a reply received) rather than as the quoted letter alone (a reply
    // being written).
    int lastAuthorWritesChance = 0;
    ReplyPlacement placement = ReplyPlacement::AboveBelowOrAfterParagraphs;
    // An author's own text; `author` 0 wrote the letter everybody quotes.
    std::function<std::vector<std::string>(SeededRandom &, int author)> write;
    // The mail programs of authors 0 to quoteSteps: author 0's sends the
    // first letter, each later one quotes the letter before.
    std::function<std::vector<MailProgram>(SeededRandom &, int quoteSteps)> programs;
};

GeneratedLetter writeCorrespondence(SeededRandom &random, const Correspondence &how);

} // namespace lintara::smart
