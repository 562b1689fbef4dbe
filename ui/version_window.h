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

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    // "取消" first; later openings keep the focus where the user left it.
    void firstOpened() override;
};

} // namespace lintara::ui
