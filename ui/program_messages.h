#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace lintara::ui {

// The caption of every box the program shows: the program file's name
// without its folder and without everything from its first "." on, every
// character after the first in lower case ("LINTARA.BIN" gives "Lintara").
QString applicationTitleFor(const QString &programPath);
QString applicationTitle();

// The text of the error box: the error's message with a "." added unless it
// already ends in "." or in a character that sorts before it.
QString errorBoxText(const QString &message);

// The least width of a box's client area that leaves its title whole on
// the title bar: the title in a bold face of the desktop's title size,
// beside room for four title-bar buttons (window menu, minimize, maximize,
// close: openbox draws them all, whatever the box asks for), each about as
// wide as the bar is high, and one more for the bar's margins.
int widthForTitle(const QString &title, int titleBarHeight);

// The window the boxes belong to (the main window): window managers keep
// them above it. Null before it exists and after it is gone.
void setMessageOwner(QWidget *owner);

// The program's one kind of message box: modal, no icon, the text, one OK
// that answers Enter and Esc, centred on the screen. Returns when it closes.
void showProgramMessage(const QString &text);

// An error that ended an event handler: the same box with the stop icon.
void showErrorBox(const QString &message);

} // namespace lintara::ui
