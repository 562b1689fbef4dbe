/*
 * Checks the atom, selection and property helpers against a live X server. Two connections are
 * shared by the suite: the helpers mostly work on the first, while the second acts as an
 * independent client that confirms what the server itself holds. SetUp checks both before each
 * test, so an unreachable server fails there and the test body does not run.
 */
#include "ui/xcb_connection.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lintara::ui::x11 {
namespace {

// Against the X server in $DISPLAY (the test's own Xvfb). The connections
// stay open for the whole suite: an X server resets when its last client
// leaves, and refuses connections meanwhile.
class XcbConnectionTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // xcb_connect returns an object even when it fails; the error shows only through
        // xcb_connection_has_error, which SetUp asks.
        connection_ = xcb_connect(nullptr, nullptr);
        other_ = xcb_connect(nullptr, nullptr);
    }
    static void TearDownTestSuite()
    {
        xcb_disconnect(connection_);
        xcb_disconnect(other_);
    }

    void SetUp() override
    {
        ASSERT_EQ(xcb_connection_has_error(connection_), 0) << "no X server in DISPLAY";
        ASSERT_EQ(xcb_connection_has_error(other_), 0);
    }

    // Asked on the other connection, without any cache.
    xcb_atom_t freshAtom(std::string_view name)
    {
        // The 0 for only_if_exists makes the server create a name it does not know, so
        // XCB_ATOM_NONE here means that the request failed.
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            other_, xcb_intern_atom(other_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_window_t createWindow()
    {
        const xcb_window_t window = xcb_generate_id(connection_);
        // An input-only window must have depth and border width 0, and XCB_COPY_FROM_PARENT is 0
        // as a depth. It is never mapped; the tests need only its id, as an owner or a holder of
        // properties.
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, rootWindow(connection_), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }

    static inline xcb_connection_t *connection_ = nullptr;
    static inline xcb_connection_t *other_ = nullptr;
};

// Predefined atoms, ones the program uses, and ones new to the server.
constexpr std::array<std::string_view, 6> kNames{
    "WM_NAME",   "_NET_FRAME_EXTENTS", "text/plain;charset=utf-8",
    "CLIPBOARD", "LINTARA_TEST_FIRST", "LINTARA_TEST_SECOND"};

TEST_F(XcbConnectionTest, CachedAndBatchedAtomsAreTheServersOwn)
{
    AtomCache cache(connection_);
    // Atoms belong to the server, not to a connection, so numbers obtained here must equal those
    // the other client gets for the same names.
    const auto batch = internAtoms(connection_, kNames);
    ASSERT_TRUE(batch.has_value());
    ASSERT_EQ(batch->size(), kNames.size());
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        const std::string_view name = kNames[k];
        const xcb_atom_t fresh = freshAtom(name);
        ASSERT_NE(fresh, XCB_ATOM_NONE) << name;
        EXPECT_EQ((*batch)[k], fresh) << name << ": batch answered out of order";
        EXPECT_EQ(cache(name), fresh) << name << ": first lookup";
        // The temporary string has the same characters at another address, so the cache must match
        // by content and not by pointer.
        EXPECT_EQ(cache(std::string(name)), fresh) << name << ": from the cache";
    }
}

TEST_F(XcbConnectionTest, SelectionOwnerIsNoneThenTheOwningWindow)
{
    AtomCache cache(connection_);
    const xcb_atom_t selection = cache("LINTARA_TEST_SELECTION");
    // An optional holding XCB_NONE is the answer that nobody owns the selection, which differs
    // from an empty optional.
    EXPECT_EQ(selectionOwner(connection_, selection), std::optional<xcb_window_t>(XCB_NONE));
    const xcb_window_t window = createWindow();
    // This request has no reply. The server handles one connection's requests in order, so the
    // query that follows on the same connection sees the new owner, and its reply proves the
    // change is made before the other connection asks. Asking there first could be a race.
    xcb_set_selection_owner(connection_, window, selection, XCB_CURRENT_TIME);
    EXPECT_EQ(selectionOwner(connection_, selection), std::optional<xcb_window_t>(window));
    // Another client sees the same owner.
    EXPECT_EQ(selectionOwner(other_, selection), std::optional<xcb_window_t>(window));
}

TEST_F(XcbConnectionTest, CardinalsOnlyOfTheAskedType)
{
    const xcb_window_t window = createWindow();
    const xcb_atom_t property = AtomCache(connection_)("LINTARA_TEST_CARDINALS");
    // The zero among the values checks that it is returned as data and does not end the list.
    const std::uint32_t values[] = {4, 0, 28, 7};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32, 4,
                        values);
    EXPECT_EQ(readCardinals(connection_, window, property, XCB_ATOM_CARDINAL, 4),
              (std::optional<std::vector<std::uint32_t>>({4, 0, 28, 7})));
    // The last argument limits how many values are read: 2 gives the first two of the four.
    EXPECT_EQ(readCardinals(connection_, window, property, XCB_ATOM_CARDINAL, 2),
              (std::optional<std::vector<std::uint32_t>>({4, 0})));
    // A property stored with another type, and below one never set on this window, both give
    // nullopt and not an empty list.
    EXPECT_EQ(readCardinals(connection_, window, property, XCB_ATOM_WINDOW, 4), std::nullopt);
    EXPECT_EQ(readCardinals(connection_, window, XCB_ATOM_WM_NAME, XCB_ATOM_CARDINAL, 4), std::nullopt);
}

} // namespace
} // namespace lintara::ui::x11
