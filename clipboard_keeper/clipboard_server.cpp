/*
 * Takes the X CLIPBOARD selection with an unmapped window and hands one fixed text to the programs
 * that ask for it. serveClipboard connects, interns the atoms and calls takeClipboard, which must
 * succeed before serve() since it sets the time that requests are checked against. In the event
 * loop a request passes through answer, convert and send; a small text is stored on the
 * requestor's property at once, a large one becomes an entry in transfers_. Property deletions by
 * the requestor then drive that entry forward until an empty piece closes it.
 */
#include "clipboard_keeper/clipboard_server.h"

#include "clipboard_keeper/latin1.h"
#include "ui/xcb_connection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lintara::keeper {
namespace {

using ui::x11::Reply;

// A ChangeProperty request carries 24 bytes besides its data.
constexpr std::size_t kChangePropertyHeaderBytes = 24;
constexpr char kWindowName[] = "lintara clipboard keeper";

struct Atoms {
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t targets = XCB_NONE;
    xcb_atom_t timestamp = XCB_NONE;
    xcb_atom_t utf8String = XCB_NONE;
    xcb_atom_t text = XCB_NONE;
    xcb_atom_t textPlainUtf8 = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
};

std::optional<Atoms> internAtoms(xcb_connection_t *connection)
{
    // One table pairs each name with the member that receives its number, so entry k of the names
    // and of the numbers belong to the same atom.
    constexpr std::array<std::pair<std::string_view, xcb_atom_t Atoms::*>, 7> fields{{
        {"CLIPBOARD", &Atoms::clipboard},
        {"TARGETS", &Atoms::targets},
        {"TIMESTAMP", &Atoms::timestamp},
        {"UTF8_STRING", &Atoms::utf8String},
        {"TEXT", &Atoms::text},
        {"text/plain;charset=utf-8", &Atoms::textPlainUtf8},
        {"INCR", &Atoms::incr},
    }};
    std::array<std::string_view, fields.size()> names{};
    for (std::size_t k = 0; k < fields.size(); ++k)
        names[k] = fields[k].first;
    const std::optional<std::vector<xcb_atom_t>> numbers = ui::x11::internAtoms(connection, names);
    if (!numbers) return std::nullopt;
    Atoms atoms;
    for (std::size_t k = 0; k < fields.size(); ++k)
        atoms.*fields[k].second = (*numbers)[k];
    return atoms;
}

// X timestamps wrap around after 49 days; compare them as the server does.
bool isEarlier(xcb_timestamp_t time, xcb_timestamp_t than)
{
    // The difference wraps modulo 2^32 and its sign gives the order: 0xFFFFFFF0 against 0x10 gives
    // 0xFFFFFFE0, that is -32, so the larger number counts as earlier. This holds for times less
    // than 2^31 ms apart, about 24 days.
    return static_cast<std::int32_t>(time - than) < 0;
}

// Borrows the connection, which must outlive it, and owns the text. Open transfers hold views into
// utf8_ and latin1_, so neither string may change after construction.
class ClipboardServer {
public:
    ClipboardServer(xcb_connection_t *connection, const xcb_screen_t &screen, const Atoms &atoms,
                    std::string utf8)
        : connection_(connection), atoms_(atoms), utf8_(std::move(utf8)), latin1_(latin1FromUtf8(utf8_))
    {
        // Larger texts go in pieces (INCR), each well inside the core
        // protocol's request limit, so that no requestor needs the
        // BIG-REQUESTS extension or one huge reply.
        const std::size_t maximumRequestBytes =
            std::size_t(xcb_get_setup(connection)->maximum_request_length) * 4;
        // The setup counts in units of four bytes: 65535 units are 262140 bytes, which leaves
        // 262116 for a piece. The floor of 4096 keeps the subtraction from wrapping below zero.
        pieceBytes_ = std::max<std::size_t>(maximumRequestBytes, 4096) - kChangePropertyHeaderBytes;

        // An unmapped input-only window: never shown, never managed.
        window_ = xcb_generate_id(connection);
        // The values follow the bit order of the mask: override-redirect first, then the events.
        // Without PropertyChange on this window serverTime() would wait for an event that never
        // comes.
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(connection, 0, window_, screen.root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    }

    // Nothing when the clipboard is ours, else why it is not.
    std::optional<ServeOutcome> takeClipboard(xcb_window_t handedOverBy)
    {
        // If the selection changes hands after this time, the server ignores our claim as too old,
        // and the second look at the owner shows it.
        const std::optional<xcb_timestamp_t> now = serverTime();
        if (!now) return ServeOutcome::ServerGone;
        // Held while looking and taking, so that nobody can copy in between
        // and see their text replaced by ours.
        xcb_grab_server(connection_);
        const std::optional<xcb_window_t> before = clipboardOwner();
        // With handedOverBy 0, which equals XCB_NONE, only a clipboard without an owner counts as
        // free.
        const bool free = before && (*before == XCB_NONE || *before == handedOverBy);
        if (free) xcb_set_selection_owner(connection_, window_, atoms_.clipboard, *now);
        const std::optional<xcb_window_t> after = free ? clipboardOwner() : before;
        xcb_ungrab_server(connection_);
        // Until it is flushed the ungrab may sit in the output buffer, with every other program
        // still shut out from the server.
        xcb_flush(connection_);
        // Failed queries are sorted out first: free is also false when the first look failed,
        // which would otherwise pass for a newer clipboard.
        if (!before || !after) return ServeOutcome::ServerGone;
        if (!free) return ServeOutcome::NewerClipboard;
        if (*after != window_) return ServeOutcome::NotOwner;
        ownedSince_ = *now;
        return std::nullopt;
    }

    ServeOutcome serve()
    {
        for (;;) {
            // Answers to the last event may still be buffered. Waiting without sending them would
            // leave the requestor waiting for us and us for it.
            xcb_flush(connection_);
            Reply<xcb_generic_event_t> event(xcb_wait_for_event(connection_));
            if (!event) return ServeOutcome::ServerGone;
            // The top bit only marks events that came through SendEvent. Type 0 is an error, which
            // is how failures of our unchecked requests arrive.
            switch (event->response_type & 0x7F) {
            case 0:
                noteError(*reinterpret_cast<const xcb_generic_error_t *>(event.get()));
                break;
            case XCB_SELECTION_REQUEST:
                answer(*reinterpret_cast<const xcb_selection_request_event_t *>(event.get()));
                break;
            case XCB_SELECTION_CLEAR: {
                const auto &clear = *reinterpret_cast<const xcb_selection_clear_event_t *>(event.get());
                if (clear.selection == atoms_.clipboard && clear.owner == window_)
                    return ServeOutcome::TakenOver;
                break;
            }
            case XCB_PROPERTY_NOTIFY:
                sendNextPiece(*reinterpret_cast<const xcb_property_notify_event_t *>(event.get()));
                break;
            case XCB_DESTROY_NOTIFY:
                forgetTransfersTo(reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window);
                break;
            default:
                break;
            }
        }
    }

private:
    // A piece of a large text that a requestor is reading piece by piece.
    struct Transfer {
        // The type of the text itself, carried by each piece; the announcing property has the type
        // INCR instead.
        xcb_atom_t type;
        std::string_view bytes;
        // Bytes handed over so far; once it equals bytes.size(), only the empty closing piece is
        // left.
        std::size_t sent;
    };
    using TransferKey = std::pair<xcb_window_t, xcb_atom_t>; // requestor, property

    // SetSelectionOwner needs a real timestamp: a property change on our own
    // window reports the server's current time.
    std::optional<xcb_timestamp_t> serverTime()
    {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            sizeof kWindowName - 1, kWindowName);
        xcb_flush(connection_);
        for (;;) {
            Reply<xcb_generic_event_t> event(xcb_wait_for_event(connection_));
            if (!event) return std::nullopt;
            // Other events are dropped here, so this may run only before the selection is ours:
            // later it would swallow requests and deletions.
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
            const auto &change = *reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (change.window == window_ && change.atom == XCB_ATOM_WM_NAME) return change.time;
        }
    }

    std::optional<xcb_window_t> clipboardOwner()
    {
        return ui::x11::selectionOwner(connection_, atoms_.clipboard);
    }

    void answer(const xcb_selection_request_event_t &request)
    {
        // Requestors from before the ICCCM name no property: the target is the property then.
        const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
        // XCB_CURRENT_TIME is 0 and needs its own test, because compared as a time it could look
        // earlier than ownedSince_ and be refused.
        const bool ours = request.selection == atoms_.clipboard && request.owner == window_ &&
                          (request.time == XCB_CURRENT_TIME || !isEarlier(request.time, ownedSince_));
        const bool converted = ours && convert(request.requestor, request.target, property);
        // Sent after the data is stored, since it tells the requestor to read the property. A
        // refusal is sent too, with no property, so that the requestor need not wait for a
        // timeout.
        notify(request, converted ? property : XCB_NONE);
    }

    // Puts the answer for one target on the requestor's property. False means that nothing was
    // written, and answer() turns it into a refusal.
    bool convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
    {
        if (target == atoms_.targets) {
            std::array<xcb_atom_t, 6> offered{atoms_.targets,       atoms_.timestamp, atoms_.utf8String,
                                              atoms_.textPlainUtf8, atoms_.text,      XCB_ATOM_STRING};
            // STRING stands last in the list, so a count of 5 cuts off just that entry.
            const std::uint32_t count = latin1_ ? 6 : 5; // STRING only where the text fits it
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                                count, offered.data());
            return true;
        }
        if (target == atoms_.timestamp) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32,
                                1, &ownedSince_);
            return true;
        }
        // The target asked for is also the type of the reply, so both names get the same bytes
        // under their own type.
        if (target == atoms_.utf8String || target == atoms_.textPlainUtf8) {
            send(requestor, property, target, utf8_);
            return true;
        }
        if (target == XCB_ATOM_STRING) {
            if (!latin1_) return false;
            send(requestor, property, XCB_ATOM_STRING, *latin1_);
            return true;
        }
        if (target == atoms_.text) {
            // TEXT leaves the encoding to the owner: STRING where it can hold
            // the text, UTF-8 otherwise.
            if (latin1_)
                send(requestor, property, XCB_ATOM_STRING, *latin1_);
            else
                send(requestor, property, atoms_.utf8String, utf8_);
            return true;
        }
        return false;
    }

    void send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, std::string_view bytes)
    {
        // A new request for the same property replaces an unfinished transfer; otherwise deleting
        // the new answer would bring a piece of the old one.
        transfers_.erase({requestor, property});
        if (bytes.size() <= pieceBytes_) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                                static_cast<std::uint32_t>(bytes.size()), bytes.data());
            return;
        }
        // INCR: announce the size, then a piece each time the requestor
        // deletes the property. Watching the requestor starts before it
        // hears of the transfer, so that no deletion is missed; its
        // destruction ends the transfer.
        const std::uint32_t mask[] = {XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        // An event mask belongs to one client, so this leaves the requestor's own choice of events
        // on its window untouched.
        xcb_change_window_attributes(connection_, requestor, XCB_CW_EVENT_MASK, mask);
        // The announced number is only a lower bound for the size, so capping it at 2^32 - 1 keeps
        // it true for larger texts.
        const auto lowerBound = static_cast<std::uint32_t>(
            std::min<std::size_t>(bytes.size(), std::numeric_limits<std::uint32_t>::max()));
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, atoms_.incr, 32, 1,
                            &lowerBound);
        transfers_[{requestor, property}] = Transfer{type, bytes, 0};
    }

    void sendNextPiece(const xcb_property_notify_event_t &change)
    {
        // Our own writes to a watched property are reported as well, as new values. Without this
        // test each piece would set off the next before the requestor had read it.
        if (change.state != XCB_PROPERTY_DELETE) return;
        const auto found = transfers_.find({change.window, change.atom});
        if (found == transfers_.end()) return;
        Transfer &transfer = found->second;
        // The last piece is an empty one: it tells the requestor that the text is complete.
        const std::size_t length = std::min(pieceBytes_, transfer.bytes.size() - transfer.sent);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, change.window, change.atom, transfer.type, 8,
                            static_cast<std::uint32_t>(length), transfer.bytes.data() + transfer.sent);
        // With pieces of 262116 bytes, a text of 600000 goes out as 262116, 262116 and 75768
        // bytes, and a fourth, empty piece ends it.
        transfer.sent += length;
        if (length > 0) return;
        transfers_.erase(found);
        // The same window may be reading another property piece by piece, and its deletions must
        // still be reported.
        if (!hasTransfersTo(change.window)) {
            const std::uint32_t noEvents[] = {XCB_EVENT_MASK_NO_EVENT};
            xcb_change_window_attributes(connection_, change.window, XCB_CW_EVENT_MASK, noEvents);
        }
    }

    bool hasTransfersTo(xcb_window_t requestor) const
    {
        // Keys sort by window and then by property, so the bound with property 0 is the window's
        // first entry if it has one.
        const auto first = transfers_.lower_bound({requestor, 0});
        return first != transfers_.end() && first->first.first == requestor;
    }

    void forgetTransfersTo(xcb_window_t requestor)
    {
        transfers_.erase(transfers_.lower_bound({requestor, 0}),
                         transfers_.upper_bound({requestor, std::numeric_limits<xcb_atom_t>::max()}));
    }

    // A requestor that vanished mid-transfer makes our requests to its
    // window fail; its transfers end there.
    void noteError(const xcb_generic_error_t &error)
    {
        if (error.error_code == XCB_WINDOW) forgetTransfersTo(error.resource_id);
    }

    void notify(const xcb_selection_request_event_t &request, xcb_atom_t property)
    {
        xcb_selection_notify_event_t notification{};
        notification.response_type = XCB_SELECTION_NOTIFY;
        // Time, selection and target are echoed from the request so that the requestor can match
        // the answer to it.
        notification.time = request.time;
        notification.requestor = request.requestor;
        notification.selection = request.selection;
        notification.target = request.target;
        notification.property = property;
        // SendEvent always carries 32 bytes.
        char event[32] = {};
        static_assert(sizeof notification <= sizeof event);
        std::memcpy(event, &notification, sizeof notification);
        // With an empty event mask the server delivers to the client that created the window,
        // whatever events it selected.
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    }

    xcb_connection_t *connection_;
    Atoms atoms_;
    std::string utf8_;
    // Built from utf8_, so it must stay declared after it. Empty when the text does not fit, and
    // then STRING is neither offered nor served.
    std::optional<std::string> latin1_;
    std::size_t pieceBytes_ = 0;
    xcb_window_t window_ = XCB_NONE;
    xcb_timestamp_t ownedSince_ = XCB_CURRENT_TIME;
    std::map<TransferKey, Transfer> transfers_;
};

} // namespace

ServeOutcome serveClipboard(std::string utf8, std::uint32_t handedOverBy)
{
    int screenNumber = 0;
    // xcb_connect returns an object even on failure, so the error check and the disconnect work on
    // it either way.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) return ServeOutcome::ConnectionFailed;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int k = 0; k < screenNumber && screens.rem > 0; ++k)
        xcb_screen_next(&screens);
    // Nothing is left when the display's screen number lies beyond the server's list, and
    // screens.data must not be read then.
    if (screens.rem == 0) return ServeOutcome::ConnectionFailed;
    const std::optional<Atoms> atoms = internAtoms(connection.get());
    if (!atoms) return ServeOutcome::ServerGone;

    ClipboardServer server(connection.get(), *screens.data, *atoms, std::move(utf8));
    if (const std::optional<ServeOutcome> refused = server.takeClipboard(handedOverBy)) return *refused;
    return server.serve();
}

} // namespace lintara::keeper
