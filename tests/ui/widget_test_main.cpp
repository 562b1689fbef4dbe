// The widget tests run inside the program's own application object, on
// whatever platform QT_QPA_PLATFORM names (offscreen under ctest).

#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"

#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    lintara::ui::LintaraApplication application(argc, argv);
    lintara::ui::createProgramWindows();
    // As at start-up: the first showing activates the window and plays the slide-in.
    lintara::ui::Form1->show();
    if (!QTest::qWaitForWindowActive(lintara::ui::Form1))
        std::fputs("the main window was never activated\n", stderr);
    const int result = RUN_ALL_TESTS();
    lintara::ui::destroyProgramWindows();
    return result;
}
