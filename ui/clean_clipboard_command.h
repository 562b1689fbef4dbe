#pragma once

namespace lintara::ui {

// Whether the command line asks for `lintara --clean-clipboard`, the
// automatic run from clipboard to clipboard without the window.
bool asksToCleanClipboard(int argc, char **argv);

// `lintara --clean-clipboard [--smart | --classic]`: cleans the letter on
// the clipboard as 全自動 does (or 智慧全自動: with --smart, or when the
// user chose smart joining for 全自動 and --classic is not given), puts it
// back, and returns once a clipboard manager or the clipboard keeper holds
// it. Says how it went on standard error when it failed, and in a desktop
// notification either way. Returns the exit status: 0 when the cleaned
// letter is on the clipboard; 1 when it is not, the clipboard then left as
// it was (but for a keeper that never took the cleaned letter over); 2 for
// a wrong command line, before the clipboard is looked at.
int runCleanClipboardCommand(int &argc, char **argv);

} // namespace lintara::ui
