#include "ui/program_windows.h"

#include "ui/lintara_application.h"
#include "ui/program_messages.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace lintara::ui {

void createProgramWindows()
{
    Form1 = new TForm1;
    // The version window's definition has it visible: shown as it is
    // created, and so centred, then hidden before any event is handled. Its
    // only lasting trace is the centred place, which its first real showing
    // gives it as well; it is not put on the screen for an instant (mapping
    // it cost a sixth of the start-up, and flashed under window managers).
    Form3 = new TForm3;
    Form3->setOwner(Form1);
    Form3->setVisible(false);
    Form2 = new TForm2;
    Form2->setOwner(Form1);
    Form2->setVisible(false);
    setMessageOwner(Form1);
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
