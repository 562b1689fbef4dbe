#pragma once

namespace lintara::ui {

// On an X desktop without a clipboard manager, the X server forgets the
// clipboard when its owner quits. Called once the event loop has ended, while
// the application still owns its clipboard: when it owns the CLIPBOARD and no
// clipboard manager is there to take it over (the toolkit hands the text to
// one when the application object goes), starts lintara-clipboard-keeper
// detached and hands it the text, so that the cleaned letter can still be
// pasted after Lintara has gone. Returns as soon as the text is handed over:
// true when a keeper got it (it owns the clipboard a moment later).
bool keepClipboardAfterQuit();

// Whether a text this program puts on the clipboard of its X display can
// outlive it: a clipboard manager is there to take it, or the keeper can be
// started. Asked before the clipboard is changed by a program that will end
// at once. True on other platforms, where there is nothing to check.
bool clipboardCanOutliveProgram();

} // namespace lintara::ui
