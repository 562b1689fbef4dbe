#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace lintara::ui::x11 {

// The program's connection to the X server, or null on any other platform.
xcb_connection_t *connection();

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name);
xcb_window_t rootWindow(xcb_connection_t *connection);

// Up to `count` 32-bit values of a window property of the given type; none
// when the window does not have the property.
std::optional<std::vector<std::uint32_t>> readCardinals(xcb_connection_t *connection, xcb_window_t window,
                                                        xcb_atom_t property, xcb_atom_t type,
                                                        std::uint32_t count);

// Whether a window manager that follows the desktop conventions (EWMH) runs.
bool windowManagerRuns(xcb_connection_t *connection);

// Asks the window manager to make `window` the active one, as a task bar
// does when the user picks a window there (_NET_ACTIVE_WINDOW from a source
// that acts for the user). False when no such window manager runs.
bool activateForUser(xcb_connection_t *connection, xcb_window_t window);

} // namespace lintara::ui::x11
