#pragma once

#include "ui/secondary_window.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace lintara::ui {

// The version and usage window: two read-only texts on two pages.
class VersionWindow final : public SecondaryWindow {
    Q_OBJECT

public:
    VersionWindow();

    // "取消": back to the main window.
    void dismiss();

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void closeByButton() override { dismiss(); }
    // "取消" first; later openings keep the focus where the user left it.
    void firstOpened() override;
};

// Null until the window is first opened (see versionWindow()).
extern VersionWindow *Form3;

} // namespace lintara::ui
