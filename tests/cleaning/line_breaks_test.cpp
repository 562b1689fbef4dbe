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
        for (char &c : text) c = alphabet[std::uniform_int_distribution<int>(0, 3)(engine)];
        const std::string expected = byteByByte(text);
        ASSERT_EQ(toCrLf(text), expected) << testing::PrintToString(text);
        std::string inPlace = text;
        makeLineBreaksCrLf(inPlace);
        ASSERT_EQ(inPlace, expected) << testing::PrintToString(text);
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
