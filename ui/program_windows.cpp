#include "ui/program_windows.h"

#include "ui/about_window.h"
#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/program_messages.h"
#include "ui/version_window.h"

namespace lintara::ui {

void createProgramWindows()
{
    Form1 = new MainWindow;
    setMessageOwner(Form1);
}

VersionWindow &versionWindow()
{
    // The version window's definition has it visible: shown as it is
    // created, and so centred, then hidden before any event is handled. Its
    // only lasting trace is the centred place, which its first real showing
    // gives it as well; so it is built when it is first opened (its two text
    // pages took a tenth of the start-up), and never put on the screen
    // before (mapping it cost a sixth, and flashed under window managers).
    if (Form3 == nullptr) {
        Form3 = new VersionWindow;
        Form3->setOwner(Form1);
    }
    return *Form3;
}

AboutWindow &aboutWindow()
{
    // Built when it is first opened, as the version window is: its picture
    // need not be decoded before the main window is up.
    if (Form2 == nullptr) {
        Form2 = new AboutWindow;
        Form2->setOwner(Form1);
    }
    return *Form2;
}

void destroyProgramWindows()
{
    setMessageOwner(nullptr);
    delete Form2;
    Form2 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

} // namespace lintara::ui
