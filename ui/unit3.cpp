/*
 * Builds a window with one button that, when clicked, hides the window and hands the screen back
 * to Form1.
 */
#include "unit3.h"

#include "fonts.h"
#include "lintara_application.h"
#include "unit1.h"

#include <QPushButton>

namespace lintara::ui {

TForm3 *Form3 = nullptr;

TForm3::TForm3() : SecondaryWindow(QStringLiteral("版本/使用說明"), QSize(500, 380))
{
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    Button2->setGeometry(225, 347, 75, 25);
    Button2->setFont(mingFont(16));
    connect(Button2, &QPushButton::clicked, this, [this] { runHandler([this] { Button2Click(); }); });
    Button2->setFocus();
}

void TForm3::Button2Click()
{
    // Hidden, not destroyed, so the same object can be shown again; Form1 must exist by now.
    setVisible(false);
    Form1->setInputEnabled(true);
    Form1->setVisible(true);
}

} // namespace lintara::ui
