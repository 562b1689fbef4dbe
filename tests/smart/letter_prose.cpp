/*
 * Composes letters, inline answers and quote headers as vectors of typed lines, drawing every
 * choice from the caller's SeededRandom. The order of the draws therefore decides the text, and an
 * added or moved draw changes all that follows it. A letter fixes its author's habits once, then
 * passes them to the paragraph writers for each part. Whether text is flowed is looked at only
 * after a paragraph's draws are made, so the same random state gives the same words either way.
 */
#include "tests/smart/letter_prose.h"

#include "tests/smart/letter_phrases.h"
#include "tests/smart/typed_lines.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lintara::smart {
namespace {

using namespace phrases;
using Lines = std::vector<std::string>;

// Upper bound for every line filled here. A "paragraph per line" longer than this still becomes
// several typed lines.
constexpr int kWidestTypedLine = 78;

// How this author ends lines in a paragraph.
enum class Habit { SentencePerLine, FilledLines, ParagraphPerLine };

// Draws the sentences first, then lays them out. Flowed text becomes one long line; otherwise the
// habit decides when the collected pieces are filled and how wide.
void writeParagraph(SeededRandom &random, Lines &lines, Habit habit, int width, bool flowed)
{
    const int sentences = random.between(1, 4);
    std::string paragraph;
    std::vector<std::string> sentenceTexts;
    while (static_cast<int>(sentenceTexts.size()) < sentences) {
        std::string sentence(pick(random, kSentences));
        // A repeated sentence is drawn again, so the number of draws a paragraph uses can vary.
        if (std::find(sentenceTexts.begin(), sentenceTexts.end(), sentence) == sentenceTexts.end())
            sentenceTexts.push_back(std::move(sentence));
    }
    if (flowed) {
        for (const std::string &sentence : sentenceTexts)
            paragraph += sentence;
        lines.push_back(paragraph);
        return;
    }
    std::vector<Piece> pieces;
    for (const std::string &sentence : sentenceTexts) {
        // With a sentence per line, pieces are dropped and filled for each sentence. The other
        // habits let them pile up, so a sentence may start in the middle of a line.
        if (habit == Habit::SentencePerLine) pieces.clear();
        // A clause holding Latin words may be broken at its spaces too.
        for (const std::string &part : clauses(sentence))
            appendWords(pieces, part);
        if (habit == Habit::SentencePerLine) fill(lines, pieces, kWidestTypedLine);
    }
    if (habit == Habit::FilledLines) fill(lines, pieces, width);
    if (habit == Habit::ParagraphPerLine) fill(lines, pieces, kWidestTypedLine);
}

void writeEnglishParagraph(SeededRandom &random, Lines &lines, int width, bool flowed)
{
    std::string paragraph;
    const int first = random.below(static_cast<int>(kEnglishSentences.size()));
    // Counts down, so a start of 0 and three sentences give entries 3, 2 and 1.
    for (int i = random.between(2, 4); i > 0; --i) {
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += kEnglishSentences[static_cast<std::size_t>(first + i) % kEnglishSentences.size()];
    }
    if (flowed) {
        lines.push_back(paragraph);
        return;
    }
    std::vector<Piece> words;
    appendWords(words, paragraph);
    // English lines stay within 72 columns: a width of 78 becomes 72, one of 50 is kept.
    fill(lines, words, std::min(width, 72));
}

void writeList(SeededRandom &random, Lines &lines)
{
    static constexpr std::array<std::string_view, 6> kStyles = {"1. ", "1、", "（1）", "- ", "● ", "(1) "};
    const std::string_view style = pick(random, kStyles);
    static constexpr std::array<std::string_view, 5> kChineseNumbers = {"一", "二", "三", "四", "五"};
    const int items = random.between(2, 5);
    const int first = random.below(static_cast<int>(kListItems.size()));
    for (int i = 1; i <= items; ++i) {
        std::string label(style);
        // Replaces the leading "1" and keeps the rest, so item 3 of style "1、" gets "3、". Bullet
        // styles pass through unchanged.
        if (style == "1. " || style == "1、") label = std::to_string(i) + label.substr(1);
        if (style == "(1) ") label = "(" + std::to_string(i) + ") ";
        // Five numerals cover the largest list, so raising the item limit means extending that
        // table too.
        if (style == "（1）")
            label = "（" + std::string(kChineseNumbers[static_cast<std::size_t>(i - 1)]) + "）";
        std::string item =
            label + std::string(kListItems[static_cast<std::size_t>(first + i) % kListItems.size()]);
        // About half the items get no ending, 40% a full stop and 10% a semicolon.
        if (random.percent(50)) item += random.percent(80) ? "。" : "；";
        lines.push_back(item);
    }
}

} // namespace

std::vector<std::string> writeLetter(SeededRandom &random, bool flowed)
{
    Lines lines;
    // Letters to Taiwanese readers: English only now and then.
    const bool english = random.percent(5);
    // Habit and width are drawn once per letter, so all its paragraphs look typed by one person.
    const Habit habit = static_cast<Habit>(random.below(3));
    // Most authors fill their lines, some keep them short.
    const int width = random.percent(75) ? random.between(56, kWidestTypedLine) : random.between(36, 56);
    // Adds a blank line only after a line with text, so a letter never opens with one and these
    // calls never make two in a row.
    const auto blank = [&lines] {
        if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    };

    if (random.percent(75)) {
        lines.emplace_back(english ? "Hi all," : std::string(pick(random, kGreetings)));
        if (random.percent(60)) blank();
    }
    const int parts = random.between(1, 4);
    for (int part = 0; part < parts; ++part) {
        // Ranges are cumulative: 5 to 67 is a Chinese paragraph, 68 to 79 a list, so 82 gives a
        // poem. An English letter ignores the number but still draws it.
        const int kind = random.below(100);
        if (english || kind < 5)
            writeEnglishParagraph(random, lines, width, flowed);
        else if (kind < 68)
            writeParagraph(random, lines, habit, width, flowed);
        else if (kind < 80)
            writeList(random, lines);
        else if (kind < 85)
            appendLines(lines, pick(random, kPoems));
        else if (kind < 89)
            appendLines(lines, pick(random, kTables));
        else if (kind < 94)
            lines.emplace_back(pick(random, kAddressLines));
        else if (kind < 97)
            for (int i = random.between(1, 3); i > 0; --i)
                lines.emplace_back(pick(random, kShortLines));
        else
            lines.emplace_back(pick(random, kOpenLines));
        if (random.percent(70)) blank();
    }
    blank();
    if (random.percent(80)) appendLines(lines, english ? "Best regards," : pick(random, kClosings));
    // The space after the dashes belongs to the conventional signature separator and must not be
    // trimmed.
    if (random.percent(25)) lines.emplace_back("-- ");
    appendLines(lines, pick(random, kSignatures));
    return lines;
}

std::vector<std::string> writeInlineAnswer(SeededRandom &random)
{
    Lines lines;
    const int first = random.below(static_cast<int>(kAnswers.size()));
    for (int i = random.between(1, 3); i > 0; --i)
        lines.emplace_back(kAnswers[static_cast<std::size_t>(first + i) % kAnswers.size()]);
    return lines;
}

// Person, day, minute and style are drawn whatever the style uses, so each header takes four
// draws.
std::vector<std::string> writeQuoteHeader(SeededRandom &random)
{
    const auto person = static_cast<std::size_t>(random.below(static_cast<int>(kNames.size())));
    const std::string name(kNames[person]);
    const std::string latinName(kLatinNames[person]);
    const std::string address = std::string(kMailboxes[person]) + "@example.com.tw";
    const std::string day = std::to_string(random.between(1, 28));
    // Starting at 10 keeps the minute at two digits without padding.
    const std::string minute = std::to_string(random.between(10, 59));
    switch (random.below(5)) {
    case 0:
        return {name + " 寫道："};
    case 1:
        return {"在 2024年3月" + day + "日 下午2:" + minute + "，" + name + " <" + address + "> 寫道："};
    case 2:
        return {"On Tue, " + day + " Mar 2024 at 14:" + minute + ", " + latinName + " <" + address +
                "> wrote:"};
    case 3:
        return {"-----Original Message-----", "From: " + latinName + " <" + address + ">",
                "Sent: Tuesday, March " + day + ", 2024 2:" + minute + " PM", "To: team@example.com.tw",
                "Subject: RE: 下週的會議"};
    default:
        return {"----- 原始郵件 -----", "寄件者: " + name + " <" + address + ">",
                "寄件日期: 2024年3月" + day + "日 14:" + minute, "收件者: 專案小組",
                "主旨: 回覆: 活動準備事項"};
    }
}

} // namespace lintara::smart
