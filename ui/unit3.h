#pragma once

#include "secondary_window.h"

class QPushButton;

namespace lintara::ui {

// The version and usage window.
class TForm3 final : public SecondaryWindow {
public:
    TForm3();

    void Button2Click(); // "取消"

    QPushButton *Button2 = nullptr;

protected:
    void closeByButton() override { Button2Click(); }
};

extern TForm3 *Form3;

} // namespace lintara::ui
