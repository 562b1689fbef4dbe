#pragma once

#include <QByteArray>

namespace lintara::ui {

// A launcher that starts a program from its desktop entry shows that it is
// starting (a busy pointer, a spinning task-bar entry) until the program's
// first window appears, or for many seconds when none ever does. The
// toolkit ends it at the first window; a run with no window ends it here.
class StartupFeedback {
public:
    // Takes the launch's identifier from the environment. Made before the
    // application object, which drops it from the environment so that the
    // program's own children do not end the launcher's feedback.
    StartupFeedback();

    // Tells the launcher that the program has done what it was started for:
    // on X11, the startup-notification "remove" message for the launch.
    // Needs the application object; once only.
    void end();

private:
    QByteArray launch_;
};

} // namespace lintara::ui
