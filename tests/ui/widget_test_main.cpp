// The widget tests run inside the program's own application object, on
// whatever platform QT_QPA_PLATFORM names (offscreen under ctest).

#include "tests/ui/widget_test_support.h"

#include "ui/lintara_application.h"
#include "ui/main_window.h"
#include "ui/program_messages.h"

#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

namespace {
lintara::ui::MainWindow *theMainWindow = nullptr;
}

lintara::ui::MainWindow &lintara::ui::testing::mainWindow() { return *theMainWindow; }

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (as ctest does when the program is built) needs no
    // windows, nor a display to show them on.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    lintara::ui::LintaraApplication application(argc, argv);
    lintara::ui::MainWindow window;
    theMainWindow = &window;
    lintara::ui::setMessageOwner(&window);
    // As at start-up: the first showing activates the window and plays the slide-in.
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) std::fputs("the main window was never activated\n", stderr);
    const int result = RUN_ALL_TESTS();
    lintara::ui::setMessageOwner(nullptr);
    return result;
}
