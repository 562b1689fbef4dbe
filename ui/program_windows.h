#pragma once

namespace lintara::ui {

class TForm2;
class TForm3;

// Creates the main window, not yet shown. The two information windows
// (the version and usage window, the About window) wait for their first
// opening.
void createProgramWindows();

// The information windows, each built on its first call, hidden.
TForm3 &versionWindow();
TForm2 &aboutWindow();

// Destroys them again, the information windows first.
void destroyProgramWindows();

} // namespace lintara::ui
