#include "ui/clipboard_cleaning.h"

#include "ui/letter_text.h"

#include "cleaning/clean_letter.h"
#include "cleaning/line_breaks.h"
#include "cleaning/smart_join.h"
#include "cleaning/strip_pass.h"

#include <string>

namespace lintara::ui {
namespace {

// The marker field's text as the main window starts.
constexpr char kMarkerField[] = ">";

} // namespace

CleanedClipboardText cleanClipboardText(const QString &clipboardText, Joining joining)
{
    // The same steps as the window's automatic run, without the text area
    // in between: the paste turns every line break into a line of the
    // letter, and the copy writes LF between lines.
    std::string letter = letterFromText(asPastedLines(clipboardText));
    const std::string marker = markerFromField(kMarkerField);
    std::string cleaned = joining == Joining::Smart ? smartJoinInPlace(std::move(letter), marker).text
                                                    : cleanLetter(std::move(letter), marker).text;
    CleanedClipboardText result;
    result.lines = countLines(cleaned);
    result.text = textFromLetter(crLfToLf(std::move(cleaned)));
    return result;
}

} // namespace lintara::ui
