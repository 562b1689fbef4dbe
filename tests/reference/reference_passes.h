#pragma once

#include "cleaning/line_list.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lintara::reference {

// The two passes written out step by step over a line list, as plainly as
// they are defined: one line read, tested and written at a time. They are
// slow on purpose; the fast passes must give exactly their results.

struct PassRecord {
    std::int64_t count = 0;    // cycles or joins
    std::vector<int> progress; // the bar after every step
};

PassRecord stripPass(LineList &lines, std::string_view markerField);
PassRecord joinPass(LineList &lines);

} // namespace lintara::reference
