#include "cleaning/text_ops.h"

#include <gtest/gtest.h>

namespace lintara::text {
namespace {

TEST(Trim, RemovesControlCharactersAndSpacesAtBothEnds)
{
    const struct {
        std::string_view in, out;
    } cases[] = {
        {" \t> \x20 ", ">"}, {"   ", ""}, {"", ""}, {std::string_view("\0\r\n>\x01", 5), ">"},
        {"　", "　"},       // a full-width space is no control character
        {" > > ", "> >"},   // inside stays
        {"\x7f>", "\x7f>"}, // DEL is above U+0020
    };
    for (const auto &c : cases)
        EXPECT_EQ(trimControls(c.in), c.out) << "[" << c.in << "]";
}

} // namespace
} // namespace lintara::text
