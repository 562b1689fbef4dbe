#include "ui/clean_clipboard_command.h"

#include "ui/clipboard_cleaning.h"
#include "ui/clipboard_keeper_launch.h"
#include "ui/desktop_notification.h"
#include "ui/platform_choice.h"
#include "ui/preferences.h"
#include "ui/startup_feedback.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <variant>

namespace lintara::ui {
namespace {

constexpr int kCleaned = 0;
constexpr int kLeftAsItWas = 1;
constexpr int kWrongUsage = 2;

const QString kCommand = QStringLiteral("--clean-clipboard");
const QString kUsage = QStringLiteral("用法: lintara --clean-clipboard [--smart | --classic]");
// The keeper takes the clipboard a moment after it has the text; one that
// has not within this time is not coming.
constexpr int kKeeperTakesOverMs = 5000;

void writeLine(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void sayOnStandardError(const QString &message) { writeLine(QStringLiteral("lintara: ") + message); }

// ---- Start-up without a display --------------------------------------------

// Where no display can be reached, the toolkit ends the program while the
// application object is being made; its own words about it are English
// and name its plugins. Until the object is there, what it says is held
// back: the start is either given up with the program's own message, or
// what was held is said after all.
QStringList heldStartUpMessages;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        sayOnStandardError(
            QStringLiteral("找不到可以連上的桌面 (看過 DISPLAY 與 WAYLAND_DISPLAY)，剪貼簿沒有動"));
        std::_Exit(kLeftAsItWas);
    }
    heldStartUpMessages.append(qFormatLogMessage(type, context, message));
}

// ---- Command line --------------------------------------------------------------

// The joining asked for on the command line; none when the user's choice
// for 全自動 decides. A message instead when the command line is wrong.
std::variant<std::optional<Joining>, QString> joiningAskedFor(const QStringList &arguments)
{
    bool smart = false;
    bool classic = false;
    bool command = false;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == kCommand && !command) {
            command = true;
        } else if (argument == QLatin1String("--smart") && !smart) {
            smart = true;
        } else if (argument == QLatin1String("--classic") && !classic) {
            classic = true;
        } else {
            return QStringLiteral("看不懂的參數: ") + argument;
        }
    }
    if (smart && classic) return QStringLiteral("--smart 與 --classic 只能選一個");
    if (smart) return Joining::Smart;
    if (classic) return Joining::Classic;
    return std::optional<Joining>();
}

// ---- The clipboard ---------------------------------------------------------------

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Until a keeper has taken the clipboard over from this program, which
// serves it meanwhile; false when none did in time.
bool waitForKeeper(QClipboard &clipboard)
{
    QEventLoop loop;
    const auto takenOver = [&clipboard, &loop] {
        if (!clipboard.ownsClipboard()) loop.quit();
    };
    // The new owner's arrival is announced (XFixes), the loss of the
    // clipboard itself is not: it is looked at after each batch of events.
    QObject::connect(&clipboard, &QClipboard::changed, &loop, takenOver);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, takenOver);
    look.start(10);
    QTimer::singleShot(kKeeperTakesOverMs, &loop, &QEventLoop::quit);
    if (clipboard.ownsClipboard()) loop.exec();
    return !clipboard.ownsClipboard();
}

struct Cleaned {
    std::int64_t lines = 0;
};

// Cleans the letter on the clipboard; where it cannot, says why in the
// program's words. Every such case but the last leaves the clipboard as it
// was.
std::variant<Cleaned, QString> cleanTheClipboard(Joining joining)
{
    QClipboard &clipboard = *QGuiApplication::clipboard();
    const QMimeData *offered = clipboard.mimeData(QClipboard::Clipboard);
    const bool offersSomething = offered != nullptr && !offered->formats().isEmpty();
    // A Wayland compositor shows the clipboard only to the program that
    // has the keyboard, and a program without a window never has it: the
    // clipboard looks empty whatever it holds.
    if (!offersSomething && onWayland())
        return QStringLiteral("這個 Wayland 桌面不讓沒有視窗的程式讀寫剪貼簿，剪貼簿沒有動；"
                              "桌面有 XWayland (設定了 DISPLAY) 時，lintara 經由它就能整理剪貼簿");
    if (!offersSomething) return QStringLiteral("剪貼簿是空的，沒有可以整理的信");
    if (!offered->hasText()) return QStringLiteral("剪貼簿上的不是文字，剪貼簿沒有動");
    const QString text = offered->text();
    if (text.isEmpty()) return QStringLiteral("剪貼簿上的文字是空的，沒有可以整理的信");
    if (!clipboardCanOutliveProgram())
        return QStringLiteral("沒有剪貼簿管理程式，也找不到 lintara-clipboard-keeper，"
                              "整理好的信會隨 lintara 結束而消失，所以剪貼簿沒有動");

    CleanedClipboardText cleaned;
    try {
        cleaned = cleanClipboardText(text, joining);
    } catch (const std::bad_alloc &) {
        return QStringLiteral("記憶體不足，整理不了這封信，剪貼簿沒有動");
    } catch (const std::exception &error) {
        return QStringLiteral("整理失敗 (%1)，剪貼簿沒有動").arg(QString::fromUtf8(error.what()));
    }
    // As the window's copy of an empty letter: the clipboard stays.
    if (cleaned.text.isEmpty()) return QStringLiteral("整理完什麼也不剩，剪貼簿沒有動");

    clipboard.setText(cleaned.text, QClipboard::Clipboard);
    if (!clipboard.ownsClipboard()) return QStringLiteral("桌面沒有讓 lintara 放上整理好的信，剪貼簿沒有動");
    // A clipboard manager takes the text from the toolkit as the application
    // object goes; without one the keeper gets it now.
    if (keepClipboardAfterQuit() && !waitForKeeper(clipboard))
        return QStringLiteral("lintara-clipboard-keeper 沒有接手，整理好的信隨 lintara 結束而消失");
    return Cleaned{cleaned.lines};
}

} // namespace

bool asksToCleanClipboard(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (kCommand == QLatin1String(argv[i])) return true;
    return false;
}

int runCleanClipboardCommand(int &argc, char **argv)
{
    const QByteArray platform =
        preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    StartupFeedback launch;
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(holdStartUpMessage);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    for (const QString &message : std::as_const(heldStartUpMessages))
        writeLine(message);
    heldStartUpMessages.clear();

    const auto asked = joiningAskedFor(QCoreApplication::arguments());
    if (const auto *wrong = std::get_if<QString>(&asked)) {
        launch.end();
        sayOnStandardError(*wrong + u'\n' + kUsage);
        return kWrongUsage;
    }
    const std::optional<Joining> chosen = std::get<std::optional<Joining>>(asked);
    const Joining joining = chosen.value_or(automaticRunJoinsSmartly() ? Joining::Smart : Joining::Classic);

    const auto outcome = cleanTheClipboard(joining);
    // Done: the launcher stops showing that something is on its way.
    launch.end();
    if (const auto *problem = std::get_if<QString>(&outcome)) {
        sayOnStandardError(*problem);
        notifyDesktop(*problem);
        return kLeftAsItWas;
    }
    notifyDesktop(QStringLiteral("整理好了，%1 行").arg(std::get<Cleaned>(outcome).lines));
    return kCleaned;
}

} // namespace lintara::ui
