// lintara-clipboard-keeper: keeps the text Lintara left on the clipboard
// pasteable after Lintara has quit, on X desktops that run no clipboard
// manager. Lintara starts it detached and writes the text to its standard
// input; it serves the text until another program takes the clipboard.

#include "clipboard_keeper/clipboard_server.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr char kUsage[] = "用法: lintara-clipboard-keeper --length 位元組數 --owner 視窗編號 < 文字";

struct Options {
    std::uint64_t length = 0;
    std::uint32_t owner = 0;
};

template <typename Number> std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char **argv)
{
    if (argc != 5) return std::nullopt;
    Options options;
    bool haveLength = false;
    bool haveOwner = false;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string_view name = argv[k];
        const std::string_view value = argv[k + 1];
        if (name == "--length" && !haveLength) {
            const auto length = parseNumber<std::uint64_t>(value);
            if (!length) return std::nullopt;
            options.length = *length;
            haveLength = true;
        } else if (name == "--owner" && !haveOwner) {
            const auto owner = parseNumber<std::uint32_t>(value);
            if (!owner) return std::nullopt;
            options.owner = *owner;
            haveOwner = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

enum class ReadResult { Complete, Short, Long, Failed };

// The length announced up front tells a complete hand-over from one that
// broke off (Lintara killed mid-way): a cut text is never served.
ReadResult readExactly(int descriptor, std::string &text)
{
    std::size_t have = 0;
    while (have < text.size()) {
        const ssize_t got = read(descriptor, text.data() + have, text.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ReadResult::Failed;
        if (got == 0) return ReadResult::Short;
        have += static_cast<std::size_t>(got);
    }
    for (;;) {
        char extra = 0;
        const ssize_t got = read(descriptor, &extra, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ReadResult::Failed;
        return got == 0 ? ReadResult::Complete : ReadResult::Long;
    }
}

int fail(const char *message, int status = kFailed)
{
    std::fprintf(stderr, "lintara-clipboard-keeper: %s\n", message);
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) return fail(kUsage, kBadUsage);
    // A broken connection to the X server ends the serving loop with an
    // error, not this process with a signal.
    std::signal(SIGPIPE, SIG_IGN);

    std::string text;
    try {
        text.resize(options->length);
    } catch (const std::bad_alloc &) {
        return fail("記憶體不足");
    } catch (const std::length_error &) {
        return fail("記憶體不足");
    }
    switch (readExactly(STDIN_FILENO, text)) {
    case ReadResult::Complete:
        break;
    case ReadResult::Short:
        return fail("文字比說好的長度短，交接沒有完成");
    case ReadResult::Long:
        return fail("文字比說好的長度長");
    case ReadResult::Failed:
        return fail("讀不到要保留的文字");
    }
    // Done with the hand-over: nothing keeps the pipe open any longer.
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        if (nothing != STDIN_FILENO) close(nothing);
    }

    using lintara::keeper::ServeOutcome;
    try {
        switch (lintara::keeper::serveClipboard(std::move(text), options->owner)) {
        case ServeOutcome::TakenOver:
        case ServeOutcome::NewerClipboard:
            return 0;
        case ServeOutcome::NotOwner:
            return fail("X 伺服器沒有把剪貼簿交給我");
        case ServeOutcome::ServerGone:
            return fail("與 X 伺服器的連線斷了");
        case ServeOutcome::ConnectionFailed:
            return fail("無法連上 X 伺服器");
        }
    } catch (const std::bad_alloc &) {
        return fail("記憶體不足");
    }
    return kFailed;
}
