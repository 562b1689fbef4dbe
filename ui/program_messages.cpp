#include "program_messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace lintara::ui {
namespace {

// The toolkit's message box sizes itself when it is shown, wrapping at its
// own width limit and keeping its top-left corner; this one then wraps a
// long text at half the screen's width and stands in the screen's middle.
class ProgramMessageBox final : public QMessageBox {
protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return;
        const QRect area = screen->geometry();
        if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            const int halfScreen = area.width() / 2;
            const bool wide = label->fontMetrics().horizontalAdvance(label->text()) > halfScreen;
            label->setWordWrap(wide);
            if (wide) label->setFixedWidth(halfScreen);
            layout()->activate();
            setFixedSize(sizeHint());
        }
        const QRect frame = frameGeometry();
        move(area.left() + std::max(0, (area.width() - frame.width()) / 2),
             area.top() + std::max(0, (area.height() - frame.height()) / 2));
    }
};

void runBox(QMessageBox::Icon icon, const QString &text)
{
    ProgramMessageBox box;
    box.setIcon(icon);
    box.setWindowTitle(applicationTitle());
    // Plain text: a marker such as "<" must show as itself.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

QString applicationTitleFor(const QString &programPath)
{
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString applicationTitle() { return applicationTitleFor(QCoreApplication::applicationFilePath()); }

QString errorBoxText(const QString &message)
{
    // A double-byte character at the end sorts after "." too.
    if (message.isEmpty() || message.back().unicode() > u'.') return message + u'.';
    return message;
}

void showProgramMessage(const QString &text) { runBox(QMessageBox::NoIcon, text); }

void showErrorBox(const QString &message) { runBox(QMessageBox::Critical, errorBoxText(message)); }

} // namespace lintara::ui
