#pragma once

#include "cleaning/pass_progress.h"

#include <cstdint>
#include <string>

namespace lintara {

struct JoinOutcome {
    std::string text;
    std::int64_t joins = 0;
    // When joins > 0 the caret stands at the start of this line of `text`:
    // where the pass's last join removed its line.
    std::int64_t caretLine = 0;
};

// A line of 1 to 12 (code page) bytes: the tail of a sentence cut off by a
// mail program.
bool isShortLine(std::string_view line);

// The same from a line's UTF-8 byte count and its width in code page bytes
// (utf8::big5Width). Both add up when lines are joined, so the shortness of a
// joined line follows from those of its parts.
bool isShortLine(std::int64_t bytes, std::int64_t width);

// The widest a short line is; and since a character is at least 1 wide per 2
// UTF-8 bytes, the most UTF-8 bytes it can have. A line past either limit,
// with more appended, stays past it.
inline constexpr std::int64_t kWidestShortLine = 12;
inline constexpr std::int64_t kMostBytesOfShortLine = 2 * kWidestShortLine;

// One joining pass over a whole CR LF text: for the steps i = 1..N (N the
// count of lines, taken once), a short line i is appended to line i - 1 and
// removed. The line that moves up into its place is not tested in the same
// pass, and joining the last line of a text leaves a final CR LF. `progress`
// gets the bar's value after each of the steps 0..N (none when N is 0).
//
// One linear sweep, rewriting the text in place (pass it with std::move).
JoinOutcome joinShortLines(std::string text, const ProgressCallback &progress = {});

} // namespace lintara
