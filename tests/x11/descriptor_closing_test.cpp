/*
 * Checks three ways of closing a process's descriptors from a given number upwards against one
 * shared test body. The parent prepares one descriptor to keep and two to lose, then forks; the
 * child does the closing, probes what is left and packs its findings into the bits of its exit
 * code, which the parent takes apart after waiting.
 */
#include "ui/descriptor_closing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lintara::ui {
namespace {

bool isOpen(int descriptor) { return fcntl(descriptor, F_GETFD) != -1; }

struct ClosingWay {
    const char *name;
    std::function<void(int first)> closeFrom;
};

// Each way runs in a child of its own, as it does after fork(): the test
// program's own descriptors stay open. The child reports by its exit code.
class DescriptorClosingTest : public testing::TestWithParam<ClosingWay> {};

TEST_P(DescriptorClosingTest, ClosesFromFirstUpAndKeepsTheOnesBelow)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int kept = pipeEnds[0];
    const int closedLow = pipeEnds[1];
    // Closing starts at kept + 1, so the end to keep must have the lower number. With ends 3 and
    // 4, closing from 4 spares 0 to 3.
    ASSERT_LT(kept, closedLow);
    // A high number, and one without close-on-exec: both must go.
    const int closedHigh = fcntl(closedLow, F_DUPFD, 300);
    // F_DUPFD gives the lowest free number from 300 up, and fails if the process's descriptor
    // limit is not above 300.
    ASSERT_GE(closedHigh, 300);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GetParam().closeFrom(kept + 1);
        // One bit for each kind of failure, so several can be reported together: 12 means that
        // both the low and the high descriptor stayed open.
        int failures = 0;
        if (!isOpen(STDIN_FILENO) || !isOpen(STDOUT_FILENO) || !isOpen(STDERR_FILENO)) failures |= 1;
        if (!isOpen(kept)) failures |= 2;
        if (isOpen(closedLow)) failures |= 4;
        if (isOpen(closedHigh)) failures |= 8;
        // Leaves without running exit handlers or flushing stdio buffers inherited from the
        // parent, and keeps the child from going on with the remaining tests.
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Closed before the assertions below, which may return early.
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    close(closedHigh);
    ASSERT_TRUE(WIFEXITED(status));
    const int failures = WEXITSTATUS(status);
    // 64 lies outside the four bits, whose sum is at most 15, so it cannot be mistaken for a
    // finding. It means the probes never ran.
    ASSERT_NE(failures, 64) << "/proc/self/fd could not be read";
    EXPECT_EQ(failures & 1, 0) << "standard descriptors closed";
    EXPECT_EQ(failures & 2, 0) << "a descriptor below the first closed";
    EXPECT_EQ(failures & 4, 0) << "descriptor " << closedLow << " left open";
    EXPECT_EQ(failures & 8, 0) << "descriptor " << closedHigh << " left open";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DescriptorClosingTest,
    testing::Values(ClosingWay{"Whichever",
                               [](int first) { closeDescriptorsFrom(first, descriptorLimit()); }},
                    ClosingWay{"ListedInProc",
                               [](int first) {
                                   if (!closeListedDescriptorsFrom(first)) _exit(64);
                               }},
                    ClosingWay{"EveryNumberBelowTheLimit",
                               [](int first) { closeEveryDescriptorBelow(first, descriptorLimit()); }}),
    [](const testing::TestParamInfo<ClosingWay> &info) { return std::string(info.param.name); });

} // namespace
} // namespace lintara::ui
