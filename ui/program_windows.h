#pragma once

namespace lintara::ui {

class TForm3;

// Creates the program's windows in their order (the main window, the About
// window), leaving the About window hidden and the main window not yet
// shown. The version and usage window waits for its first opening.
void createProgramWindows();

// The version and usage window, built on the first call, hidden.
TForm3 &versionWindow();

// Destroys them again, the information windows first.
void destroyProgramWindows();

} // namespace lintara::ui
