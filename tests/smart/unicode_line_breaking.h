#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lintara::smart {

// Splits `text` as mail composers and browsers lay it out: at the line break
// opportunities of Unicode's rules (ICU's line break iterator for zh_TW),
// which never start a line with closing punctuation nor end one with an
// opening bracket, and which break a URL after "/" and "-". Each piece takes
// the most opportunities that fit in its room (the first `firstRoom`
// columns, every other `room`); the spaces at a break are dropped, and a
// word wider than the room goes out past it whole. No break falls inside or
// right after the first `keepWhole` characters.
std::vector<std::u32string> wrapAtLineBreakOpportunities(std::u32string_view text, int firstRoom, int room,
                                                         std::size_t keepWhole);

} // namespace lintara::smart
