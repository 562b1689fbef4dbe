#include "cleaning/utf8.h"

#include "tests/support/width_cases.h"

#include <gtest/gtest.h>

namespace lintara::utf8 {
namespace {

TEST(Utf8Validation, FindsTheFirstIllFormedByte)
{
    using namespace std::string_view_literals;
    const struct {
        std::string_view text;
        std::optional<std::size_t> bad;
    } cases[] = {
        {"", std::nullopt},
        {"plain ascii text, longer than eight bytes", std::nullopt},
        {"中文 > 😀", std::nullopt},
        {"\0\r\n"sv, std::nullopt},
        {"abcdefgh\x80", 8},       // stray continuation byte after the fast ASCII path
        {"ab\xC0\xAF", 2},         // overlong slash
        {"ab\xE0\x80\xAF", 2},     // overlong three-byte form
        {"ab\xED\xA0\x80", 2},     // a surrogate
        {"ab\xF4\x90\x80\x80", 2}, // past U+10FFFF
        {"ab\xE4\xB8", 2},         // cut short at the end
        {"中\xE4\x41", 3},         // cut short by an ASCII byte
        {"\xFF", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstInvalidByte(c.text), c.bad) << testing::PrintToString(c.text);
}

TEST(Big5Width, CountsEachCharacterAsItsBytesInTheCodePage)
{
    for (const auto &c : testtext::kWidthCases)
        EXPECT_EQ(big5Width(c.text), c.width) << c.text;
}

} // namespace
} // namespace lintara::utf8
