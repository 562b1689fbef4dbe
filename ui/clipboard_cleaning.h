#pragma once

#include <QString>

#include <cstdint>

namespace lintara::ui {

enum class Joining {
    Classic, // 全自動: one stripping pass, then joining passes until one joins nothing
    Smart,   // 智慧全自動: smart joining in place of both
};

struct CleanedClipboardText {
    // What goes back on the clipboard, LF between lines.
    QString text;
    // The cleaned letter's count of lines (a final line break ends the last
    // line rather than starting another).
    std::int64_t lines = 0;
};

// The clipboard's text cleaned as the automatic run cleans it from clipboard
// to clipboard with the marker field as it starts (">"): pasted into the
// letter, stripped and joined, copied back. Throws what the cleaning throws
// (memory running out on a huge letter).
CleanedClipboardText cleanClipboardText(const QString &clipboardText, Joining joining);

} // namespace lintara::ui
