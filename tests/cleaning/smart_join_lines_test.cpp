#include "cleaning/smart_join_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lintara::smartjoin {
namespace {

// The quick reading of the common "> > " prefixes must measure every line
// as the full reading does, near those shapes too.
TEST(QuotePrefixTest, QuickReadingAgreesWithTheFullOne)
{
    const std::vector<std::string> lines = {
        "",     ">",      "> ",        ">>",           "> >",    "> > ", "> > x",
        "> >x", "> >  x", "> >   > x", "> >    > x",   "> >> x", ">> x", " > x",
        "  x",  "    x",  "x > y",     "> > > > > 字", "> >\t",  "＞ x",
    };
    for (const std::string marker : {">", "|", "＞", " "}) {
        const QuoteMarker quoteMarker(marker);
        for (const std::string &line : lines) {
            const QuotePrefix quick = parseQuotePrefix(line, quoteMarker);
            const QuotePrefix full = parseQuotePrefixOfAnyShape(line, quoteMarker);
            EXPECT_EQ(quick.length, full.length) << "[" << line << "] marker [" << marker << "]";
            EXPECT_EQ(quick.depth, full.depth) << "[" << line << "] marker [" << marker << "]";
            EXPECT_EQ(quick.width, full.width) << "[" << line << "] marker [" << marker << "]";
        }
    }
    // And what the full reading gives for the common shapes.
    const QuoteMarker angle(">");
    const QuotePrefix twice = parseQuotePrefix("> > 字", angle);
    EXPECT_EQ(twice.length, 4u);
    EXPECT_EQ(twice.depth, 2);
    EXPECT_EQ(twice.width, 4);
    const QuotePrefix bare = parseQuotePrefix("> >", angle);
    EXPECT_EQ(bare.length, 3u);
    EXPECT_EQ(bare.depth, 2);
    EXPECT_EQ(bare.width, 3);
}

// A closing is known by its text without the blanks around it, however
// long they make the line.
TEST(SignOffTest, BlanksAroundAClosingAreLeftOut)
{
    const std::string wideBlanks = "　　　　　　　　"; // 24 bytes
    const struct {
        std::string body;
        bool signOff;
    } cases[] = {
        {"學生 小明 敬上", true},
        {wideBlanks + "學生 小明 敬上", true},
        {"學生 小明 敬上" + wideBlanks, true},
        {"\t  Best regards,  \t", true},
        {wideBlanks + "敬祝 安康" + wideBlanks, true},
        {"學生 小明 敬上，明天見面時再把報告交給老師看", false},
        {wideBlanks + "今天", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSignOff(c.body), c.signOff) << "[" << c.body << "]";
}

} // namespace
} // namespace lintara::smartjoin
