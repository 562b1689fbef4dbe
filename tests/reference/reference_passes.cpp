/*
 * Runs each pass over the line list in place, reading a line, changing it and recording the
 * progress before the next step. Both passes take the line count once, before any join shortens
 * the list, and step from 0 to n inclusive, so n lines give n + 1 progress values and an empty
 * list gives none.
 */
#include "tests/reference/reference_passes.h"

#include "cleaning/progress.h"
#include "tests/reference/reference_text.h"

#include <string>
#include <vector>

namespace lintara::reference {

PassRecord stripPass(LineList &lines, std::string_view markerField)
{
    PassRecord record;
    const std::int64_t n = lines.count();
    for (std::int64_t i = 0; i <= n; ++i) {
        Characters s = split(lines.line(i));
        const Characters marker = split(trim(markerField));
        const Characters space = {" "};
        // Each cycle takes one character of the first marker found, then the first space, wherever
        // they stand: with marker ">", " a>b c" becomes "ab c" in one cycle. It ends because a
        // marker or a space at the front means at least one character goes.
        while (find(s, marker) == 1 || (!s.empty() && s.front() == " ")) {
            remove(s, find(s, marker), 1);
            remove(s, find(s, space), 1);
            ++record.count;
        }
        lines.replaceLine(i, join(s));
        if (n > 0) record.progress.push_back(progressPercentBySimulation(i, n));
    }
    return record;
}

PassRecord joinPass(LineList &lines)
{
    PassRecord record;
    const std::int64_t n = lines.count();
    for (std::int64_t i = 0; i <= n; ++i) {
        if (i >= 1) {
            const std::string s = lines.line(i);
            const std::string p = lines.line(i - 1);
            const std::int64_t length = width(s);
            // After a join the next line moves up to index i while the loop goes on to i + 1, so
            // it is passed over: short lines a, b, c, d become ab, cd.
            if (length > 0 && length < 13) {
                lines.replaceLine(i - 1, p + s);
                lines.deleteLine(i);
                ++record.count;
            }
        }
        if (n > 0) record.progress.push_back(progressPercentBySimulation(i, n));
    }
    return record;
}

} // namespace lintara::reference
