/*
 * Runs the stripping and joining passes against a PassHost, which holds the letter, the marker
 * field, the progress bar and the message display. Each function takes the text from the host,
 * hands it to a cleaning routine and writes the result back with a changed flag and a caret
 * position. The bar returns to 0 last, after any message has been closed. No state is kept here,
 * so one pass sees another's result only through the host's text.
 */
#include "commands/pass_host.h"

#include "commands/pass_messages.h"

#include "cleaning/join_pass.h"
#include "cleaning/join_until_stable.h"
#include "cleaning/smart_join.h"
#include "cleaning/strip_pass.h"

namespace lintara {

std::int64_t runStripPass(PassHost &host)
{
    const std::string marker = markerFromField(host.markerFieldText());
    StripOutcome outcome =
        stripQuoteMarkers(host.letterText(), marker, [&host](int percent) { host.setProgress(percent); });
    const std::int64_t cycles = outcome.cycles;
    // Every cycle removes a character, so no cycle means no change.
    host.setLetterText(std::move(outcome.text), cycles > 0, {CaretPlacement::Kind::EndOfText, 0});
    if (!host.passesAreQuiet()) host.showMessage(stripMessage(cycles, marker));
    host.setProgress(0);
    return cycles;
}

std::int64_t runJoinPass(PassHost &host)
{
    JoinOutcome outcome =
        joinShortLines(host.letterText(), [&host](int percent) { host.setProgress(percent); });
    const std::int64_t joins = outcome.joins;
    const CaretPlacement caret = joins > 0
                                     ? CaretPlacement{CaretPlacement::Kind::StartOfLine, outcome.caretLine}
                                     : CaretPlacement{CaretPlacement::Kind::Unchanged, 0};
    host.setLetterText(std::move(outcome.text), joins > 0, caret);
    if (!host.passesAreQuiet()) host.showMessage(joinMessage(joins));
    host.setProgress(0);
    return joins;
}

std::int64_t runAutomaticJoining(PassHost &host)
{
    RepeatedJoinOutcome outcome =
        joinUntilStable(host.letterText(), [&host](int percent) { host.setProgress(percent); });
    // The counts end with the pass that joins nothing: one count, and the
    // first pass was that one.
    if (outcome.joinsPerPass.passes() == 1) {
        host.setLetterText(std::move(outcome.text), false, {CaretPlacement::Kind::Unchanged, 0});
        host.setProgress(0);
        return 0;
    }
    host.setLetterText(std::move(outcome.text), true, {CaretPlacement::Kind::StartOfLine, outcome.caretLine});
    host.setProgress(0);
    // The text must be written back before this call, because runJoinPass reads it from the host
    // again. It finds nothing to join, so it reports no change and asks for an unchanged caret,
    // which keeps the placement just set. The message is still up to passesAreQuiet: a host that
    // is not quiet would show one with 0 joins.
    return runJoinPass(host);
}

std::int64_t runSmartJoinPass(PassHost &host)
{
    // One sweep with no steps of its own to show: the bar says it is done.
    const std::string letter = host.letterText();
    SmartJoinResult joined = smartJoin(letter, markerFromField(host.markerFieldText()));
    host.setProgress(100);
    const std::int64_t joins = joined.joins.total();
    // Compared by text and not by join count, so an edit made without a join is still reported as
    // a change.
    const bool changed = joined.text != letter;
    host.setLetterText(std::move(joined.text), changed,
                       changed ? CaretPlacement{CaretPlacement::Kind::EndOfText, 0}
                               : CaretPlacement{CaretPlacement::Kind::Unchanged, 0});
    if (!host.passesAreQuiet()) host.showMessage(joinMessage(joins));
    host.setProgress(0);
    return joins;
}

} // namespace lintara
