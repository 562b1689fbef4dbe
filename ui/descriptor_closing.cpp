#include "ui/descriptor_closing.h"

#include <climits>
#include <cstddef>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lintara::ui {
namespace {

// The kernel's own bound on descriptor numbers (fs.nr_open) unless raised:
// no RLIMIT_NOFILE can be above it.
constexpr int kDefaultDescriptorCeiling = 1 << 20;

// A descriptor's number from its name in /proc/self/fd; -1 for "." and "..".
int descriptorNamed(const char *name)
{
    if (*name == '\0') return -1;
    int number = 0;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9' || number > (INT_MAX - 9) / 10) return -1;
        number = number * 10 + (*name - '0');
    }
    return number;
}

} // namespace

bool closeListedDescriptorsFrom(int first)
{
    const int directory = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    // getdents64 straight from the kernel, into a buffer on the stack:
    // opendir() would allocate.
    alignas(8) char entries[4096];
    bool readable = true;
    bool closedAny = true;
    // Closing descriptors while the directory is read may hide others from
    // the reading: it is read again from the start until a pass closes none.
    while (readable && closedAny) {
        closedAny = false;
        if (lseek(directory, 0, SEEK_SET) < 0) readable = false;
        while (readable) {
            const long length = syscall(SYS_getdents64, directory, entries, sizeof entries);
            if (length < 0) readable = false;
            if (length <= 0) break;
            for (long at = 0; at < length;) {
                // The kernel's struct linux_dirent64: ino, off, reclen, type, name.
                const char *entry = entries + at;
                unsigned short recordLength = 0;
                std::memcpy(&recordLength, entry + offsetof(dirent64, d_reclen), sizeof recordLength);
                const int descriptor = descriptorNamed(entry + offsetof(dirent64, d_name));
                if (descriptor >= first && descriptor != directory) {
                    close(descriptor);
                    closedAny = true;
                }
                at += recordLength;
            }
        }
    }
    close(directory);
    return readable;
}

void closeEveryDescriptorBelow(int first, int limit)
{
    for (int descriptor = first; descriptor < limit; ++descriptor)
        close(descriptor);
}

void closeDescriptorsFrom(int first, int limit)
{
    if (close_range(static_cast<unsigned>(first), ~0U, 0) == 0) return;
    if (closeListedDescriptorsFrom(first)) return;
    closeEveryDescriptorBelow(first, limit);
}

int descriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > INT_MAX)
        return kDefaultDescriptorCeiling;
    return static_cast<int>(limit.rlim_cur);
}

} // namespace lintara::ui
