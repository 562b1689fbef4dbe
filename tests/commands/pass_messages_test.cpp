/*
 * Pins the exact wording of the strip and join messages, including a count of zero and an empty
 * marker.
 */
#include "commands/pass_messages.h"

#include <gtest/gtest.h>

namespace lintara {
namespace {

TEST(PassMessages, StrippingNamesItsCyclesAndTheTrimmedMarker)
{
    EXPECT_EQ(stripMessage(42, ">"), "總共吃了42個 '>'");
    EXPECT_EQ(stripMessage(0, ""), "總共吃了0個 ''");
}

TEST(PassMessages, JoiningNamesItsJoins)
{
    EXPECT_EQ(joinMessage(3), "這次整理了3行!!");
    EXPECT_EQ(joinMessage(0), "這次整理了0行!!");
}

} // namespace
} // namespace lintara
