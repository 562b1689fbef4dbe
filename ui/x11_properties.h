#pragma once

#include "ui/xcb_connection.h"

#include <QByteArray>

#include <string_view>

namespace lintara::ui::x11 {

// The program's connection to the X server, or null on any other platform.
xcb_connection_t *connection();

// The name of the display the program runs on (which may have come from
// -display rather than DISPLAY); empty on any other platform.
QByteArray displayName();

// An atom of the program's X server, interned once and then remembered.
// XCB_ATOM_NONE on any other platform. The number is the server's: it is
// the same on every connection to it.
xcb_atom_t atom(std::string_view name);

// Whether a window manager that follows the desktop conventions (EWMH) runs.
bool windowManagerRuns(xcb_connection_t *connection);

// Asks the window manager to make `window` the active one, as a task bar
// does when the user picks a window there (_NET_ACTIVE_WINDOW from a source
// that acts for the user). False when no such window manager runs.
bool activateForUser(xcb_connection_t *connection, xcb_window_t window);

} // namespace lintara::ui::x11
