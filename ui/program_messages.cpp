#include "program_messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace lintara::ui {
namespace {

void runBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box;
    box.setIcon(icon);
    box.setWindowTitle(applicationTitle());
    // Plain text: a marker such as "<" must show as itself.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Long messages wrap at half the screen's width.
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            label->setWordWrap(true);
            label->setMaximumWidth(screen->geometry().width() / 2);
        }
        box.adjustSize();
        const QRect screenArea = screen->geometry();
        box.move(screenArea.center() - box.rect().center());
    }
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
