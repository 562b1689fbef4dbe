#pragma once

#include <cstdint>

namespace lintara {

// The percentage the progress bar shows after step `step` of a pass over
// `lineCount` counted lines (steps 0..lineCount; lineCount >= 1).
//
// The bar's value is defined as x87 extended arithmetic gives it: step /
// lineCount rounded to a 64-bit significand, times 100 rounded to a 64-bit
// significand, then rounded to the nearest integer with ties to even. That
// is not what a double gives (step 23 of 40 is 58, a double says 57), and
// `long double` is that format only on x86, so we compute it exactly with
// integers.
int progressPercent(std::int64_t step, std::int64_t lineCount);

// The same value, always by the full simulation of the extended-precision
// arithmetic. progressPercent() takes a shortcut that is exact except when
// 100 * step / lineCount is exactly half-way between two integers, where it
// falls back to this.
int progressPercentBySimulation(std::int64_t step, std::int64_t lineCount);

} // namespace lintara
