#pragma once

#include "cleaning/pass_progress.h"

#include <vector>

namespace lintara::testtext {

// Every value a pass sets its progress bar to, in order.
struct BarValues {
    std::vector<int> values;

    ProgressCallback recorder()
    {
        return [this](int percent) { values.push_back(percent); };
    }
};

} // namespace lintara::testtext
