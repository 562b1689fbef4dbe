#pragma once

#include <functional>

namespace lintara {

// Receives the progress bar's value after every step of a pass.
using ProgressCallback = std::function<void(int percent)>;

} // namespace lintara
