#include "ui/clipboard_keeper_launch.h"

#include "ui/descriptor_closing.h"
#include "ui/x11_properties.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lintara::ui {
namespace {

constexpr char kKeeperName[] = "lintara-clipboard-keeper";
// A keeper that stops reading is given up after this long without progress:
// quitting must not hang on it.
constexpr int kHandOverStallMs = 5000;

// The owner of the named selection, XCB_NONE when it has none; nothing when
// the X server did not answer.
std::optional<xcb_window_t> selectionOwner(xcb_connection_t *connection, std::string_view name)
{
    const xcb_atom_t selection = x11::atom(name);
    if (selection == XCB_ATOM_NONE) return std::nullopt;
    return x11::selectionOwner(connection, selection);
}

// Every window this connection creates has an id from its own range.
bool isOurs(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The keeper where `make install` puts it, or beside lintara in the build
// tree; never looked up in PATH, which the user controls.
QString keeperPath()
{
    const QString directory = QCoreApplication::applicationDirPath();
    const QString name = QString::fromLatin1(kKeeperName);
    for (const QString &candidate :
         {directory + QStringLiteral("/" LINTARA_KEEPER_FROM_BINDIR "/") + name, directory + u'/' + name}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable()) return file.absoluteFilePath();
    }
    return {};
}

// Our environment for the keeper, with DISPLAY naming the display this
// program really runs on: it may have come from -display, not from DISPLAY.
std::vector<QByteArray> keeperEnvironment()
{
    const QByteArray name = x11::displayName();
    std::vector<QByteArray> variables;
    for (char **variable = environ; *variable; ++variable)
        if (name.isEmpty() || !QByteArrayView(*variable).startsWith("DISPLAY="))
            variables.emplace_back(*variable);
    if (!name.isEmpty()) variables.push_back("DISPLAY=" + name);
    return variables;
}

// Starts `argv[0]` in a session of its own and orphans it at once (a
// double fork), so that no terminal can reach it and nobody has to wait for
// it: `input` becomes its standard input, /dev/null its output, and it
// inherits no other descriptor of ours (the X connection above all).
void startDetached(char *const argv[], char *const environment[], int input)
{
    // After fork() only async-signal-safe calls are allowed in a process
    // with threads, so everything the child needs is ready before it.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    const int descriptors = descriptorLimit();
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        if (setsid() < 0) _exit(1);
        const pid_t keeper = fork();
        if (keeper != 0) _exit(keeper < 0 ? 1 : 0);
        // Above 2 first, so that setting up 0-2 cannot overwrite them.
        const int text = fcntl(input, F_DUPFD, 3);
        const int nothing = open("/dev/null", O_RDWR);
        const int quiet = nothing < 0 ? -1 : fcntl(nothing, F_DUPFD, 3);
        if (text < 0 || quiet < 0) _exit(127);
        if (dup2(text, STDIN_FILENO) < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0)
            _exit(127);
        closeDescriptorsFrom(3, descriptors);
        if (chdir("/") < 0) _exit(127);
        sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        execve(argv[0], argv, environment);
        _exit(127);
    }
    // The middle process ends at once; reaping it leaves no zombie behind.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Writes all of `bytes`, giving up on a reader that stalls or has gone.
bool writeAll(int descriptor, const QByteArray &bytes)
{
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    const char *next = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = write(descriptor, next, left);
        if (written > 0) {
            next += written;
            left -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EAGAIN) {
            pollfd ready{descriptor, POLLOUT, 0};
            const int result = poll(&ready, 1, kHandOverStallMs);
            if (result == 0 || (result < 0 && errno != EINTR)) return false;
        } else if (!(written < 0 && errno == EINTR)) {
            return false;
        }
    }
    return true;
}

bool handOver(const QString &keeper, std::vector<QByteArray> environment, const QByteArray &text,
              xcb_window_t owner)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) < 0) return false;
    QByteArray program = QFile::encodeName(keeper);
    QByteArray lengthOption("--length");
    QByteArray length = QByteArray::number(text.size());
    QByteArray ownerOption("--owner");
    QByteArray ownerWindow = QByteArray::number(owner);
    char *const argv[] = {program.data(),     lengthOption.data(), length.data(),
                          ownerOption.data(), ownerWindow.data(),  nullptr};
    std::vector<char *> envp;
    for (QByteArray &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    startDetached(argv, envp.data(), pipeEnds[0]);
    close(pipeEnds[0]);

    // A keeper that failed to start or gave up closes its end: the write then
    // fails instead of ending this process with SIGPIPE. The keeper checks
    // the length and serves nothing that came incomplete.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous);
    const bool written = writeAll(pipeEnds[1], text);
    close(pipeEnds[1]);
    sigaction(SIGPIPE, &previous, nullptr);
    return written;
}

} // namespace

bool keepClipboardAfterQuit()
{
    // Wayland forgets the clipboard with its owner too, but there a program
    // may set the clipboard only while it has the keyboard focus; the
    // desktop's clipboard manager stays the only keeper there.
    xcb_connection_t *connection = x11::connection();
    if (connection == nullptr) return false;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) return false;
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return false;

    const std::optional<xcb_window_t> manager = selectionOwner(connection, "CLIPBOARD_MANAGER");
    if (!manager || *manager != XCB_NONE) return false;
    // The toolkit learns of a newer owner only from an event this program
    // will no longer read: the server is asked who owns the clipboard.
    const std::optional<xcb_window_t> owner = selectionOwner(connection, "CLIPBOARD");
    if (!owner || !isOurs(connection, *owner)) return false;
    const QString keeper = keeperPath();
    if (keeper.isEmpty()) return false;
    return handOver(keeper, keeperEnvironment(), data->text().toUtf8(), *owner);
}

bool clipboardCanOutliveProgram()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    xcb_connection_t *connection = x11::connection();
    if (connection == nullptr) return false;
    const std::optional<xcb_window_t> manager = selectionOwner(connection, "CLIPBOARD_MANAGER");
    return (manager && *manager != XCB_NONE) || !keeperPath().isEmpty();
}

} // namespace lintara::ui
