#pragma once

// What every use of the X protocol here needs, on any xcb connection:
// replies that free themselves, atoms interned once, the owner of a
// selection, a window's properties and place. No Qt in here: the clipboard
// keeper, a process without the toolkit, uses it too.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lintara::ui::x11 {

struct FreeWithStdFree {
    void operator()(void *pointer) const { std::free(pointer); }
};

// A reply, event or error that xcb handed over, freed when it goes.
template <typename T> using Reply = std::unique_ptr<T, FreeWithStdFree>;

// The root window of the connection's first screen.
xcb_window_t rootWindow(xcb_connection_t *connection);

// The atoms of all `names`, asked for at once and answered in one round
// trip; nothing when the server did not answer every one.
std::optional<std::vector<xcb_atom_t>> internAtoms(xcb_connection_t *connection,
                                                   std::span<const std::string_view> names);

// The atoms of one connection, each interned the first time it is needed
// and remembered: an atom keeps its number as long as the server runs, so
// asking again would only cost a round trip.
class AtomCache {
public:
    explicit AtomCache(xcb_connection_t *connection) : connection_(connection) {}

    xcb_connection_t *connection() const { return connection_; }

    // XCB_ATOM_NONE when the server did not answer; that is not
    // remembered, and the next call asks again.
    xcb_atom_t operator()(std::string_view name);

private:
    xcb_connection_t *connection_;
    std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

// The owner of a selection, XCB_NONE when it has none; nothing when the
// server did not answer.
std::optional<xcb_window_t> selectionOwner(xcb_connection_t *connection, xcb_atom_t selection);

// Up to `count` 32-bit values of a window property of the given type; none
// when the window does not have the property.
std::optional<std::vector<std::uint32_t>> readCardinals(xcb_connection_t *connection, xcb_window_t window,
                                                        xcb_atom_t property, xcb_atom_t type,
                                                        std::uint32_t count);

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint &, const ScreenPoint &) = default;
};

// Where the window's client area really is, in root coordinates; nothing
// when the window is gone.
std::optional<ScreenPoint> clientOrigin(xcb_connection_t *connection, xcb_window_t window);

} // namespace lintara::ui::x11
