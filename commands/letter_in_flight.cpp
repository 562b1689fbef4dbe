#include "commands/letter_in_flight.h"

#include <utility>

namespace lintara {

void LetterInFlight::keepPaste(std::string letter)
{
    if (letter.empty()) return;
    letter_ = std::move(letter);
    caret_ = {CaretPlacement::Kind::EndOfText, 0};
}

bool LetterInFlight::keepWriteBack(bool running, std::string &&text, bool changed, CaretPlacement caret)
{
    if (!running) return false;
    // A pass that changed nothing over an area that holds nothing leaves
    // the area as it is.
    if (changed || holds()) {
        letter_ = std::move(text);
        caret_ = caret;
    }
    return true;
}

std::optional<LetterInFlight::Released> LetterInFlight::release()
{
    if (!letter_) return std::nullopt;
    Released released{std::move(*letter_), caret_};
    letter_.reset();
    return released;
}

void LetterInFlight::drop() { letter_.reset(); }

} // namespace lintara
