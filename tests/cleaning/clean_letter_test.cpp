/*
 * Checks that cleanLetter strips the quote markers and then joins short lines until a pass joins
 * nothing, and that cleaning its own result changes nothing.
 */
#include "cleaning/clean_letter.h"

#include "tests/support/test_text.h"

#include <gtest/gtest.h>

namespace lintara {
namespace {

using testtext::bars;
using testtext::crlf;

TEST(CleanLetter, StripsOnceAndJoinsUntilNothingJoins)
{
    const std::string L = "這一行很長這一行很長";
    const CleanedLetter cleaned = cleanLetter(crlf("> > " + L + "|> > b|> > c|> > d|> > e|"), ">");
    EXPECT_EQ(bars(cleaned.text), bars(crlf(L + "bcde|")));
    // Five quoted lines with two markers each make 10 cycles.
    EXPECT_EQ(cleaned.strippingCycles, 10);
    // After stripping, the passes give Lb|cd|e|, Lbcd|e| and Lbcde|, then one that joins nothing.
    EXPECT_EQ(cleaned.joinsPerPass.perPass(), (std::vector<std::int64_t>{2, 1, 1, 0}));
}

TEST(CleanLetter, CleanTextComesBackUnchangedAfterOnePass)
{
    const std::string text = crlf("第一行的文字夠長了吧第一行|第二行的文字也夠長了吧第二行|");
    const CleanedLetter cleaned = cleanLetter(text, ">");
    EXPECT_EQ(cleaned.text, text);
    EXPECT_EQ(cleaned.strippingCycles, 0);
    EXPECT_EQ(cleaned.joinsPerPass.perPass(), (std::vector<std::int64_t>{0}));
    // A second run finds nothing either.
    EXPECT_EQ(cleanLetter(cleaned.text, ">").text, text);
}

} // namespace
} // namespace lintara
