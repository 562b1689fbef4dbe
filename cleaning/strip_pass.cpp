/*
 * Strips quote markers inside one buffer: a read position finds each CR LF, the stripper puts what
 * is left of the line at a write position that trails it, and the text is cut to the written
 * length.
 */
#include "cleaning/strip_pass.h"

#include "cleaning/line_breaks.h"
#include "cleaning/line_stripper.h"
#include "cleaning/progress.h"
#include "cleaning/text_ops.h"

namespace lintara {

std::string markerFromField(std::string_view fieldText) { return std::string(text::trimControls(fieldText)); }

StripOutcome stripQuoteMarkers(std::string text, std::string_view marker, const ProgressCallback &progress)
{
    // Counting takes a sweep of its own, so it is done only when there is a callback to report to.
    const std::int64_t lineCount = progress ? countLines(text) : 0;
    const auto reportStep = [&](std::int64_t step) {
        if (progress && lineCount > 0) progress(progressPercent(step, lineCount));
    };

    LineStripper stripper(marker);
    std::int64_t cycles = 0;
    std::size_t read = 0;
    std::size_t write = 0;
    std::int64_t step = 0;
    for (;;) {
        const std::size_t lineBreak = findLineBreak(text, read);
        const std::size_t lineEnd = lineBreak == std::string::npos ? text.size() : lineBreak;
        const std::string_view line(text.data() + read, lineEnd - read);
        // A line only shrinks, so the write position never passes the read position and no unread
        // byte is overwritten.
        write += stripper.strip(line, text.data() + write, cycles);
        if (lineBreak == std::string::npos) break;
        text[write++] = '\r';
        text[write++] = '\n';
        read = lineBreak + kLineBreak.size();
        reportStep(step++);
    }
    // The last line, then the step past it when the text has no final line break.
    for (; step <= lineCount; ++step)
        reportStep(step);
    text.resize(write);
    return {std::move(text), cycles};
}

} // namespace lintara
