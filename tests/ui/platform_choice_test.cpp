#include "ui/platform_choice.h"

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

TEST(PlatformChoice, TakesX11OnAWaylandDesktopThatHasIt)
{
    const struct {
        const char *chosen, *display, *wayland, *platform;
    } cases[] = {
        {"", ":0", "wayland-0", "xcb"},     // XWayland is there: windows can be placed
        {"", "", "wayland-0", ""},          // Wayland only: Qt's choice
        {"", ":0", "", ""},                 // plain X11
        {"wayland", ":0", "wayland-0", ""}, // the user's choice stands
        {"offscreen", "", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(preferredPlatform(c.chosen, c.display, c.wayland), QByteArray(c.platform))
            << c.chosen << "|" << c.display << "|" << c.wayland;
}

} // namespace
} // namespace lintara::ui
