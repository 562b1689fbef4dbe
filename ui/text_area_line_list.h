#pragma once

#include "cleaning/line_list.h"

#include <QString>

class QPlainTextEdit;

namespace lintara::ui {

// The line list of the main window's text area: each text block is a line,
// and the whole text has CR LF between them. Writes select a range and
// replace it, leaving the caret after what they inserted; they are not kept
// for undo.
class TextAreaLineList final : public LineList {
public:
    explicit TextAreaLineList(QPlainTextEdit *area) : area_(area) {}

    std::int64_t count() const override;
    std::string line(std::int64_t index) const override;
    void replaceLine(std::int64_t index, std::string_view replacement) override;
    void deleteLine(std::int64_t index) override;
    void append(std::string_view addition) override;
    std::string text() const override;
    void clear() override;

private:
    void replaceRange(int start, int end, const QString &replacement);

    QPlainTextEdit *area_;
};

} // namespace lintara::ui
