#pragma once

namespace lintara::ui {

// On an X desktop without a clipboard manager, the X server forgets the
// clipboard when its owner quits. Called once the event loop has ended, while
// the application still owns its clipboard: when it owns the CLIPBOARD and no
// clipboard manager is there to take it over (the toolkit hands the text to
// one when the application object goes), starts lintara-clipboard-keeper
// detached and hands it the text, so that the cleaned letter can still be
// pasted after Lintara has gone. Returns as soon as the text is handed over.
void keepClipboardAfterQuit();

} // namespace lintara::ui
