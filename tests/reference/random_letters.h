#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace lintara::reference {

// Small random letters in the shapes the passes care about: quote markers
// and spaces at line starts and inside lines, Chinese and ASCII, short and
// long lines, empty lines, every kind of line break (made CR LF), and the
// characters a garbled marker is made of.
class RandomLetters {
public:
    explicit RandomLetters(std::uint32_t seed) : engine_(seed) {}

    std::string letter();
    // A letter of whole lines in the shapes that make the joining passes
    // repeat: runs of blank lines and of bare quote markers (blank once
    // stripped), runs of short lines, lines at the limit of shortness and
    // long lines; with or without a final line break.
    std::string letterWithRuns();
    // A marker field's text: usually ">", sometimes empty, padded, several
    // characters long or a Chinese character.
    std::string markerField();

private:
    std::string piece();
    std::string shortLine();
    int upTo(int most);
    std::mt19937 engine_;
};

} // namespace lintara::reference
