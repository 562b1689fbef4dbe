#include "cli/iconv_converter.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <utility>

namespace lintara::cli {
namespace {

using Stop = IconvConverter::Stop;

IconvConverter opened(const std::string &to, const std::string &from)
{
    auto converter = IconvConverter::open(to, from);
    if (!converter) throw std::runtime_error("iconv knows no conversion from " + from + " to " + to);
    return std::move(*converter);
}

TEST(IconvConverter, ConvertsWholeTexts)
{
    const struct {
        const char *what;
        const char *to;
        const char *from;
        std::string input;
        std::string output;
    } cases[] = {
        {"Big5 to UTF-8", "UTF-8", "BIG5", "\xA4\xA4\xA4\xE5", "中文"},
        {"nothing", "UTF-8", "BIG5", "", ""},
        // Four bytes for every one: past the room first made for the output.
        {"an output four times the input", "UTF-32LE", "UTF-8", std::string(1000, 'a'),
         [] {
             std::string a;
             for (int i = 0; i < 1000; ++i)
                 a += std::string("a\0\0\0", 4);
             return a;
         }()},
        // A stateful encoding: the text ends back in ASCII.
        {"a shift closed at the end", "ISO-2022-JP", "UTF-8", "日", "\x1B$BF|\x1B(B"},
    };
    for (const auto &c : cases) {
        const IconvConverter::Converted converted = opened(c.to, c.from).convertText(c.input);
        EXPECT_FALSE(converted.stopped) << c.what;
        EXPECT_EQ(converted.output, c.output) << c.what;
    }
}

TEST(IconvConverter, StopsBeforeWhatItCannotConvert)
{
    const struct {
        const char *what;
        const char *to;
        const char *from;
        std::string input;
        std::size_t offset;
        Stop why;
    } cases[] = {
        {"bytes that are no Big5 character", "UTF-8", "BIG5",
         "ab\xFF\xFE"
         "cd",
         2, Stop::InvalidSequence},
        {"a Big5 character cut off at the end", "UTF-8", "BIG5", "ab\xA4", 2, Stop::Incomplete},
        {"a character Big5 lacks", "BIG5", "UTF-8",
         "ab\xF0\x9F\x98\x80"
         "cd",
         2, Stop::InvalidSequence},
        {"a UTF-8 sequence cut off at the end", "BIG5", "UTF-8", "ab\xE4\xB8", 2, Stop::Incomplete},
    };
    for (const auto &c : cases) {
        const IconvConverter::Converted converted = opened(c.to, c.from).convertText(c.input);
        ASSERT_TRUE(converted.stopped) << c.what;
        EXPECT_EQ(converted.stopped->inputOffset, c.offset) << c.what;
        EXPECT_EQ(converted.stopped->why, c.why) << c.what;
        EXPECT_EQ(converted.output, "ab") << c.what << ": what came before the stop";
    }
}

TEST(IconvConverter, GoesOnInItsStateAfterAStop)
{
    // What a message for a Japanese terminal needs: a character the
    // encoding lacks is passed over, and the text goes on in the shift
    // state it was in, with one closing shift at the end.
    IconvConverter converter = opened("ISO-2022-JP", "UTF-8");
    std::string output;
    const std::string_view text = "日\xF0\x9F\x98\x80日";
    const auto stopped = converter.convert(text, output);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->inputOffset, 3u);
    EXPECT_FALSE(converter.convert(text.substr(7), output));
    EXPECT_TRUE(converter.finish(output));
    EXPECT_EQ(output, "\x1B$BF|F|\x1B(B");

    // A new text starts from the initial state, not from where the last
    // one was left.
    EXPECT_FALSE(converter.convert("日", output));
    EXPECT_EQ(converter.convertText("日").output, "\x1B$BF|\x1B(B");
}

TEST(IconvConverter, AnUnknownEncodingOpensNothing)
{
    EXPECT_FALSE(IconvConverter::open("UTF-8", "NO-SUCH-ENCODING"));
    EXPECT_FALSE(IconvConverter::open("NO-SUCH-ENCODING", "UTF-8"));
}

// A descriptor closed twice or never shows in the sanitizer run of make test.
TEST(IconvConverter, MovingHandsOverTheOneDescriptor)
{
    IconvConverter big5 = opened("UTF-8", "BIG5");
    IconvConverter moved(std::move(big5));
    IconvConverter assigned = opened("UTF-32LE", "UTF-8");
    assigned = std::move(moved); // closes the UTF-32 one
    EXPECT_EQ(assigned.convertText("\xA4\xA4").output, "中");
}

TEST(IconvConverter, AnExceptionMidTextLeavesNoDescriptorOpen)
{
    EXPECT_THROW(
        {
            IconvConverter converter = opened("UTF-8", "BIG5");
            std::string output;
            converter.convert("\xA4\xA4", output);
            throw std::bad_alloc(); // as a growing output can
        },
        std::bad_alloc);
}

TEST(IconvConverter, EncodingNamesInAnyCase)
{
    EXPECT_EQ(upperCaseName("big5-hkscs"), "BIG5-HKSCS");
    EXPECT_EQ(upperCaseName("cp950"), "CP950");
    EXPECT_TRUE(namesUtf8("utf-8"));
    EXPECT_TRUE(namesUtf8("Utf8"));
    EXPECT_FALSE(namesUtf8("UTF-16"));
}

} // namespace
} // namespace lintara::cli
