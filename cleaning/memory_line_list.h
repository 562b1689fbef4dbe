#pragma once

#include "cleaning/line_list.h"

#include <cstddef>

namespace lintara {

// A line list over a plain in-memory text, with exactly the results of the
// main window's text area. It also keeps the caret where the text area would
// leave it: right after what a write inserted (for a deletion, where the
// removed range began).
class MemoryLineList final : public LineList {
public:
    MemoryLineList() = default;
    explicit MemoryLineList(std::string text) : text_(std::move(text)) {}

    std::int64_t count() const override;
    std::string line(std::int64_t index) const override;
    void replaceLine(std::int64_t index, std::string_view replacement) override;
    void deleteLine(std::int64_t index) override;
    void append(std::string_view addition) override;
    std::string text() const override { return text_; }
    void clear() override;

    // Byte offset of the caret in text().
    std::size_t caret() const { return caret_; }

private:
    struct Span {
        std::size_t start;
        std::size_t length;
        bool last; // no line break after it
    };
    bool locate(std::int64_t index, Span &span) const;
    void replaceRange(std::size_t start, std::size_t length, std::string_view bytes);

    std::string text_;
    std::size_t caret_ = 0;
};

} // namespace lintara
