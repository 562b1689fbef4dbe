#pragma once

namespace lintara::ui {

class AboutWindow;
class VersionWindow;

// Creates the main window, not yet shown. The two information windows
// (the version and usage window, the About window) wait for their first
// opening.
void createProgramWindows();

// The information windows, each built on its first call, hidden.
VersionWindow &versionWindow();
AboutWindow &aboutWindow();

// Destroys them again, the information windows first.
void destroyProgramWindows();

} // namespace lintara::ui
