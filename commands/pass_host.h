#pragma once

#include <cstdint>
#include <string>

namespace lintara {

// Where the caret goes after a pass has written the letter back.
struct CaretPlacement {
    enum class Kind {
        EndOfText,   // the stripping pass rewrote every line
        StartOfLine, // where the joining pass's last join removed its line
        Unchanged,   // a joining pass that joined nothing
    };
    Kind kind = Kind::Unchanged;
    std::int64_t line = 0; // for StartOfLine
};

// What a pass needs from the place that holds the letter: the main window,
// or a test that stands in for it.
class PassHost {
public:
    virtual ~PassHost() = default;

    // The whole letter, lines separated by CR LF.
    virtual std::string letterText() = 0;
    virtual std::string markerFieldText() = 0;
    virtual void setProgress(int percent) = 0;
    // `changed` is false when the pass left the text as it was.
    virtual void setLetterText(std::string text, bool changed, CaretPlacement caret) = 0;
    // True while the automatic run is under way: the passes show no message.
    virtual bool passesAreQuiet() = 0;
    // Blocks until the user has closed the message.
    virtual void showMessage(const std::string &message) = 0;
};

// A whole stripping pass as the window runs it: the steps with their
// progress, the text written back, the message unless quiet, and the bar
// back at 0 once the message is closed. Returns the cycle count.
std::int64_t runStripPass(PassHost &host);

// A whole joining pass, in the same order. Returns the join count, which the
// window stores for the automatic run.
std::int64_t runJoinPass(PassHost &host);

// The joining of the automatic run, whose passes show no message: passes
// until one joins nothing. Made one after the other they would take time
// quadratic in the letter (a short line after k blank lines climbs one line
// per pass), so all the passes that join are made at once (joinUntilStable):
// the text they leave is written back and the bar shows the first pass's
// steps, then 0. The pass that joins nothing then runs over that text as a
// pass of its own, with its steps on the bar; when the first pass already
// joined nothing, it was that pass. Returns the last pass's join count, 0,
// which the window stores as after any joining pass.
std::int64_t runAutomaticJoining(PassHost &host);

// Smart joining of the whole letter as the window runs it: the bar full
// while it works, the letter written back, "這次整理了N行!!" with the
// number of joins unless quiet, and the bar back at 0. Returns the joins.
std::int64_t runSmartJoinPass(PassHost &host);

} // namespace lintara
