/*
 * Edits lines directly in one string and keeps no index of line starts: locate scans from the
 * beginning on each call, so no edit leaves a stale offset, but lines further down cost more.
 * Reads and edits by index go through locate and do nothing, or give an empty string, when it
 * fails.
 */
#include "cleaning/memory_line_list.h"

#include "cleaning/line_breaks.h"

namespace lintara {

std::int64_t MemoryLineList::count() const { return countLines(text_); }

bool MemoryLineList::locate(std::int64_t index, Span &span) const
{
    if (index < 0) return false;
    std::size_t start = 0;
    for (std::int64_t i = 0; i < index; ++i) {
        const std::size_t at = findLineBreak(text_, start);
        if (at == std::string::npos) return false;
        start = at + kLineBreak.size();
    }
    // A text ending in a line break has an empty last line here: for "a" plus a break, index 1
    // gives length 0 with `last` true.
    const std::size_t at = findLineBreak(text_, start);
    span.start = start;
    span.last = at == std::string::npos;
    span.length = (span.last ? text_.size() : at) - start;
    return true;
}

void MemoryLineList::replaceRange(std::size_t start, std::size_t length, std::string_view bytes)
{
    text_.replace(start, length, bytes);
    caret_ = start + bytes.size();
}

std::string MemoryLineList::line(std::int64_t index) const
{
    Span span{};
    if (!locate(index, span)) return {};
    return text_.substr(span.start, span.length);
}

void MemoryLineList::replaceLine(std::int64_t index, std::string_view replacement)
{
    Span span{};
    if (!locate(index, span)) return;
    replaceRange(span.start, span.length, replacement);
}

void MemoryLineList::deleteLine(std::int64_t index)
{
    Span span{};
    if (!locate(index, span)) return;
    // The last line has no break to take along, and the one before it stays: deleting "b" from
    // "a", break, "b" leaves "a" and the break.
    const std::size_t removed = span.last ? span.length : span.length + kLineBreak.size();
    replaceRange(span.start, removed, {});
}

void MemoryLineList::append(std::string_view addition)
{
    const std::size_t end = text_.size();
    // Here the addition fills the empty last line and is closed with a break; otherwise the break
    // goes in front and none follows.
    if (text_.empty() || text_.ends_with(kLineBreak)) {
        std::string inserted(addition);
        inserted += kLineBreak;
        replaceRange(end, 0, inserted);
    } else {
        std::string inserted(kLineBreak);
        inserted += addition;
        replaceRange(end, 0, inserted);
    }
}

void MemoryLineList::clear()
{
    text_.clear();
    caret_ = 0;
}

} // namespace lintara
