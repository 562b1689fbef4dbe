#pragma once

#include "commands/pass_host.h"

#include <optional>
#include <string>

namespace lintara {

// The letter of an automatic run between its steps. The run pastes the
// clipboard's letter into the emptied text area, passes it through the
// stripping and joining, copies it and empties the area again; nothing can
// look at the area meanwhile, so the letter is kept here instead of being
// laid out in the area after every step (which costs more than the passes).
// Should the run stop half-way, what it has reached goes to the area.
class LetterInFlight {
public:
    bool holds() const { return letter_.has_value(); }
    // The letter held; only while holds().
    const std::string &letter() const { return *letter_; }

    // Whether a paste goes here rather than into the area: during the run,
    // into the empty area, before anything is held.
    bool takesPaste(bool running, bool areaEmpty) const { return running && areaEmpty && !holds(); }
    // The pasted letter, the caret at its end; an empty paste leaves nothing.
    void keepPaste(std::string letter);

    // A pass writing the letter back: during the run it is kept here (true)
    // once there is a letter to keep, otherwise it goes to the area (false).
    bool keepWriteBack(bool running, std::string &&text, bool changed, CaretPlacement caret);

    // The letter held and its caret, handed over for the area; afterwards
    // nothing is held.
    struct Released {
        std::string letter;
        CaretPlacement caret;
    };
    std::optional<Released> release();

    // The run empties the area: nothing to hand over any more.
    void drop();

private:
    std::optional<std::string> letter_;
    CaretPlacement caret_;
};

} // namespace lintara
