#pragma once

#include <QString>

namespace lintara::ui {

// Shows `summary` in a desktop notification, through the freedesktop
// Notifications service on the session bus, where one runs or can be
// started; where none can, sends nothing and says nothing. Waits briefly
// for the service's answer, so that a program about to end has its
// notification out first.
void notifyDesktop(const QString &summary);

} // namespace lintara::ui
