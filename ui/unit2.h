/*
 * Declares a window that answers the base class's closeByButton() by running Button1Click(), its
 * one handler.
 */
#pragma once

#include "secondary_window.h"

class QPushButton;

namespace lintara::ui {

// The About window.
class TForm2 final : public SecondaryWindow {
public:
    TForm2();

    void Button1Click(); // "看夠了!!"

    QPushButton *Button1 = nullptr;

protected:
    void closeByButton() override { Button1Click(); }
};

extern TForm2 *Form2;

} // namespace lintara::ui
