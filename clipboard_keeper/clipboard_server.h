#pragma once

#include <cstdint>
#include <string>

namespace lintara::keeper {

enum class ServeOutcome {
    TakenOver,        // another program took the clipboard: the text is no longer wanted
    NewerClipboard,   // someone else owned the clipboard before we could take it
    NotOwner,         // the X server did not make us the owner
    ServerGone,       // the connection to the X server broke
    ConnectionFailed, // no X server could be reached
};

// Owns the CLIPBOARD selection of the display in $DISPLAY and serves `utf8`
// to every program that asks, until another program takes the clipboard or
// the X server goes away. `handedOverBy` is the window that owned the
// clipboard when the text was handed over (0 for none): the clipboard is
// taken only from that window or from nobody, so that a text copied in the
// meantime is never replaced by an older one.
ServeOutcome serveClipboard(std::string utf8, std::uint32_t handedOverBy);

} // namespace lintara::keeper
