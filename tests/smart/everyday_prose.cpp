/*
 * Puts together a letter as typed lines from tables of phrases. It first draws one author's
 * habits, then a short reply, or a greeting, some parts, a closing and a signature, several of
 * them left to chance. Paragraphs are cut into pieces and then either filled to the author's width
 * or kept as one line. The functions append to one list of lines and draw from one generator, so
 * their order shapes both the letter and the draws that follow.
 */
#include "tests/smart/everyday_prose.h"

#include "tests/smart/letter_phrases.h"
#include "tests/smart/typed_lines.h"

#include <algorithm>

namespace lintara::smart {
namespace {

using namespace phrases;
using Lines = std::vector<std::string>;

constexpr int kWidestTypedLine = 78;

// How one author types: where they press Enter and how they indent.
struct Author {
    // The shape is what the caller asked for; the fields below are this author's own habits and
    // hold for the whole letter.
    LetterShape shape;
    bool english = false;
    int width = kWidestTypedLine; // where a filled line ends
    bool sentencePerLine = false;
    std::string indentation; // "" when this author does not indent
    bool indentsWholeBlocks = false;
};

// The two indentation draws are made just for indented shapes, so setting that flag also shifts
// the later draws of the same seed.
Author meetAuthor(SeededRandom &random, const LetterShape &shape)
{
    Author author;
    author.shape = shape;
    author.english = random.percent(8);
    author.width = random.between(60, kWidestTypedLine);
    author.sentencePerLine = random.percent(30);
    if (shape.indented) {
        author.indentation = random.percent(50) ? "  " : "    ";
        author.indentsWholeBlocks = random.percent(40);
    }
    return author;
}

// Typed lines of `pieces` as the author ends them, the first line (or every
// line) indented when the author indents this block.
void typeBlock(SeededRandom &random, Lines &lines, const Author &author, const std::vector<Piece> &pieces)
{
    // Drawn anew for each block, so an author who indents still leaves about 3 in 10 blocks at the
    // margin.
    const bool indent = !author.indentation.empty() && random.percent(70);
    const bool wholeBlock = indent && author.indentsWholeBlocks;
    Lines typed;
    if (author.shape.paragraphPerLine) {
        std::string line;
        // A piece's space is dropped at the start of the line, so the line doesn't begin with a
        // blank before any indentation.
        for (const Piece &piece : pieces)
            line += (piece.spaceBefore && !line.empty() ? " " : "") + piece.text;
        typed.push_back(line);
    } else {
        // Room for the indentation is taken off first: at width 70 with four spaces, the text is
        // filled to 66. The same width holds for the later lines, indented or not.
        fill(typed, pieces, author.width - (indent ? columnsOf(author.indentation) : 0));
    }
    for (std::size_t i = 0; i < typed.size(); ++i)
        lines.push_back((indent && (i == 0 || wholeBlock) ? author.indentation : "") + typed[i]);
}

void writeChineseParagraph(SeededRandom &random, Lines &lines, const Author &author)
{
    const int count = author.shape.paragraphPerLine ? random.between(1, 5) : random.between(1, 4);
    std::vector<std::string_view> chosen;
    // Repeats are drawn again, so kSentences must hold at least as many different sentences as the
    // highest count, or this loop would not end.
    while (static_cast<int>(chosen.size()) < count) {
        const std::string_view sentence = pick(random, kSentences);
        if (std::find(chosen.begin(), chosen.end(), sentence) == chosen.end()) chosen.push_back(sentence);
    }
    if (author.sentencePerLine && !author.shape.paragraphPerLine) {
        // Each sentence is a block of its own, so it draws its own indentation and is still broken
        // if it is wider than the author's lines.
        for (const std::string_view sentence : chosen) {
            std::vector<Piece> pieces;
            for (const std::string &clause : clauses(sentence))
                appendWords(pieces, clause);
            typeBlock(random, lines, author, pieces);
        }
        return;
    }
    std::vector<Piece> pieces;
    for (const std::string_view sentence : chosen)
        for (const std::string &clause : clauses(sentence))
            appendWords(pieces, clause);
    typeBlock(random, lines, author, pieces);
}

void writeEnglishParagraph(SeededRandom &random, Lines &lines, const Author &author)
{
    std::string paragraph;
    const int first = random.below(static_cast<int>(kEnglishSentences.size()));
    // Counting i down walks backwards through the table and wraps around: with first 2 and i
    // starting at 3, entries 5, 4 and 3 are taken from a table of more than five. Neighbouring
    // entries don't repeat while the table holds at least as many as are drawn.
    for (int i = random.between(1, 4); i > 0; --i) {
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += kEnglishSentences[static_cast<std::size_t>(first + i) % kEnglishSentences.size()];
    }
    std::vector<Piece> words;
    appendWords(words, paragraph);
    typeBlock(random, lines, author, words);
}

void writeList(SeededRandom &random, Lines &lines, const Author &author)
{
    static constexpr std::array<std::string_view, 7> kLabels = {"1. ", "1、",  "（一）", "- ",
                                                                "● ",  "(1) ", "* "};
    static constexpr std::array<std::string_view, 5> kChineseNumbers = {"一", "二", "三", "四", "五"};
    // Label and indentation are drawn once, before the loop, so the items of a list match.
    const std::string_view label = pick(random, kLabels);
    const std::string indentation =
        !author.indentation.empty() && random.percent(60) ? author.indentation : "";
    const int first = random.below(static_cast<int>(kListItems.size()));
    // The item count must not pass the size of kChineseNumbers, which is indexed by i - 1.
    for (int i = 1, items = random.between(2, 5); i <= items; ++i) {
        std::string item(label);
        // Dropping the one-byte "1" keeps the rest of the label, so item 3 gets "3. " or "3、".
        if (label == "1. " || label == "1、") item = std::to_string(i) + item.substr(1);
        if (label == "(1) ") item = "(" + std::to_string(i) + ") ";
        if (label == "（一）")
            item = "（" + std::string(kChineseNumbers[static_cast<std::size_t>(i - 1)]) + "）";
        item += kListItems[static_cast<std::size_t>(first + i) % kListItems.size()];
        // An author who types long lines says more about an item.
        if (author.shape.paragraphPerLine && random.percent(40))
            item += "，" + std::string(pick(random, kSentences));
        else if (random.percent(40))
            item += "。";
        lines.push_back(indentation + item);
    }
}

void writeLink(SeededRandom &random, Lines &lines)
{
    // Label and address are drawn apart, so any label may stand above any link.
    lines.emplace_back(pick(random, kLinkLabels));
    lines.emplace_back(pick(random, kLinks));
}

void writeQuestions(SeededRandom &random, Lines &lines)
{
    const int first = random.below(static_cast<int>(kQuestions.size()));
    for (int i = random.between(1, 3); i > 0; --i)
        lines.emplace_back(kQuestions[static_cast<std::size_t>(first + i) % kQuestions.size()]);
}

void writeSignature(SeededRandom &random, Lines &lines)
{
    // 45 in 100 letters get a signature after dashes, 40 one without them, and 15 none.
    const int kind = random.below(100);
    if (kind < 45) {
        // Some mail programs drop the space after the dashes.
        lines.emplace_back(random.percent(85) ? "-- " : "--");
        appendLines(lines, pick(random, kSignatureBlocks));
    } else if (kind < 85) {
        appendLines(lines, pick(random, kSignatures));
    }
}

} // namespace

// The steps run in the order the letter is read. Questions are certain only when the shape asks
// for them; otherwise they come up by chance.
std::vector<std::string> writeEverydayLetter(SeededRandom &random, const LetterShape &shape)
{
    Lines lines;
    const Author author = meetAuthor(random, shape);
    // Does nothing at the top of the letter or after an empty line, so calling it twice in a row
    // leaves one blank line.
    const auto blank = [&lines] {
        if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    };
    // A short reply has no parts to hold questions, so a shape that asks for them must skip this.
    if (!shape.asksQuestions && random.percent(20)) {
        appendLines(lines, pick(random, kShortReplies));
        if (random.percent(50)) {
            blank();
            writeSignature(random, lines);
        }
        return lines;
    }
    if (random.percent(80)) {
        lines.emplace_back(author.english ? "Hi Tom," : pick(random, kEverydayGreetings));
        if (random.percent(70)) blank();
    }
    const int parts = random.between(1, 4);
    // The index lies within the parts, so one of them is sure to be questions; -1 matches no part.
    const int questionsAt = shape.asksQuestions ? random.below(parts) : -1;
    for (int part = 0; part < parts; ++part) {
        // Questions are tested first so that the chosen part gets them whatever was drawn. For a
        // Chinese author, 0 to 7 is an English paragraph, 8 to 59 a Chinese one, 60 to 73 a list,
        // 74 to 84 a link, 85 to 92 questions and the rest short lines. An English author writes
        // paragraphs in place of everything but questions.
        const int kind = random.below(100);
        if (part == questionsAt || (kind >= 85 && kind < 93))
            writeQuestions(random, lines);
        else if (author.english || kind < 8)
            writeEnglishParagraph(random, lines, author);
        else if (kind < 60)
            writeChineseParagraph(random, lines, author);
        else if (kind < 74)
            writeList(random, lines, author);
        else if (kind < 85)
            writeLink(random, lines);
        else
            for (int i = random.between(1, 2); i > 0; --i)
                lines.emplace_back(pick(random, kShortLines));
        if (random.percent(85)) blank();
    }
    // Sets off the closing even when the last part drew no blank line after it.
    blank();
    if (random.percent(80))
        appendLines(lines, author.english ? "Best regards," : pick(random, kEverydayClosings));
    writeSignature(random, lines);
    // With neither closing nor signature, the blank line just added would be left at the end.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// The second line lies 1 to 5 entries after the first, wrapping around, so the two entries differ
// as long as the table holds more than five.
std::vector<std::string> writeShortAnswer(SeededRandom &random)
{
    const auto first = static_cast<std::size_t>(random.below(static_cast<int>(kShortAnswers.size())));
    Lines lines{std::string(kShortAnswers[first])};
    if (random.percent(20))
        lines.emplace_back(
            kShortAnswers[(first + 1 + static_cast<std::size_t>(random.below(5))) % kShortAnswers.size()]);
    return lines;
}

} // namespace lintara::smart
