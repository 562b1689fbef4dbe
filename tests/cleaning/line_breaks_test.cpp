#include "cleaning/line_breaks.h"

#include <gtest/gtest.h>

#include <random>

namespace lintara {
namespace {

TEST(LineBreaks, PastedBreaksOfEveryKindBecomeCrLf)
{
    const struct {
        std::string_view in, out;
    } cases[] = {
        {"", ""},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\n\r\n\r", "a\r\n\r\n\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"\n", "\r\n"},
        {"\r", "\r\n"},
        {"中\n文\r\n字\r", "中\r\n文\r\n字\r\n"},
        {"no break", "no break"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toCrLf(c.in), c.out) << testing::PrintToString(c.in);
        std::string inPlace(c.in);
        makeLineBreaksCrLf(inPlace);
        EXPECT_EQ(inPlace, c.out) << testing::PrintToString(c.in);
    }
}

TEST(LineBreaks, SeparatorsBecomeBreaksOfTheirOwn)
{
    const struct {
        std::string_view in, out;
    } cases[] = {
        {"", ""},
        {"a\u2028b\u2029c", "a\r\nb\r\nc"},
        {"\uFDD0a\uFDD1", "\r\na\r\n"},
        {"a\r\u2028b\u2029\n", "a\r\r\nb\r\n\n"}, // a CR or LF beside one is a break of its own
        {"\u2028\u2028", "\r\n\r\n"},
        // Their neighbours in UTF-8 stay: … (E2 80 A6), U+202A, U+FDCF, U+FDD2, ， (EF BC 8C).
        {"…\u202A\uFDCF\uFDD2，", "…\u202A\uFDCF\uFDD2，"},
        {"\xE2\x80", "\xE2\x80"}, // cut short at the end
    };
    for (const auto &c : cases) {
        std::string text(c.in);
        makeSeparatorsCrLf(text);
        EXPECT_EQ(text, c.out) << testing::PrintToString(c.in);
    }

    // Against a plain search and replace, on texts dense with the bytes that start them.
    const std::string_view pieces[] = {"\u2028",   "\u2029",   "\uFDD0", "\uFDD1", "…",   "，",
                                       "\xE2\x80", "\xEF\xB7", "\xA8",   "a",      "\r\n"};
    std::mt19937 engine(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int count = std::uniform_int_distribution<int>(0, 10)(engine);
        for (int i = 0; i < count; ++i)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(engine)];
        std::string expected;
        for (std::size_t i = 0; i < text.size();) {
            const std::string_view rest = std::string_view(text).substr(i);
            if (rest.starts_with("\u2028") || rest.starts_with("\u2029") || rest.starts_with("\uFDD0") ||
                rest.starts_with("\uFDD1")) {
                expected += "\r\n";
                i += 3;
            } else {
                expected += text[i++];
            }
        }
        std::string converted = text;
        makeSeparatorsCrLf(converted);
        ASSERT_EQ(converted, expected) << testing::PrintToString(text);
    }
}

TEST(LineBreaks, BothConversionsAgreeWithAByteByByteOne)
{
    const auto byteByByte = [](const std::string &in) {
        std::string out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (in[i] == '\r' || in[i] == '\n') {
                out += "\r\n";
                if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') ++i;
            } else {
                out += in[i];
            }
        }
        return out;
    };
    std::mt19937 engine(3);
    const char alphabet[] = {'a', '\r', '\n', ' '};
    for (int round = 0; round < 20000; ++round) {
        std::string text(std::uniform_int_distribution<int>(0, 12)(engine), ' ');
        for (char &c : text)
            c = alphabet[std::uniform_int_distribution<int>(0, 3)(engine)];
        const std::string expected = byteByByte(text);
        ASSERT_EQ(toCrLf(text), expected) << testing::PrintToString(text);
        std::string inPlace = text;
        makeLineBreaksCrLf(inPlace);
        ASSERT_EQ(inPlace, expected) << testing::PrintToString(text);
    }
}

// Line breaks are found and counted a block of bytes at a time: a CR LF,
// a lone CR or a lone LF at every place in and across the blocks, against a
// byte-by-byte reading.
TEST(LineBreaks, FindingAndCountingAgreeWithAByteByByteReading)
{
    const auto nextBreak = [](const std::string &text, std::size_t from) {
        for (std::size_t at = from; at + 1 < text.size(); ++at) {
            if (text[at] == '\r' && text[at + 1] == '\n') return at;
        }
        return std::string::npos;
    };
    std::mt19937 engine(5);
    const std::string_view pieces[] = {"\r\n", "\r\n", "\r", "\n", "中"};
    for (int round = 0; round < 20000; ++round) {
        // Mostly plain bytes, so that breaks fall far apart as well as close.
        std::string text(std::uniform_int_distribution<int>(0, 150)(engine), 'a');
        const int breaks = std::uniform_int_distribution<int>(0, 6)(engine);
        for (int k = 0; k < breaks; ++k) {
            const std::string_view piece = pieces[std::uniform_int_distribution<int>(0, 4)(engine)];
            if (text.size() < piece.size()) break;
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, text.size() - piece.size())(engine);
            text.replace(at, piece.size(), piece);
        }
        std::int64_t crLfs = 0;
        for (std::size_t from = 0;;) {
            const std::size_t expected = nextBreak(text, from);
            ASSERT_EQ(findLineBreak(text, from), expected)
                << testing::PrintToString(text) << " from " << from;
            if (expected == std::string::npos) break;
            ++crLfs;
            from = expected + 2;
        }
        const std::size_t anywhere = std::uniform_int_distribution<std::size_t>(0, text.size())(engine);
        ASSERT_EQ(findLineBreak(text, anywhere), nextBreak(text, anywhere)) << testing::PrintToString(text);
        // The text after the last CR LF is a line unless it is empty.
        const bool endsInBreak = text.empty() || text.ends_with("\r\n");
        ASSERT_EQ(countLines(text), crLfs + (endsInBreak ? 0 : 1)) << testing::PrintToString(text);
    }
}

TEST(LineBreaks, CrLfBecomesLfAndLoneCrStays)
{
    EXPECT_EQ(crLfToLf("a\r\nb\r\n"), "a\nb\n");
    EXPECT_EQ(crLfToLf("a\rb\r\r\n"), "a\rb\r\n");
    EXPECT_EQ(crLfToLf(""), "");
}

} // namespace
} // namespace lintara
