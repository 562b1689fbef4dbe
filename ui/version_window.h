#pragma once

#include "ui/secondary_window.h"

class QPushButton;

namespace lintara::ui {

// The version and usage window: two read-only texts ("versionNotes",
// "usageText") on two pages ("versionPage", "usagePage") of "pages", and
// its "closeButton".
class VersionWindow final : public SecondaryWindow {
    Q_OBJECT

public:
    VersionWindow();

protected:
    // "取消" first; later openings keep the focus where the user left it.
    void firstOpened() override;

private:
    QPushButton *closeButton_ = nullptr;
};

} // namespace lintara::ui
