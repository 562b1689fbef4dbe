#include "ui/program_messages.h"

#include "ui/window_behaviour.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace lintara::ui {
namespace {

// What window managers draw titles in, near enough.
QFont titleFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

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
            // A short message makes a narrow box, too narrow for its title
            // beside the title bar's buttons (openbox showed "l…a"): the
            // text gets the room, so that the box keeps it whenever it lays
            // itself out again.
            const int missing = widthForTitle(windowTitle(), titleBarHeight()) - sizeHint().width();
            if (missing > 0) {
                label->setMinimumWidth(label->sizeHint().width() + missing);
                layout()->activate();
            }
            setFixedSize(sizeHint());
        }
        if (centredPlace_.firstShown(this)) placeOuterTopLeft(this, centredPlace_.place());
    }

    bool event(QEvent *event) override
    {
        // Centred again once mapped: some window managers place a dialog
        // over its owner when they map it.
        if (centredPlace_.firstActivated(this, event)) placeOuterTopLeft(this, centredPlace_.place());
        return QMessageBox::event(event);
    }

    void changeEvent(QEvent *event) override
    {
        // Minimized, the box would leave the program waiting with nothing
        // to answer on the screen (some window managers offer minimize on
        // every window, whatever the box asks for).
        if (refuseMinimized(this, event)) activateWindow();
        QMessageBox::changeEvent(event);
    }

private:
    // As the window manager reports it, and no less than a bar for the
    // title's text would be (where nothing, or only a border, is reported).
    int titleBarHeight() { return std::max(windowFrame(this).top(), QFontMetrics(titleFont()).height() + 8); }

    CentredPlace centredPlace_;

public:
    using QMessageBox::QMessageBox;
};

QPointer<QWidget> messageOwner;

void runBox(QMessageBox::Icon icon, const QString &text)
{
    // A dialog of the main window with a title bar and its close box only:
    // nothing to minimize or maximize.
    ProgramMessageBox box(messageOwner.data());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    box.setIcon(icon);
    box.setWindowTitle(applicationTitle());
    // Plain text: a marker such as "<" must show as itself.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // One plain "OK", without the stock icon some styles give the standard
    // button, and whatever language the toolkit speaks.
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void setMessageOwner(QWidget *owner) { messageOwner = owner; }

int widthForTitle(const QString &title, int titleBarHeight)
{
    constexpr int kButtons = 4;
    return QFontMetrics(titleFont()).horizontalAdvance(title) + (kButtons + 1) * titleBarHeight;
}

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
