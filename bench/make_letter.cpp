// Writes a large quoted letter to standard output: make_letter MEGABYTES [crlf]

#include "letter_generator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_letter MEGABYTES [crlf]\n");
        return 2;
    }
    const std::size_t megabytes = std::strtoul(argv[1], nullptr, 10);
    const bool crlf = argc > 2 && std::strcmp(argv[2], "crlf") == 0;
    const std::string letter = lintara::bench::quotedLetter(megabytes * 1'000'000, crlf ? "\r\n" : "\n");
    return std::fwrite(letter.data(), 1, letter.size(), stdout) == letter.size() ? 0 : 1;
}
