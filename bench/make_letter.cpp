// Writes a large letter to standard output:
//   make_letter MEGABYTES [crlf] [bare-quote-run | short-line-run]
// By default an ordinary quoted letter; the two runs are the shapes that
// make the joining passes repeat many times.

#include "bench/letter_generator.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_letter MEGABYTES [crlf] [bare-quote-run | short-line-run]\n");
        return 2;
    }
    const std::size_t bytes = std::strtoul(argv[1], nullptr, 10) * 1'000'000;
    std::string_view lineBreak = "\n";
    std::string_view shape = "quoted";
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "crlf")
            lineBreak = "\r\n";
        else
            shape = argument;
    }
    std::string letter;
    if (shape == "quoted")
        letter = lintara::bench::quotedLetter(bytes, lineBreak);
    else if (shape == "bare-quote-run")
        letter = lintara::bench::bareQuoteRun(bytes, lineBreak);
    else if (shape == "short-line-run")
        letter = lintara::bench::shortLineRun(bytes, lineBreak);
    else {
        std::fprintf(stderr, "make_letter: unknown letter shape %s\n", argv[argc - 1]);
        return 2;
    }
    return std::fwrite(letter.data(), 1, letter.size(), stdout) == letter.size() ? 0 : 1;
}
