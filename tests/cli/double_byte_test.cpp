#include "cli/filter.h"
#include "cli/iconv_converter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lintara::cli {
namespace {

// Every character iconv takes for `encoding`, as its bytes: the single bytes
// above ASCII that stand alone, and every lead and trail byte pair that
// converts as one piece while its lead byte alone is incomplete.
std::vector<std::string> everyCharacterOf(const std::string &encoding)
{
    auto converter = IconvConverter::open("UTF-8", encoding);
    EXPECT_TRUE(converter) << encoding;
    if (!converter) return {};
    const auto stopOf = [&](const std::string &bytes) { return converter->convertText(bytes).stopped; };
    std::vector<std::string> characters;
    for (int lead = 0x80; lead < 0x100; ++lead) {
        const std::string single(1, static_cast<char>(lead));
        const auto alone = stopOf(single);
        if (!alone) characters.push_back(single);
        if (!alone || alone->why != IconvConverter::Stop::Incomplete) continue;
        for (int trail = 0; trail < 0x100; ++trail) {
            const std::string pair = single + static_cast<char>(trail);
            if (!stopOf(pair)) characters.push_back(pair);
        }
    }
    return characters;
}

std::string outputOf(const std::string &letter, const Options &options)
{
    auto result = filterLetter(letter, options);
    if (const auto *error = std::get_if<FilterError>(&result)) return "error: " + error->message;
    return std::get<Filtered>(result).output;
}

Options inEncoding(const std::string &encoding, const std::string &marker = ">")
{
    Options options;
    options.encoding = encoding;
    options.markerField = marker;
    return options;
}

TEST(DoubleByteCodePages, EveryCharacterComesBackByteForByte)
{
    for (const std::string encoding : {"BIG5", "CP950", "BIG5-HKSCS"}) {
        const std::vector<std::string> characters = everyCharacterOf(encoding);
        ASSERT_GT(characters.size(), 13000u) << encoding;
        // Lines of twenty characters, none a marker or a space: too long to
        // join, nothing to strip, so the cleaning leaves every line as it is,
        // and so does smart joining, which reads most of them as Unicode.
        // Each line starts with a plain double-byte character, so that the
        // lone single byte does not stand at a line's start.
        std::string letter;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (i % 20 == 0) letter += i == 0 ? "\xA4\xA4" : "\n\xA4\xA4";
            letter += characters[i];
        }
        for (std::size_t i = characters.size(); i % 20 != 0; ++i)
            letter += "\xA4\xA4"; // the last line as long as the others
        letter += '\n';
        for (const bool smart : {false, true}) {
            Options options = inEncoding(encoding);
            options.smart = smart;
            const std::string output = outputOf(letter, options);
            const auto differ = std::mismatch(letter.begin(), letter.end(), output.begin(), output.end());
            EXPECT_TRUE(output == letter)
                << encoding << (smart ? ", smart" : "") << ": first difference at byte "
                << differ.first - letter.begin() << ", line "
                << std::count(letter.begin(), differ.first, '\n') + 1 << ": "
                << testing::PrintToString(std::string(differ.second, output.end()).substr(0, 40));
        }
    }
}

TEST(DoubleByteCodePages, EveryNameOfThemKeepsTheBytes)
{
    // 十 twice (A2CC, then A451 that iconv gives for both) and 卅 (A2CE).
    const std::string letter = "\xA2\xCC\xA4\x51\xA2\xCE\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\n";
    for (const std::string name :
         {"BIG5", "big5", "Big-5", "BIG-FIVE", "BIGFIVE", "CN-BIG5", "CP950", "cp950"})
        EXPECT_EQ(outputOf("> > " + letter, inEncoding(name)), letter) << name;
    const std::string hkscs = "\x88\x62\x88\x64\x88\xA3\x88\xA5\xA4\xA4\xA4\xE5\xA4\xA4\n";
    for (const std::string name : {"BIG5-HKSCS", "big5hkscs"})
        EXPECT_EQ(outputOf("> > " + hkscs, inEncoding(name)), hkscs) << name;
}

TEST(DoubleByteCodePages, WidthsAndMarkersAreTheCodePagesOwn)
{
    const std::string kLong =
        "\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4"; // 中文中文中文中, 14 bytes
    const std::string eMacron = "\x88\x62"; // one code, two Unicode characters (Ê and a combining macron)
    const std::string e = "\x88\x66";       // Ê
    const struct {
        const char *what;
        std::string encoding, marker, input, output;
    } cases[] = {
        // 0x80 stands alone: one byte, so 1 wide.
        {"the single byte 0x80 and eleven letters are 12 wide and join", "CP950", ">",
         kLong + "\n\x80" + "abcdefghijk\n", kLong + "\x80" + "abcdefghijk\n"},
        {"with twelve they are 13 wide and stay", "BIG5", ">", kLong + "\n\x80" + "abcdefghijkl\n",
         kLong + "\n\x80" + "abcdefghijkl\n"},
        {"a line of six double-byte characters is 12 wide and joins", "BIG5-HKSCS", ">",
         kLong + "\n" + eMacron + eMacron + eMacron + eMacron + eMacron + eMacron + "\n",
         kLong + eMacron + eMacron + eMacron + eMacron + eMacron + eMacron + "\n"},
        {"seven are 14 wide and stay", "BIG5-HKSCS", ">",
         kLong + "\n" + eMacron + eMacron + eMacron + eMacron + eMacron + eMacron + eMacron + "\n",
         kLong + "\n" + eMacron + eMacron + eMacron + eMacron + eMacron + eMacron + eMacron + "\n"},
        {"six of a code iconv reads as another", "BIG5", ">",
         kLong + "\n\xA2\xCC\xA2\xCC\xA2\xCC\xA2\xCC\xA2\xCC\xA2\xCC",
         kLong + "\xA2\xCC\xA2\xCC\xA2\xCC\xA2\xCC\xA2\xCC\xA2\xCC\n"},
        {"a marker is never found inside a character", "BIG5-HKSCS", "Ê", e + " " + eMacron + e + kLong,
         eMacron + e + kLong},
        {"a double-byte marker", "CP950", "＞", "\xA1\xD6 \xA1\xD6 " + kLong, kLong},
        // 弋 is A4 7C: its trail byte is "|".
        {"a one-byte marker is no trail byte", "BIG5", "|", " \xA4\x7C|" + kLong, "\xA4\x7C" + kLong},
        {"nor a backslash", "CP950", "\\", " \xA4\x5C\\" + kLong, "\xA4\x5C" + kLong},
        {"a marker the code page lacks finds nothing", "BIG5", "😀", "  > " + kLong, "> " + kLong},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outputOf(c.input, inEncoding(c.encoding, c.marker)), c.output) << c.what;
}

TEST(DoubleByteCodePages, BadBytesNameTheirPlace)
{
    const struct {
        std::string encoding, input, error;
    } cases[] = {
        {"BIG5", "ab\n\xA4\xA4\xFF\xFF", "第 2 行第 2 字不是有效的 BIG5 文字 (0xFF 0xFF)"},
        {"BIG5", "\xA4\xA4\xA4", "第 1 行第 2 字不是有效的 BIG5 文字 (0xA4)"},
        {"BIG5", "\xA4\x20", "第 1 行第 1 字不是有效的 BIG5 文字 (0xA4 0x20)"},
        {"BIG5-HKSCS", "\xA2\xCC", "第 1 行第 1 字不是有效的 BIG5-HKSCS 文字 (0xA2 0xCC)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outputOf(c.input, inEncoding(c.encoding)), "error: " + c.error) << c.error;
}

} // namespace
} // namespace lintara::cli
