// The two texts of the version and usage window keep their shape: the
// blocks in their order, the indents, and lines narrow enough for the page.

#include "lintara_version.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace lintara::ui {
namespace {

// Reads the two texts from LINTARA_RESOURCES_DIR and checks their layout without opening a window.
// Each test takes the same path: linesOf splits the file, expectNarrowBig5Lines checks the single
// lines, and blocksOf groups them at blank lines. The tests then address blocks by position, so an
// added or removed blank line in a text shifts the blocks after it and makes the checks fail.
std::vector<std::string> linesOf(const char *name)
{
    std::stringstream content(testtext::fileContents(std::string(LINTARA_RESOURCES_DIR) + "/" + name));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(content, line))
        lines.push_back(line);
    return lines;
}

// Blocks of lines separated by blank lines.
std::vector<std::vector<std::string>> blocksOf(const std::vector<std::string> &lines)
{
    // Starting with one block keeps back() valid for the first line. Two blank lines in a row
    // leave an empty block between them, which the size checks of the tests then reject.
    std::vector<std::vector<std::string>> blocks(1);
    for (const std::string &line : lines) {
        if (line.empty())
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    return blocks;
}

// A failed ASSERT here leaves only this helper; the calling test carries on with its own checks.
void expectNarrowBig5Lines(const std::vector<std::string> &lines, const char *name)
{
    ASSERT_FALSE(lines.empty()) << name;
    for (const std::string &line : lines) {
        const std::optional<std::string> encoded = testtext::big5Bytes(line);
        ASSERT_TRUE(encoded.has_value()) << name << ": not Big5: " << line;
        // The limit counts encoded bytes, not characters: Big5 takes two bytes for a Chinese
        // character, so 30 of them fill a line.
        EXPECT_LE(encoded->size(), 60u) << name << ": too wide: " << line;
        EXPECT_TRUE(line.find('\t') == std::string::npos && !line.ends_with(" ")) << name << ": " << line;
    }
}

// With position 0, rfind can match only at the very start and does not search the rest of the
// line.
bool startsWith(const std::string &line, const std::string &prefix) { return line.rfind(prefix, 0) == 0; }

// The program's version as the notes write it: "1.3.0" is "v1.3".
std::string shortVersion()
{
    const std::string version = kVersion;
    // For "1.3.0" the inner find gives 1 and the outer one 3, so substr keeps "1.3". Without a
    // second dot the result is npos and the whole version is kept.
    const std::size_t minorEnd = version.find('.', version.find('.') + 1);
    return "v" + version.substr(0, minorEnd);
}

TEST(InformationTexts, VersionNotesListTheVersionsNewestFirst)
{
    const auto lines = linesOf("version_notes.txt");
    expectNarrowBig5Lines(lines, "version_notes.txt");
    const auto blocks = blocksOf(lines);
    ASSERT_GE(blocks.size(), 2u) << "a title and at least one version";
    EXPECT_EQ(blocks[0], std::vector<std::string>{"版本說明:"});

    // Each entry: a dated header "MM/DD/YYYY   vM.N", then indented lines
    // saying what changed. Newest first: dates and versions both fall.
    const std::regex header(R"((\d\d)/(\d\d)/(\d{4})   v(\d+)\.(\d+))");
    // The year comes first so that tuple comparison, which goes from left to right, follows the
    // calendar.
    std::vector<std::tuple<int, int, int>> dates; // year, month, day
    // Compared as numbers, 1.10 ranks above 1.9; as strings it would rank below.
    std::vector<std::pair<int, int>> versions;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const auto &entry = blocks[i];
        ASSERT_GE(entry.size(), 2u) << "entry " << i << " has a header and at least one line";
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(entry[0], parts, header)) << "not a dated version: " << entry[0];
        const int month = std::stoi(parts[1]), day = std::stoi(parts[2]), year = std::stoi(parts[3]);
        EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << entry[0];
        dates.emplace_back(year, month, day);
        versions.emplace_back(std::stoi(parts[4]), std::stoi(parts[5]));
        // Exactly eight spaces: the ninth character must not be another one. The prefix is tested
        // first, so index 8 is not read on a shorter line.
        for (std::size_t k = 1; k < entry.size(); ++k)
            EXPECT_TRUE(startsWith(entry[k], "        ") && entry[k][8] != ' ')
                << entry[0] << ": " << entry[k];
    }
    for (std::size_t i = 1; i < dates.size(); ++i) {
        // Block 0 is the title, so dates[i - 1] belongs to blocks[i]. The comparison is strict:
        // two entries with the same date fail.
        EXPECT_GT(dates[i - 1], dates[i]) << blocks[i][0] << " before " << blocks[i + 1][0];
        EXPECT_GT(versions[i - 1], versions[i]) << blocks[i][0] << " before " << blocks[i + 1][0];
    }
    EXPECT_TRUE(blocks[1][0].ends_with("   " + shortVersion()))
        << "the newest entry is " << blocks[1][0] << ", the program is " << kVersion;
}

TEST(InformationTexts, UsageWalksThroughTheStepsThenTheControls)
{
    const auto lines = linesOf("usage.txt");
    expectNarrowBig5Lines(lines, "usage.txt");
    const auto blocks = blocksOf(lines);
    const std::vector<std::string> controls = {
        "全自動:", "想去掉的字元:", "清除畫面:", "示範文件:", "版本/使用說明:", "不搞了:"};
    // Introduction, heading, a one-line block and the steps come before the controls: 4 + 6 = 10
    // blocks.
    ASSERT_EQ(blocks.size(), 4 + controls.size());

    const auto &introduction = blocks[0];
    ASSERT_EQ(introduction.size(), 4u);
    // These are two full-width spaces, the indent of a Chinese paragraph; the following lines may
    // start with neither kind of space.
    EXPECT_TRUE(startsWith(introduction[0], "　　"));
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_FALSE(startsWith(introduction[k], " ") || startsWith(introduction[k], "　"));
    EXPECT_EQ(blocks[1], std::vector<std::string>{"使用說明:"});
    EXPECT_EQ(blocks[2].size(), 1u);

    // Steps 1. to 5., each perhaps continued on indented lines.
    std::vector<std::string> steps;
    for (const std::string &line : blocks[3]) {
        // An indented line continues the step before it, so one that comes ahead of the first step
        // is an error.
        if (startsWith(line, " "))
            EXPECT_FALSE(steps.empty()) << line;
        else
            steps.push_back(line.substr(0, 2));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1.", "2.", "3.", "4.", "5."}));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto &block = blocks[4 + i];
        ASSERT_FALSE(block.empty());
        EXPECT_TRUE(startsWith(block[0], controls[i])) << block[0];
        for (std::size_t k = 1; k < block.size(); ++k)
            EXPECT_TRUE(startsWith(block[k], " ")) << block[k];
    }
}

} // namespace
} // namespace lintara::ui
