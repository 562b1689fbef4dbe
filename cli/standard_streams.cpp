#include "cli/standard_streams.h"

#include <cerrno>
#include <cstdint>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lintara::cli {
namespace {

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

} // namespace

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

bool writeAndClose(std::FILE *stream, std::string_view bytes)
{
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(stream) == 0;
    if (!written) errno = writeError;
    return written && closed;
}

} // namespace lintara::cli
