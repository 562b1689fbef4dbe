// The two texts of the version and usage window keep their shape: the
// blocks in their order, the indents, and lines narrow enough for the page.

#include "cli/text_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lintara::ui {
namespace {

std::vector<std::string> linesOf(const char *name)
{
    std::ifstream file(std::string(LINTARA_RESOURCES_DIR) + "/" + name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(content, line)) lines.push_back(line);
    return lines;
}

// Blocks of lines separated by blank lines.
std::vector<std::vector<std::string>> blocksOf(const std::vector<std::string> &lines)
{
    std::vector<std::vector<std::string>> blocks(1);
    for (const std::string &line : lines) {
        if (line.empty()) blocks.emplace_back();
        else blocks.back().push_back(line);
    }
    return blocks;
}

void expectNarrowBig5Lines(const std::vector<std::string> &lines, const char *name)
{
    const auto big5 = cli::TextCodec::open("BIG5");
    ASSERT_TRUE(big5);
    ASSERT_FALSE(lines.empty()) << name;
    for (const std::string &line : lines) {
        auto encoded = big5->encode(line);
        ASSERT_TRUE(std::holds_alternative<std::string>(encoded)) << name << ": not Big5: " << line;
        EXPECT_LE(std::get<std::string>(encoded).size(), 60u) << name << ": too wide: " << line;
        EXPECT_TRUE(line.find('\t') == std::string::npos && !line.ends_with(" ")) << name << ": " << line;
    }
}

bool startsWith(const std::string &line, const std::string &prefix) { return line.rfind(prefix, 0) == 0; }

TEST(InformationTexts, VersionNotesListTheVersionsNewestFirst)
{
    const auto lines = linesOf("version_notes.txt");
    expectNarrowBig5Lines(lines, "version_notes.txt");
    const auto blocks = blocksOf(lines);
    const std::vector<std::string> headers = {"12/11/2001   v1.3", "11/16/2001   v1.2", "04/01/2001   v1.1",
                                              "02/21/2001   v1.0"};
    ASSERT_EQ(blocks.size(), 1 + headers.size());
    EXPECT_EQ(blocks[0], std::vector<std::string>{"版本說明:"});
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const auto &entry = blocks[i + 1];
        ASSERT_GE(entry.size(), 2u) << headers[i];
        EXPECT_EQ(entry[0], headers[i]);
        for (std::size_t k = 1; k < entry.size(); ++k)
            EXPECT_TRUE(startsWith(entry[k], "        ") && entry[k][8] != ' ') << headers[i] << ": " << entry[k];
    }
}

TEST(InformationTexts, UsageWalksThroughTheStepsThenTheControls)
{
    const auto lines = linesOf("usage.txt");
    expectNarrowBig5Lines(lines, "usage.txt");
    const auto blocks = blocksOf(lines);
    const std::vector<std::string> controls = {"全自動:", "想去掉的字元:", "清除畫面:", "示範文件:", "版本/使用說明:", "不搞了:"};
    ASSERT_EQ(blocks.size(), 4 + controls.size());

    const auto &introduction = blocks[0];
    ASSERT_EQ(introduction.size(), 4u);
    EXPECT_TRUE(startsWith(introduction[0], "　　"));
    for (std::size_t k = 1; k < 4; ++k) EXPECT_FALSE(startsWith(introduction[k], " ") || startsWith(introduction[k], "　"));
    EXPECT_EQ(blocks[1], std::vector<std::string>{"使用說明:"});
    EXPECT_EQ(blocks[2].size(), 1u);

    // Steps 1. to 5., each perhaps continued on indented lines.
    std::vector<std::string> steps;
    for (const std::string &line : blocks[3]) {
        if (startsWith(line, " ")) EXPECT_FALSE(steps.empty()) << line;
        else steps.push_back(line.substr(0, 2));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1.", "2.", "3.", "4.", "5."}));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto &block = blocks[4 + i];
        ASSERT_FALSE(block.empty());
        EXPECT_TRUE(startsWith(block[0], controls[i])) << block[0];
        for (std::size_t k = 1; k < block.size(); ++k) EXPECT_TRUE(startsWith(block[k], " ")) << block[k];
    }
}

} // namespace
} // namespace lintara::ui
