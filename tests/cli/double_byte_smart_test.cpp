// Smart joining on letters in Big5, CP950 and Big5-HKSCS: it reads their
// punctuation, labels and quote headers as it reads them in UTF-8, and
// still gives back byte for byte what it leaves alone.

#include "cli/filter.h"
#include "cli/text_codec.h"

#include "tests/smart/quoted_letters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace lintara::cli {
namespace {

const char *const kCodePages[] = {"BIG5", "CP950", "BIG5-HKSCS"};

std::string outputOf(const std::string &letter, const std::string &encoding, const std::string &marker = ">")
{
    Options options;
    options.smart = true;
    options.encoding = encoding;
    options.markerField = marker;
    auto result = filterLetter(letter, options);
    if (const auto *error = std::get_if<FilterError>(&result)) return "error: " + error->message;
    return std::get<Filtered>(result).output;
}

// `utf8` as iconv writes it in `encoding`.
std::string written(const std::string &utf8, const std::string &encoding)
{
    auto bytes = TextCodec::open(encoding)->encode(utf8);
    EXPECT_TRUE(std::holds_alternative<std::string>(bytes)) << utf8;
    return std::holds_alternative<std::string>(bytes) ? std::get<std::string>(bytes) : "";
}

// A line as wide as a mail program's column (74) that ends a sentence, and a
// short line after it: in UTF-8 they stay apart.
const std::string kHead = "下週一起圖書館的開放時間延長到晚上";
const std::string kTail = "點，週末則維持原來的時間，請參考紀錄。";
const std::string kSentence = kHead + "十" + kTail;

TEST(SmartJoiningInDoubleByteCodePages, ReadsPunctuationAndKeepsTheBytes)
{
    const std::string big5Head = written(kHead, "BIG5");
    const std::string big5Tail = written(kTail, "BIG5");
    const std::string thanks = written("謝謝！", "BIG5");
    const std::string tenA2cc = "\xA2\xCC"; // 十 too; iconv writes it A451
    const struct {
        const char *what;
        std::string encoding, marker, input, output;
    } cases[] = {
        {"a line that ends a sentence keeps the next one apart", "BIG5", ">",
         written("> > " + kSentence + "\n> > 謝謝！\n", "BIG5"), written(kSentence + "\n謝謝！\n", "BIG5")},
        {"the same in CP950", "CP950", ">", written("> " + kSentence + "\n> 謝謝！", "CP950"),
         written(kSentence + "\n謝謝！", "CP950")},
        {"a second code of a character comes back as it came", "BIG5", ">",
         "> " + big5Head + tenA2cc + big5Tail + "\n> " + thanks + "\n",
         big5Head + tenA2cc + big5Tail + "\n" + thanks + "\n"},
        {"a code that is two Unicode characters comes back whole", "BIG5-HKSCS", ">",
         "> \x88\x62\x88\x62" + written(kHead.substr(6) + "十" + kTail + "\n> 謝謝！\n", "BIG5-HKSCS"),
         "\x88\x62\x88\x62" + written(kHead.substr(6) + "十" + kTail + "\n謝謝！\n", "BIG5-HKSCS")},
        {"a double-byte marker", "CP950", "＞", written("＞ ＞ " + kSentence + "\n＞ ＞ 謝謝！\n", "CP950"),
         written(kSentence + "\n謝謝！\n", "CP950")},
        // 十 typed in UTF-8 is A451 in Big5: the marker is that code only.
        {"a marker matches the code the classic cleaning matches", "BIG5", "十",
         written("十 " + kSentence + "\n十 謝謝！\n", "BIG5") + tenA2cc + " " + thanks + "\n",
         written(kSentence + "\n謝謝！\n", "BIG5") + tenA2cc + " " + thanks + "\n"},
        // 弋 is A4 7C: its trail byte is "|".
        {"a one-byte marker is no trail byte", "BIG5", "|",
         written("| " + kSentence + "\n| 謝謝！\n弋|\n", "BIG5"),
         written(kSentence + "\n謝謝！\n弋|\n", "BIG5")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outputOf(c.input, c.encoding, c.marker), c.output) << c.what;
}

// Generated letters, written in each code page with iconv: smart joining
// gives for each what it gives for the letter in UTF-8.
TEST(SmartJoiningInDoubleByteCodePages, GivesWhatUtf8Gives)
{
    constexpr int kLettersPerStyle = 100;
    const smart::WrapStyle styles[] = {smart::WrapStyle::CharacterCut, smart::WrapStyle::WordPushDown,
                                       smart::WrapStyle::WordHang, smart::WrapStyle::Flowed};
    for (const std::string encoding : kCodePages) {
        const auto codec = TextCodec::open(encoding);
        ASSERT_TRUE(codec) << encoding;
        smart::QuotedLetters letters(20261215);
        int compared = 0;
        int skipped = 0;
        for (const smart::WrapStyle style : styles) {
            for (int n = 0; n < kLettersPerStyle; ++n) {
                const std::string letter = letters.next(style).text();
                auto inCodePage = codec->encode(letter);
                // A letter holding a character the code page lacks cannot be
                // written in it.
                if (!std::holds_alternative<std::string>(inCodePage)) {
                    ++skipped;
                    continue;
                }
                ++compared;
                const std::string output = outputOf(std::get<std::string>(inCodePage), encoding);
                auto back = codec->decode(output);
                ASSERT_TRUE(std::holds_alternative<std::string>(back)) << encoding << ": " << output;
                EXPECT_EQ(std::get<std::string>(back), outputOf(letter, "UTF-8"))
                    << encoding << ", style " << static_cast<int>(style) << ", letter " << n << ":\n"
                    << letter;
            }
        }
        // The letters are Chinese prose with Latin names and addresses: a
        // few characters Big5 lacks may turn up, not many.
        EXPECT_LE(skipped, compared / 20) << encoding;
        std::printf("%s: %d letters compared, %d skipped\n", encoding.c_str(), compared, skipped);
    }
}

} // namespace
} // namespace lintara::cli
