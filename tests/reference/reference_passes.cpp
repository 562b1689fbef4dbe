#include "reference/reference_passes.h"

#include "cleaning/progress.h"
#include "cleaning/text_ops.h"

#include <string>

namespace lintara::reference {

PassRecord stripPass(LineList &lines, std::string_view markerField)
{
    PassRecord record;
    const std::int64_t n = lines.count();
    for (std::int64_t i = 0; i <= n; ++i) {
        std::string s = lines.line(i);
        const auto marker = text::trimControls(markerField);
        while (text::find(s, marker) == 1 || (!s.empty() && s.front() == ' ')) {
            text::remove(s, text::find(s, marker), 1);
            text::remove(s, text::find(s, " "), 1);
            ++record.count;
        }
        lines.replaceLine(i, s);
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
            const std::int64_t length = text::length(s);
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
