/*
 * Feeds whole letters to filterLetter and compares the output, the report or the error message
 * with what is expected, for the classic cleaning and for smart joining. One helper takes letters
 * that must pass and one takes letters that must fail; each fails the test on the other outcome.
 * Letters go in and come out in the encoding the options name, while the marker is given in UTF-8.
 * The last test asks TextCodec directly about characters an encoding lacks.
 */
#include "cli/filter.h"
#include "cli/text_codec.h"

#include <gtest/gtest.h>

namespace lintara::cli {
namespace {

// An error counts as a failure but does not end the test: the caller gets an empty Filtered, and
// the remaining cases of a table still run.
Filtered cleaned(const std::string &input, const Options &options = {})
{
    auto result = filterLetter(input, options);
    if (const auto *error = std::get_if<FilterError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<Filtered>(result);
}

// Here a letter that passes is the failure. It is printed escaped, since it may hold bytes that
// are not valid text.
std::string errorOf(const std::string &input, const Options &options = {})
{
    auto result = filterLetter(input, options);
    if (const auto *error = std::get_if<FilterError>(&result)) return error->message;
    ADD_FAILURE() << "no error for " << testing::PrintToString(input);
    return {};
}

// Ten full-width characters, 20 columns in Big5. The classic cleaning joins a short line such as
// 尾巴 (4 columns) to it but leaves a second line of this length apart, so the cases can show both
// outcomes.
const std::string kLong = "這一行很長這一行很長";

TEST(Filter, CleansLikeTheAutomaticRun)
{
    // The output has LF whatever break came in. A join also leaves a break after the joined text:
    // the lone-CR letter ends without one and still gives kLong, 尾巴 and LF, while the NUL letter,
    // with nothing to join, gains none. NUL strings need their explicit length, or they would end
    // at the NUL.
    const struct {
        const char *what;
        std::string input, output;
    } cases[] = {
        {"empty input", "", ""},
        {"LF letter", "> > " + kLong + "\n> > 尾巴\n", kLong + "尾巴\n"},
        {"CR LF letter", "> > " + kLong + "\r\n> > 尾巴\r\n", kLong + "尾巴\n"},
        {"lone CRs are line breaks", "> " + kLong + "\r> 尾巴", kLong + "尾巴\n"},
        {"mixed breaks", "> a" + kLong + "\n> b" + kLong + "\r\n> c" + kLong + "\r",
         "a" + kLong + "\nb" + kLong + "\nc" + kLong + "\n"},
        {"NUL characters stay", std::string("\0x", 2) + kLong, std::string("\0x", 2) + kLong},
        {"characters outside the BMP stay", "> 😀" + kLong + "\n> 😀\n", "😀" + kLong + "😀\n"},
        {"separators the window shows as breaks are line breaks",
         "> " + kLong + "\u2028> " + kLong + "\u2029> " + kLong + "\uFDD0> " + kLong + "\uFDD1> 尾",
         kLong + "\n" + kLong + "\n" + kLong + "\n" + kLong + "尾\n"},
        {"a byte-order mark is kept and does not hide the first marker", "\xEF\xBB\xBF> > " + kLong,
         "\xEF\xBB\xBF" + kLong},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleaned(c.input).output, c.output) << c.what;
}

TEST(Filter, HonoursMarkerCrlfAndReport)
{
    Options options;
    // The spaces around the marker do not count: it matches "# " at a line's start, and the report
    // quotes it as '#'.
    options.markerField = " # ";
    options.crlf = true;
    options.report = true;
    const Filtered result = cleaned("# " + kLong + "\n# ab\n# cd\n", options);
    EXPECT_EQ(result.output, kLong + "abcd\r\n");
    // One marker from each of three lines makes 3. The line counts 1, 1, 0 fit ab and cd coming
    // back one at a time, with a last count that finds nothing more to join.
    EXPECT_EQ(result.report, "總共吃了3個 '#'\n這次整理了1行!!\n這次整理了1行!!\n這次整理了0行!!\n");
}

Options smartOptions()
{
    Options options;
    options.smart = true;
    return options;
}

// 32 full-width characters, 64 columns, broken off in mid-sentence after 請, so that smart joining
// takes the next line as its continuation.
const std::string kFullLine = "下週一起圖書館的開放時間延長到晚上十點，週末則維持原來的時間，請";

TEST(Filter, SmartJoiningRestoresTheTypedLines)
{
    // Only one space goes with the marker: of the three before 縮排 two stay, as does the full-width
    // one. Unlike the classic cleaning, a join adds no break at the end of a letter that had none.
    const struct {
        const char *what;
        std::string input, output;
    } cases[] = {
        {"empty input", "", ""},
        {"a wrapped tail comes back, short genuine lines stay",
         "> > " + kFullLine + "\n> > 大家多加利用。\n> > 謝謝！\n> > 館員 小林\n",
         kFullLine + "大家多加利用。\n謝謝！\n館員 小林\n"},
        {"every kind of line break, indentation kept",
         "> " + kFullLine + "\r> 大家多加利用。\r\n>\n>   　縮排", kFullLine + "大家多加利用。\n\n  　縮排"},
        {"a line starting with closing punctuation continues the one before",
         "> 老師說：「下次上課前把訂正交給小老師。\n> 」\n", "老師說：「下次上課前把訂正交給小老師。」\n"},
        {"a byte-order mark is kept and does not hide the first marker",
         "\xEF\xBB\xBF> " + kFullLine + "\n> 大家多加利用。", "\xEF\xBB\xBF" + kFullLine + "大家多加利用。"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleaned(c.input, smartOptions()).output, c.output) << c.what;
}

TEST(Filter, SmartJoiningHonoursMarkerCrlfAndReport)
{
    Options options = smartOptions();
    options.markerField = " # ";
    options.crlf = true;
    options.report = true;
    // A closing quote alone on its line, a line cut at the column and two
    // format=flowed soft breaks: one join of each kind and one more flowed.
    const std::string letter = "# 老師說：「下次上課前把訂正交給小老師。\n"
                               "# 」\n"
                               "#\n"
                               "# " +
                               kFullLine +
                               "\n"
                               "# 大家多加利用。\n"
                               "#\n"
                               "# This paragraph was sent as format=flowed, so its soft breaks \n"
                               "# end in one space; the reader joins them back into one line \n"
                               "# again.\n"
                               "> 不是這個記號\n";
    const Filtered result = cleaned(letter, options);
    // The space before each soft break stays as the gap between words. The last line starts with
    // ">", which is not the marker here, so it comes back whole.
    EXPECT_EQ(result.output, "老師說：「下次上課前把訂正交給小老師。」\r\n\r\n" + kFullLine +
                                 "大家多加利用。\r\n\r\n"
                                 "This paragraph was sent as format=flowed, so its soft breaks end in one "
                                 "space; the reader joins them back into one line again.\r\n"
                                 "> 不是這個記號\r\n");
    // The total is the sum of the three kinds, 1 + 1 + 2 = 4. Unlike the classic report, this one
    // has no count of markers removed.
    EXPECT_EQ(result.report, "依行寬接回1行\n依標點與引用層次接回1行\n依 format=flowed 軟換行接回2行\n"
                             "這次整理了4行!!\n");
}

TEST(Filter, SmartJoiningReadsAndWritesBig5)
{
    const auto big5 = TextCodec::open("BIG5");
    ASSERT_TRUE(big5);
    // std::get throws if Big5 lacks a character, so the text used here must be all Big5.
    const auto inBig5 = [&](const std::string &utf8) { return std::get<std::string>(big5->encode(utf8)); };
    Options options = smartOptions();
    options.encoding = "BIG5";
    EXPECT_EQ(cleaned(inBig5("> > " + kFullLine + "\n> > 大家多加利用。\n> > 謝謝！\n"), options).output,
              inBig5(kFullLine + "大家多加利用。\n謝謝！\n"));
}

TEST(Filter, ReadsAndWritesBig5)
{
    Options options;
    options.encoding = "BIG5";
    // "> > 中文" + LF + "> > 字" in Big5
    const Filtered result =
        cleaned("> > \xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\n> > \xA6\x72\n", options);
    EXPECT_EQ(result.output, "\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA6\x72\n");
}

TEST(Filter, EncodingsOtherThanBig5)
{
    Options utf16;
    utf16.encoding = "UTF-16LE";
    // The length is needed because every second byte is NUL; without it the string would end after
    // ">".
    const std::string input("\x3E\x00\x20\x00\x61\x00", 6); // "> a"
    EXPECT_EQ(cleaned(input, utf16).output, std::string("\x61\x00", 2));

    Options big5;
    big5.encoding = "BIG5";
    big5.markerField = "＞"; // a full-width marker, typed in a UTF-8 shell
    EXPECT_EQ(cleaned("\xA1\xD6 \xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4", big5).output,
              "\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4");
}

TEST(Filter, BadInputNamesLineAndColumn)
{
    // Lines and columns count from 1, and columns count characters, not bytes: 中文 takes six bytes,
    // yet the bad byte is at column 3.
    EXPECT_EQ(errorOf("第一行\n中文\xFF"), "第 2 行第 3 字不是有效的 UTF-8 文字 (0xFF)");
    EXPECT_EQ(errorOf("ab\r\ncd\xED\xA0\x80"), "第 2 行第 3 字不是有效的 UTF-8 文字 (0xED)");
    // The separators end lines as CR and LF do; each is a break of its own.
    EXPECT_EQ(errorOf("a\u2028b\xFF"), "第 2 行第 2 字不是有效的 UTF-8 文字 (0xFF)");
    EXPECT_EQ(errorOf("a\u2029\uFDD0b\xFF"), "第 3 行第 2 字不是有效的 UTF-8 文字 (0xFF)");
    EXPECT_EQ(errorOf("\r\uFDD1\n中\xFF"), "第 4 行第 2 字不是有效的 UTF-8 文字 (0xFF)");
    // Columns count from the first character after a byte-order mark.
    EXPECT_EQ(errorOf("\xEF\xBB\xBF"
                      "ab\xFF"),
              "第 1 行第 3 字不是有效的 UTF-8 文字 (0xFF)");
    EXPECT_EQ(errorOf("\xEF\xBB\xBF\xFF"), "第 1 行第 1 字不是有效的 UTF-8 文字 (0xFF)");
    Options utf16;
    utf16.encoding = "UTF-16LE";
    // After the mark and "a" comes 0xDC00, a low surrogate without its high one. Both bytes of the
    // unit are named. The literal is split so that "a" is not read as part of the escape \xFE.
    EXPECT_EQ(errorOf(std::string("\xFF\xFE"
                                  "a\0\x00\xDC",
                                  6),
                      utf16),
              "第 1 行第 2 字不是有效的 UTF-16LE 文字 (0x00 0xDC)");

    Options big5;
    big5.encoding = "BIG5";
    EXPECT_EQ(errorOf("ab\n\xA4\xA4\xFF\xFF", big5), "第 2 行第 2 字不是有效的 BIG5 文字 (0xFF 0xFF)");
    EXPECT_EQ(errorOf("\xA4", big5), "第 1 行第 1 字不是有效的 BIG5 文字 (0xA4)"); // cut short at the end
}

TEST(TextCodec, NamesTheCharacterAnEncodingCannotHold)
{
    // Letters decoded from an encoding always encode back, so this is checked on the codec itself.
    const auto latin1 = TextCodec::open("ISO-8859-1");
    ASSERT_TRUE(latin1);
    // The euro sign is not in ISO-8859-1. The position refers to the UTF-8 text, and the culprit
    // is the whole three-byte character, not its first byte.
    auto encoded = latin1->encode("abc\ncd\xE2\x82\xAC");
    ASSERT_TRUE(std::holds_alternative<ConversionFailure>(encoded));
    const ConversionFailure &failure = std::get<ConversionFailure>(encoded);
    EXPECT_EQ(failure.position.line, 2u);
    EXPECT_EQ(failure.position.column, 3u);
    EXPECT_EQ(failure.culprit, "\xE2\x82\xAC");

    // UCS-2 holds the byte-order mark but nothing outside the basic plane.
    const auto ucs2 = TextCodec::open("UCS-2LE");
    ASSERT_TRUE(ucs2);
    // The mark takes no column here either: a is 1, b is 2 and the emoji is 3.
    const auto withMark = ucs2->encode("\xEF\xBB\xBF"
                                       "ab😀");
    ASSERT_TRUE(std::holds_alternative<ConversionFailure>(withMark));
    EXPECT_EQ(std::get<ConversionFailure>(withMark).position.column, 3u);
}

} // namespace
} // namespace lintara::cli
