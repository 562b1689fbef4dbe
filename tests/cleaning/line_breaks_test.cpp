#include "cleaning/line_breaks.h"

#include <gtest/gtest.h>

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
    };
    for (const auto &c : cases) EXPECT_EQ(toCrLf(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(LineBreaks, CrLfBecomesLfAndLoneCrStays)
{
    EXPECT_EQ(crLfToLf("a\r\nb\r\n"), "a\nb\n");
    EXPECT_EQ(crLfToLf("a\rb\r\r\n"), "a\rb\r\n");
    EXPECT_EQ(crLfToLf(""), "");
}

} // namespace
} // namespace lintara
