/*
 * Builds a small fixed-size window whose one button hides it and gives the main window its input
 * back.
 */
#include "unit2.h"

#include "fonts.h"
#include "lintara_application.h"
#include "unit1.h"

#include <QPushButton>

namespace lintara::ui {

TForm2 *Form2 = nullptr;

TForm2::TForm2() : SecondaryWindow(QStringLiteral("說明"), QSize(305, 306))
{
    Button1 = new QPushButton(QStringLiteral("看夠了!!"), this);
    Button1->setGeometry(118, 276, 75, 25);
    Button1->setFont(mingFont(16));
    connect(Button1, &QPushButton::clicked, this, [this] { runHandler([this] { Button1Click(); }); });
    Button1->setFocus();
}

void TForm2::Button1Click()
{
    // Goes through SecondaryWindow::setVisible, which notes the window's place before hiding it,
    // for the next showing.
    setVisible(false);
    Form1->setInputEnabled(true);
}

} // namespace lintara::ui
