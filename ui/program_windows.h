#pragma once

namespace lintara::ui {

// Creates the program's three windows in their order (the main window,
// the version and usage window, the About window), leaving the two
// information windows hidden and the main window not yet shown.
void createProgramWindows();

// Destroys them again, the information windows first.
void destroyProgramWindows();

} // namespace lintara::ui
