#include "cleaning/join_pass.h"

#include "cleaning/line_breaks.h"
#include "cleaning/progress.h"
#include "cleaning/utf8.h"

#include <cstring>

namespace lintara {
namespace {

// Reads the lines of a text one after another while the same text is being
// rewritten behind the reading position.
class LineReader {
public:
    explicit LineReader(const std::string &text) : text_(text) {}

    bool exhausted() const { return exhausted_; }

    // The next line; sets exhausted() once the last line has been read.
    std::string_view next()
    {
        const std::size_t lineBreak = findLineBreak(text_, read_);
        const std::size_t start = read_;
        if (lineBreak == std::string::npos) {
            exhausted_ = true;
            read_ = text_.size();
            return std::string_view(text_).substr(start);
        }
        read_ = lineBreak + kLineBreak.size();
        return std::string_view(text_).substr(start, lineBreak - start);
    }

private:
    const std::string &text_;
    std::size_t read_ = 0;
    bool exhausted_ = false;
};

} // namespace

bool isShortLine(std::int64_t bytes, std::int64_t width)
{
    return bytes > 0 && bytes <= kMostBytesOfShortLine && width <= kWidestShortLine;
}

bool isShortLine(std::string_view line)
{
    // A longer line cannot be short; skip measuring it.
    if (line.empty() || line.size() > kMostBytesOfShortLine) return false;
    return isShortLine(static_cast<std::int64_t>(line.size()), utf8::big5Width(line));
}

JoinOutcome joinShortLines(std::string text, const ProgressCallback &progress)
{
    const std::int64_t lineCount = countLines(text);
    const auto reportStep = [&](std::int64_t step) {
        if (progress && lineCount > 0) progress(progressPercent(step, lineCount));
    };

    // The output is built at the front of the same buffer. Each step reads at
    // least as much as it writes, so writing never overtakes reading.
    JoinOutcome outcome;
    LineReader reader(text);
    std::size_t write = 0;
    const auto put = [&](std::string_view bytes) {
        // Until the first join the text stays where it is.
        if (text.data() + write != bytes.data())
            std::memmove(text.data() + write, bytes.data(), bytes.size());
        write += bytes.size();
    };
    const auto putLineBreak = [&] {
        text[write++] = '\r';
        text[write++] = '\n';
    };

    put(reader.next());
    reportStep(0);
    for (std::int64_t step = 1; step <= lineCount; ++step) {
        if (!reader.exhausted()) {
            const std::string_view line = reader.next();
            if (isShortLine(line)) {
                // Appended to the line before it, then removed. The line that
                // moves up into its place is kept untested; when the short one
                // was the last line, the line break before it stays.
                put(line);
                ++outcome.joins;
                outcome.caretLine = step;
                putLineBreak();
                if (!reader.exhausted()) put(reader.next());
            } else {
                putLineBreak();
                put(line);
            }
        }
        reportStep(step);
    }
    text.resize(write);
    outcome.text = std::move(text);
    return outcome;
}

} // namespace lintara
