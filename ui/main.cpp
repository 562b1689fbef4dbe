// Lintara: tidies quoted Traditional Chinese e-mail.

#include "ui/clean_clipboard_command.h"
#include "ui/clipboard_keeper_launch.h"
#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/platform_choice.h"
#include "ui/program_messages.h"
#include "ui/window_icon.h"

#include "lintara_version.h"

int main(int argc, char **argv)
{
    using namespace lintara::ui;
    // The automatic run for a launcher or a shortcut: no window at all.
    if (asksToCleanClipboard(argc, argv)) return runCleanClipboardCommand(argc, argv);
    const QByteArray platform =
        preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    LintaraApplication application(argc, argv);
    application.setWindowIcon(windowIcon());
    application.setDesktopFileName(QStringLiteral("lintara"));
    application.setApplicationVersion(QString::fromLatin1(lintara::kVersion));
    // The main window, not yet shown; its information windows wait for
    // their first opening.
    MainWindow window;
    setMessageOwner(&window);
    // The first showing activates the window, which plays the slide-in.
    window.show();
    window.activateWindow();
    application.exec();
    // While the windows and the clipboard are still this program's.
    keepClipboardAfterQuit();
    setMessageOwner(nullptr);
    return 0;
}
