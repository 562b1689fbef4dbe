/*
 * Builds synthetic quoted letters of a requested size for measuring the cleaning passes. One
 * generator strings random phrases into paragraphs, wraps them twice and quotes the pieces; the
 * other two share a helper that puts a run of one repeated line between a long line and a short
 * one. The size is checked only between paragraphs or run lines, so a letter may end slightly past
 * it.
 */
#include "bench/letter_generator.h"

#include <array>
#include <random>
#include <string_view>
#include <vector>

namespace lintara::bench {
namespace {

// Every character here and in kPunctuation must take 3 UTF-8 bytes: wrap() cuts by byte count, and
// an ASCII letter would make it split characters.
constexpr std::array<std::string_view, 24> kPhrases = {
    "今天早上開會的時候", "老闆突然宣布",       "下個月要搬到新的辦公室",
    "大家都嚇了一跳",     "請各位在星期五以前", "把自己的東西整理好",
    "如果有任何問題",     "歡迎隨時來信詢問",   "附件是上次提到的報告",
    "麻煩幫忙看一下",     "我覺得第三頁的數字", "好像跟去年的不太一樣",
    "週末天氣不錯",       "我們全家去山上走走", "路上的風景很漂亮",
    "小孩玩得很開心",     "謝謝你的幫忙",       "這次的活動才能順利完成",
    "希望下次還有機會",   "一起合作",           "聽說那家新開的餐廳",
    "味道還不錯",         "有空可以去試試看",   "記得先打電話訂位",
};
constexpr std::array<std::string_view, 4> kPunctuation = {"，", "，", "。", "！"};

// Splits a paragraph of CJK characters (3 UTF-8 bytes each) into lines of
// at most `width` characters.
std::vector<std::string> wrap(const std::string &paragraph, std::size_t width)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < paragraph.size(); at += 3 * width)
        lines.push_back(paragraph.substr(at, 3 * width));
    return lines;
}

} // namespace

std::string quotedLetter(std::size_t bytes, std::string_view lineBreak, std::uint32_t seed)
{
    // The engine's numbers are fixed by the C++ standard but the distributions' results are not,
    // so a seed is sure to repeat a letter only with the same standard library.
    std::mt19937 engine(seed);
    std::uniform_int_distribution<std::size_t> phrase(0, kPhrases.size() - 1);
    std::uniform_int_distribution<std::size_t> punctuation(0, kPunctuation.size() - 1);
    std::uniform_int_distribution<int> sentences(2, 12);

    std::string letter;
    letter.reserve(bytes + 4096);
    while (letter.size() < bytes) {
        std::string paragraph = "　　";
        for (int i = sentences(engine); i > 0; --i) {
            paragraph += kPhrases[phrase(engine)];
            paragraph += kPunctuation[punctuation(engine)];
        }
        // The first mail program wraps at 30 characters; quoting twice and a
        // second program wrapping at 26 leave a 4-character tail on each line.
        for (const std::string &line : wrap(paragraph, 30)) {
            for (const std::string &piece : wrap(line, 26)) {
                letter += "> > ";
                letter += piece;
                letter += lineBreak;
            }
        }
        letter += "> >";
        letter += lineBreak;
    }
    return letter;
}

namespace {

constexpr std::string_view kLongQuotedLine = "> > 今天早上開會的時候，老闆突然宣布，下個月要搬到新的辦公室";

std::string runOf(std::size_t bytes, std::string_view lineBreak, std::string_view runLine,
                  std::string_view lastLine)
{
    std::string letter;
    letter.reserve(bytes + 200);
    letter.append(kLongQuotedLine).append(lineBreak);
    while (letter.size() < bytes)
        letter.append(runLine).append(lineBreak);
    letter.append(lastLine).append(lineBreak);
    return letter;
}

} // namespace

std::string bareQuoteRun(std::size_t bytes, std::string_view lineBreak)
{
    return runOf(bytes, lineBreak, ">", "> 尾巴");
}

// The character is 2 wide, so lines joined in pairs grow to 4, 8 and then 16, past the short-line
// limit of 12 on the third pass.
std::string shortLineRun(std::size_t bytes, std::string_view lineBreak)
{
    return runOf(bytes, lineBreak, "> 字", "> 尾巴");
}

} // namespace lintara::bench
