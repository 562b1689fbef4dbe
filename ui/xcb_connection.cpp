/*
 * Wraps xcb's request and reply calls so that callers get plain values, and nullopt or
 * XCB_ATOM_NONE when no usable reply came. A request is sent and waited for within the same call,
 * and its reply is freed through Reply; rootWindow() only reads setup data the connection already
 * holds. AtomCache fills itself through internAtoms(), one name at a time.
 */
#include "ui/xcb_connection.h"

namespace lintara::ui::x11 {

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    // Needs a working connection: xcb_get_setup() gives null for one that has failed.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::optional<std::vector<xcb_atom_t>> internAtoms(xcb_connection_t *connection,
                                                   std::span<const std::string_view> names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // The 0 passed for only_if_exists makes the server create an unknown atom instead of answering
    // XCB_ATOM_NONE. The protocol carries a name's length in 16 bits.
    for (const std::string_view name : names)
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    bool complete = true;
    // Every cookie is collected, answered or not, so that none is left
    // waiting in the connection.
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
        if (reply)
            atoms.push_back(reply->atom);
        else
            complete = false;
    }
    if (!complete) return std::nullopt;
    return atoms;
}

xcb_atom_t AtomCache::operator()(std::string_view name)
{
    // The map's std::less<> lets a string_view be looked up without building a std::string first.
    if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    // A span of one name, so a result that is not nullopt holds exactly one atom and front() is
    // valid.
    const std::optional<std::vector<xcb_atom_t>> atoms = internAtoms(connection_, {&name, 1});
    if (!atoms) return XCB_ATOM_NONE;
    atoms_.emplace(name, atoms->front());
    return atoms->front();
}

std::optional<xcb_window_t> selectionOwner(xcb_connection_t *connection, xcb_atom_t selection)
{
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    if (!reply) return std::nullopt;
    return reply->owner;
}

std::optional<std::vector<std::uint32_t>> readCardinals(xcb_connection_t *connection, xcb_window_t window,
                                                        xcb_atom_t property, xcb_atom_t type,
                                                        std::uint32_t count)
{
    // The length is counted in 32-bit units: a count of 4 asks for at most 16 bytes. The first 0
    // leaves the property in place after reading.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr));
    // A property the window does not have comes back with format 0 and no type, so it ends here
    // too.
    if (!reply || reply->format != 32 || reply->type != type) return std::nullopt;
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so 16 bytes make four values; an empty property gives an empty
    // vector, not nullopt.
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

std::optional<ScreenPoint> clientOrigin(xcb_connection_t *connection, xcb_window_t window)
{
    // Translating the window's own (0, 0) to the root takes in any frame windows between them; its
    // stored position would be relative to its parent only.
    const Reply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, rootWindow(connection), 0, 0), nullptr));
    if (!reply) return std::nullopt;
    return ScreenPoint{reply->dst_x, reply->dst_y};
}

} // namespace lintara::ui::x11
