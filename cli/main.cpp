// lintara-clean: the automatic run of Lintara as a pipe filter.

#include "filter.h"
#include "options.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

// Faults in a large buffer with one call instead of a page fault per 4 KiB
// page, which costs more than the whole cleaning on some virtual machines.
// Only a hint: kernels before 5.14 refuse it and nothing changes.
void prefault(std::string &buffer)
{
#if defined(__linux__)
    constexpr int kPopulateWrite = 23; // MADV_POPULATE_WRITE, missing from older headers
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t firstPage = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (start + buffer.capacity()) & ~(pageSize - 1);
    if (end > firstPage) madvise(reinterpret_cast<void *>(firstPage), end - firstPage, kPopulateWrite);
#else
    (void)buffer;
#endif
}

bool readAll(std::FILE *stream, std::string &into)
{
    // A file redirected to standard input tells its size. Reserve room for
    // the CRs the line breaks gain too, so the letter stays in one buffer.
    struct stat status {};
    if (fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        into.reserve(size + size / 16 + 64);
        if (size >= (std::size_t(1) << 20)) prefault(into);
    }
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
        into.append(buffer, got);
        if (got < sizeof buffer) return !std::ferror(stream);
    }
}

bool writeAll(std::FILE *stream, const std::string &bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

int fail(const std::string &message, int status)
{
    std::fprintf(stderr, "lintara-clean: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace lintara::cli;
    // The options, the encoding's name included, are checked before any input
    // is read: a wrong name is reported at once, not after the whole letter.
    const auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto *error = std::get_if<std::string>(&parsed))
        return fail(*error + "\n請用 lintara-clean --help 查看用法", kBadUsage);
    const Options &options = std::get<Options>(parsed);
    if (options.help) return writeAll(stdout, helpText()) ? 0 : kBadInput;
    if (options.version) return writeAll(stdout, versionText()) ? 0 : kBadInput;

    std::string input;
    if (!readAll(stdin, input))
        return fail(std::string("讀取標準輸入失敗: ") + std::strerror(errno), kBadInput);

    auto result = filterLetter(std::move(input), options);
    if (const auto *error = std::get_if<FilterError>(&result)) return fail(error->message, kBadInput);
    const Filtered &filtered = std::get<Filtered>(result);
    if (!filtered.report.empty()) std::fputs(filtered.report.c_str(), stderr);
    if (!writeAll(stdout, filtered.output))
        return fail(std::string("寫入標準輸出失敗: ") + std::strerror(errno), kBadInput);
    return 0;
}
