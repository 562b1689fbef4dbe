#pragma once

#include <QByteArray>
#include <QString>

namespace lintara::ui {

// The windowing platform to ask Qt for, or an empty array to leave Qt's own
// choice. On a Wayland desktop the compositor places windows, so neither
// centring nor the slide-in could work; where X11 is also there (XWayland)
// we take it, so that Lintara behaves as on any X11 desktop. A platform the
// user chose (QT_QPA_PLATFORM) always stands.
QByteArray preferredPlatform(const QByteArray &chosenPlatform, const QByteArray &x11Display,
                             const QByteArray &waylandDisplay);

// Whether the program can move its own windows on this platform: the
// slide-in is skipped where it cannot, rather than blocking for nothing.
bool canPlaceWindows(const QString &platformName);

} // namespace lintara::ui
