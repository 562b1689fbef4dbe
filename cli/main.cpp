// lintara-clean: the automatic run of Lintara as a pipe filter.

#include "cli/filter.h"
#include "cli/locale_text.h"
#include "cli/options.h"
#include "cli/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace lintara::cli;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Says what went wrong on standard error, in the locale's character set.
int fail(const LocaleText &locale, const std::string &message, int status)
{
    const std::string line = locale.fromUtf8("lintara-clean: " + message + "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return status;
}

// The system's words for an error number, which come in the locale's character set.
std::string systemError(const LocaleText &locale, int number)
{
    return locale.toUtf8(std::strerror(number)).value_or("errno " + std::to_string(number));
}

int writingFailed(const LocaleText &locale)
{
    return fail(locale, "寫入標準輸出失敗: " + systemError(locale, errno), kFailed);
}

int run(int argc, char **argv, const LocaleText &locale)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        auto argument = locale.toUtf8(argv[i]);
        if (!argument)
            return fail(locale,
                        "第 " + std::to_string(i) + " 個參數不是有效的 " + locale.codeset() +
                            " 文字\n請用 lintara-clean --help 查看用法",
                        kBadUsage);
        arguments.push_back(std::move(*argument));
    }
    // The options, the encoding's name included, are checked before any input
    // is read: a wrong name is reported at once, not after the whole letter.
    const auto parsed = parseOptions(arguments);
    if (const auto *error = std::get_if<std::string>(&parsed))
        return fail(locale, *error + "\n請用 lintara-clean --help 查看用法", kBadUsage);
    const Options &options = std::get<Options>(parsed);
    if (options.help || options.version) {
        if (!writeAndClose(stdout, locale.fromUtf8(options.help ? helpText() : versionText())))
            return writingFailed(locale);
        return 0;
    }

    std::string input;
    if (!readAll(stdin, input))
        return fail(locale, "讀取標準輸入失敗: " + systemError(locale, errno), kFailed);

    auto result = filterLetter(std::move(input), options);
    if (const auto *error = std::get_if<FilterError>(&result)) return fail(locale, error->message, kFailed);
    const Filtered &filtered = std::get<Filtered>(result);
    int status = 0;
    if (!filtered.report.empty()) {
        const std::string report = locale.fromUtf8(filtered.report);
        // A report that cannot be written leaves nowhere to say so; the status still tells.
        if (std::fwrite(report.data(), 1, report.size(), stderr) != report.size() || std::fflush(stderr) != 0)
            status = kFailed;
    }
    if (!writeAndClose(stdout, filtered.output)) return writingFailed(locale);
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    const LocaleText locale = LocaleText::ofEnvironment();
    try {
        return run(argc, argv, locale);
    } catch (const std::bad_alloc &) {
        // The letter's buffers are freed by now, so the message has room.
        return fail(locale, "記憶體不足，整理不了這封信", kFailed);
    } catch (const std::exception &error) {
        return fail(locale, std::string("整理不了這封信: ") + error.what(), kFailed);
    }
}
