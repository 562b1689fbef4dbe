#pragma once

namespace lintara::ui {

// The user's choices, kept across runs in an INI file in the user's
// configuration folder ($XDG_CONFIG_HOME/lintara/lintara.ini). Each is read
// afresh when it is needed, so that a choice made in the window holds for a
// `lintara --clean-clipboard` started meanwhile too.

// Whether 全自動 (and `lintara --clean-clipboard`) joins the lines with
// smart joining. Off until the user turns it on: the classic cleaning stays
// what the button does.
bool automaticRunJoinsSmartly();
void setAutomaticRunJoinsSmartly(bool smart);

} // namespace lintara::ui
