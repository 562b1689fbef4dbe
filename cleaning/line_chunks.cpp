/*
 * Cuts a text into pieces at line breaks and runs work on them in parallel. The cuts come first,
 * then each piece's lines are counted on its own, and a running sum numbers them.
 */
#include "cleaning/line_chunks.h"

#include "cleaning/line_breaks.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace lintara {

std::size_t chunkCountFor(std::size_t bytes)
{
    constexpr std::size_t kMaxChunks = 8;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Rounds down: 3.5 MiB gives 3 pieces on four cores.
    return std::clamp<std::size_t>(bytes / kMinChunkBytes, 1, std::min(cores, kMaxChunks));
}

std::vector<LineChunk> splitIntoLineChunks(std::string_view text, std::size_t maxChunks)
{
    std::vector<LineChunk> chunks;
    const std::size_t pieces = std::max<std::size_t>(1, maxChunks);
    std::size_t begin = 0;
    for (std::size_t k = 1; k < pieces; ++k) {
        // A long line can carry begin past the even share: for 100 bytes in 4 pieces with a first
        // line of 60, the second target is 60, not 50.
        const std::size_t target = std::max(begin, text.size() / pieces * k);
        const std::size_t lineBreak = findLineBreak(text, target);
        if (lineBreak == std::string_view::npos) break;
        const std::size_t end = lineBreak + kLineBreak.size();
        if (end >= text.size()) break; // nothing would be left for the last piece
        chunks.push_back({begin, end, 0, 0});
        begin = end;
    }
    chunks.push_back({begin, text.size(), 0, 0});

    runInParallel(chunks.size(), [&](std::size_t k) {
        LineChunk &chunk = chunks[k];
        // A piece's closing CR LF adds no empty line to its count, so the counts sum without
        // overlap.
        chunk.lineCount = countLines(text.substr(chunk.begin, chunk.end - chunk.begin));
    });
    std::int64_t line = 0;
    for (LineChunk &chunk : chunks) {
        chunk.firstLine = line;
        line += chunk.lineCount;
    }
    return chunks;
}

void runInParallel(std::size_t count, const std::function<void(std::size_t)> &work)
{
    std::vector<std::thread> threads;
    std::vector<std::size_t> leftOver;
    if (count > 1) {
        // Reserved before any thread starts: a throw from growing a vector later would destroy
        // joinable threads and end the program.
        threads.reserve(count - 1);
        leftOver.reserve(count - 1);
    }
    for (std::size_t k = 1; k < count; ++k) {
        try {
            threads.emplace_back(work, k);
        } catch (const std::system_error &) {
            leftOver.push_back(k);
        }
    }
    if (count > 0) work(0);
    for (const std::size_t k : leftOver)
        work(k);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace lintara
