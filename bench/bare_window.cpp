// The yardstick for Lintara's start-up: the plainest Qt Widgets window with
// one button and one text area, shown as Lintara shows its main window.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(604, 404);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(0, 0, 75, 25);
    auto *text = new QPlainTextEdit(&window);
    text->setGeometry(0, 62, 604, 342);
    window.show();
    return application.exec();
}
