/*
 * Checks how parseOptions turns an argument list into either an Options value or a string with the
 * error message. Accepted forms and defaults come first, then arguments that must be refused with
 * their exact wording.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

namespace lintara::cli {
namespace {

TEST(Options, ReadsEveryForm)
{
    const auto parsed = parseOptions({"-m", "#", "--encoding=BIG5", "--crlf", "--report", "--smart"});
    // The streamed std::get runs only if the assertion fails, when parsed holds the message; on an
    // Options value it would throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options &options = std::get<Options>(parsed);
    EXPECT_EQ(options.markerField, "#");
    EXPECT_EQ(options.encoding, "BIG5");
    EXPECT_TRUE(options.crlf);
    EXPECT_TRUE(options.report);
    EXPECT_TRUE(options.smart);

    const auto longForm = parseOptions({"--marker", "> >", "--encoding", "CP950"});
    ASSERT_TRUE(std::holds_alternative<Options>(longForm));
    EXPECT_EQ(std::get<Options>(longForm).markerField, "> >");
    EXPECT_EQ(std::get<Options>(longForm).encoding, "CP950");

    const auto defaults = std::get<Options>(parseOptions({}));
    EXPECT_EQ(defaults.markerField, ">");
    EXPECT_EQ(defaults.encoding, "UTF-8");
    EXPECT_FALSE(defaults.smart);
}

TEST(Options, RejectsWhatItDoesNotKnow)
{
    // "--encoding=" does give a value, an empty one, so it is refused as an encoding and not as a
    // missing value. iconv may accept a suffix such as //IGNORE, which drops what it cannot
    // convert, so the name with it is refused.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--frobnicate"}, "不認得的參數: --frobnicate"},
        {{"-m"}, "選項 -m 需要一個值"},
        {{"--encoding"}, "選項 --encoding 需要一個值"},
        {{"input.txt"}, "不認得的參數: input.txt"},
        {{"--encoding", "NO-SUCH-ENCODING"}, "不支援的編碼: NO-SUCH-ENCODING"},
        {{"--encoding="}, "不支援的編碼: "},
        {{"--encoding", "BIG5//IGNORE"}, "不支援的編碼: BIG5//IGNORE"},
        {{"-m", "\xFF"}, "想去掉的字元不是有效的 UTF-8 文字"},
    };
    for (const auto &c : cases) {
        const auto parsed = parseOptions(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.arguments.front();
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

} // namespace
} // namespace lintara::cli
