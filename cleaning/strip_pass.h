#pragma once

#include "cleaning/pass_progress.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lintara {

struct StripOutcome {
    std::string text;
    std::int64_t cycles = 0;
};

// The quote marker as the stripping pass uses it: the marker field's text
// without control characters and spaces at either end.
std::string markerFromField(std::string_view fieldText);

// The stripping pass over a whole CR LF text. On every line, while the line
// starts with the marker or a space, one cycle removes the first character of
// the marker's first occurrence anywhere in the line, then the first space
// anywhere in the line. Cycles are counted over the whole text. `progress`
// gets the bar's value after each of the steps 0..N (N the count of lines;
// no step reports when N is 0).
//
// The text is taken by value and rewritten in place: pass it with std::move
// to keep one copy of a large letter in memory. The sweep is linear in the
// text for the usual one-character marker.
StripOutcome stripQuoteMarkers(std::string text, std::string_view marker,
                               const ProgressCallback &progress = {});

} // namespace lintara
