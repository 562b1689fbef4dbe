/*
 * Checks how a text is cut into pieces for parallel work, and that the parallel runner does each
 * piece of work once. The pieces must follow one another without gap or overlap, end at line
 * breaks, and carry line numbers that add up to the whole text's count.
 */
#include "cleaning/line_chunks.h"

#include "cleaning/line_breaks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace lintara {
namespace {

TEST(LineChunks, PiecesCoverTheTextInWholeLines)
{
    struct Case {
        std::string text;
        std::size_t maxChunks;
    };
    const std::vector<Case> cases = {
        {"", 3},
        {"a", 4},
        {"a\r\n", 3}, // splitting after the only break would leave an empty last piece
        {"a\r\nb\r\nc", 2},
        {"a\r\nb\r\nc\r\n", 8},
        {"a\rb\nc\r\nd", 4}, // lone CR and LF are no line breaks here
        {"\r\n\r\n\r\n\r\n", 3},
        {"第一行\r\n第二行比較長一點\r\n三\r\n\r\n最後一行", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " in " + std::to_string(c.maxChunks));
        const std::vector<LineChunk> chunks = splitIntoLineChunks(c.text, c.maxChunks);
        // Even an empty text must give a piece, so callers always have one to work on.
        ASSERT_FALSE(chunks.empty());
        EXPECT_LE(chunks.size(), c.maxChunks);
        std::size_t at = 0;
        std::int64_t line = 0;
        for (std::size_t k = 0; k < chunks.size(); ++k) {
            EXPECT_EQ(chunks[k].begin, at);
            EXPECT_EQ(chunks[k].firstLine, line);
            const std::string_view piece(c.text.data() + chunks[k].begin, chunks[k].end - chunks[k].begin);
            EXPECT_EQ(chunks[k].lineCount, countLines(piece));
            if (k + 1 < chunks.size()) {
                EXPECT_TRUE(piece.ends_with("\r\n")) << "piece " << k << " does not end at a line break";
                EXPECT_GT(chunks[k].lineCount, 0);
            }
            // The next piece must begin where this one ended. With the check against text.size()
            // below, that proves every byte is in exactly one piece.
            at = chunks[k].end;
            line += chunks[k].lineCount;
        }
        EXPECT_EQ(at, c.text.size());
        EXPECT_EQ(line, countLines(c.text));
    }
}

TEST(LineChunks, LongTextIsSplitIntoAsManyPiecesAsAsked)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "一行文字\r\n";
    const std::vector<LineChunk> chunks = splitIntoLineChunks(text, 4);
    ASSERT_EQ(chunks.size(), 4u);
    // A line is 14 bytes, so a quarter of the 14000 bytes is 250 lines.
    for (const LineChunk &chunk : chunks) // each piece ends at the first break after its share
        EXPECT_NEAR(chunk.lineCount, 250, 1);
}

TEST(LineChunks, EveryPieceOfWorkRunsOnce)
{
    for (const std::size_t count : {0u, 1u, 2u, 7u}) {
        // The counters are atomic because work may run on several threads. They are read right
        // after the call, so runInParallel must not return before all work is done.
        std::vector<std::atomic<int>> runs(count);
        runInParallel(count, [&](std::size_t k) { ++runs[k]; });
        for (std::size_t k = 0; k < count; ++k)
            EXPECT_EQ(runs[k].load(), 1) << "work " << k << " of " << count;
    }
}

} // namespace
} // namespace lintara
