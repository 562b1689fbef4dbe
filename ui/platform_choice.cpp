/*
 * Decides on nothing but the strings the caller passes in; the environment is not read here.
 */
#include "ui/platform_choice.h"

namespace lintara::ui {

QByteArray preferredPlatform(const QByteArray &chosenPlatform, const QByteArray &x11Display,
                             const QByteArray &waylandDisplay)
{
    if (!chosenPlatform.isEmpty()) return {};
    if (!waylandDisplay.isEmpty() && !x11Display.isEmpty()) return QByteArrayLiteral("xcb");
    return {};
}

bool canPlaceWindows(const QString &platformName)
{
    // A prefix test, so "wayland-egl" counts as Wayland too.
    return !platformName.startsWith(QStringLiteral("wayland"));
}

} // namespace lintara::ui
