// Smart joining against the classic cleaning of the same letter, one mode
// per run so that /usr/bin/time sees each one's peak memory alone:
//     smart_vs_classic smart|classic LETTER
// Prints the mode, the seconds the cleaning itself took, the output's size
// and line count, and the processor seconds the cleaning took on all cores
// (smart joining reads a large letter on several threads). The letter is read and its line breaks made CR LF
// first, as lintara-clean does, in a buffer with room for the added CRs.

#include "cleaning/clean_letter.h"
#include "cleaning/line_breaks.h"
#include "cleaning/smart_join.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

bool readFile(const char *path, std::string &into)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    into.reserve(static_cast<std::size_t>(size) + static_cast<std::size_t>(size) / 16 + 64);
    into.resize(static_cast<std::size_t>(size));
    const bool read = std::fread(into.data(), 1, into.size(), file) == into.size();
    std::fclose(file);
    return read;
}

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "smart") != 0 && std::strcmp(argv[1], "classic") != 0)) {
        std::fprintf(stderr, "usage: smart_vs_classic smart|classic LETTER\n");
        return 2;
    }
    const bool smart = std::strcmp(argv[1], "smart") == 0;
    std::string text;
    if (!readFile(argv[2], text)) {
        std::fprintf(stderr, "smart_vs_classic: cannot read %s\n", argv[2]);
        return 1;
    }
    lintara::makeLineBreaksCrLf(text);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double processorStart = processorSeconds();
    std::chrono::duration<double> took{};
    double processor = 0;
    std::size_t bytes = 0;
    std::int64_t lines = 0;
    if (smart) {
        const lintara::SmartJoinResult result = lintara::smartJoinInPlace(std::move(text), ">");
        took = Clock::now() - start;
        processor = processorSeconds() - processorStart;
        bytes = result.text.size();
        lines = static_cast<std::int64_t>(result.firstInputLine.size());
    } else {
        const lintara::CleanedLetter cleaned = lintara::cleanLetter(std::move(text), ">");
        took = Clock::now() - start;
        processor = processorSeconds() - processorStart;
        bytes = cleaned.text.size();
        lines = lintara::countLines(cleaned.text);
    }
    std::printf("%s %.3f %zu %lld %.3f\n", smart ? "smart" : "classic", took.count(), bytes,
                static_cast<long long>(lines), processor);
    return 0;
}
