#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// A large letter read in pieces of whole lines, one piece per core, for work
// done line by line where no line depends on another.
namespace lintara {

struct LineChunk {
    std::size_t begin = 0; // offset of the piece's first line
    std::size_t end = 0;   // offset just after its last line's CR LF (or the text's end)
    std::int64_t firstLine = 0;
    std::int64_t lineCount = 0;
};

// Below this a piece is not worth a thread of its own.
inline constexpr std::size_t kMinChunkBytes = std::size_t{1} << 20;

// How many pieces a text of `bytes` is read in on this machine: one per core,
// each at least kMinChunkBytes.
std::size_t chunkCountFor(std::size_t bytes);

// Splits `text` (lines separated by CR LF) into at most `maxChunks` pieces of
// about equal size that end at line breaks, and counts each piece's lines.
// The pieces cover the text in order, and their lines are countLines(text);
// an empty text is one empty piece.
std::vector<LineChunk> splitIntoLineChunks(std::string_view text, std::size_t maxChunks);

// Runs work(k) for every k below `count`, each on a thread of its own but the
// first, which runs on the calling thread. When a thread cannot be started
// its work is done on the calling thread too; `work` must not throw.
void runInParallel(std::size_t count, const std::function<void(std::size_t)> &work);

} // namespace lintara
