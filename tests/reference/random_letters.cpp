#include "reference/random_letters.h"

#include "cleaning/line_breaks.h"

#include <array>
#include <string_view>

namespace lintara::reference {
namespace {

constexpr std::array<std::string_view, 18> kPieces = {
    ">", ">", "> ", " ", " ", "a", "ab", "中", "文字", "　", "|", "\r\n", "\r\n", "\r", "\n",
    "這是一行很長的文字這是一行很長", "ba", "中>",
};

constexpr std::array<std::string_view, 16> kMarkers = {
    ">", ">", ">", " > ", "", "  ", ">>", "> >", "中", "|", "a", "> > > > > > > > > >",
    "aba", ">a>", "a a", "中>",
};

} // namespace

std::string RandomLetters::piece()
{
    std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
    return std::string(kPieces[pick(engine_)]);
}

std::string RandomLetters::letter()
{
    std::uniform_int_distribution<int> length(0, 40);
    std::string text;
    for (int i = length(engine_); i > 0; --i) text += piece();
    // Letters reach the passes with every lone CR and LF made a line break,
    // as pasting does.
    return toCrLf(text);
}

std::string RandomLetters::markerField()
{
    std::uniform_int_distribution<std::size_t> pick(0, kMarkers.size() - 1);
    return std::string(kMarkers[pick(engine_)]);
}

} // namespace lintara::reference
