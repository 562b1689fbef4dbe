/*
 * Runs writeAndClose against an in-memory stream and checks its result and the errno it leaves. A
 * Sink holds the errors to raise and the bytes received, and openSink hooks it to a FILE through
 * fopencookie, so a full disk needs no real disk. Each table row sets one mix of write and close
 * errors.
 */
#include "cli/standard_streams.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

namespace lintara::cli {
namespace {

// A stream whose writes and close fail as told, keeping what it was given.
struct Sink {
    std::string written;
    int writeError = 0;
    int closeError = 0;
};

std::FILE *openSink(Sink &sink)
{
    cookie_io_functions_t functions{};
    functions.write = [](void *cookie, const char *bytes, std::size_t size) -> ssize_t {
        auto *sink = static_cast<Sink *>(cookie);
        if (sink->writeError != 0) {
            errno = sink->writeError;
            return -1;
        }
        sink->written.append(bytes, size);
        return static_cast<ssize_t>(size);
    };
    functions.close = [](void *cookie) {
        auto *sink = static_cast<Sink *>(cookie);
        if (sink->closeError == 0) return 0;
        errno = sink->closeError;
        return -1;
    };
    // The stream keeps only a pointer to the sink, so the sink must outlive it.
    return fopencookie(&sink, "w", functions);
}

TEST(WriteAndClose, EveryFailureIsReportedWithItsCause)
{
    const struct {
        const char *what;
        int writeError, closeError;
        bool succeeds;
        int error;
    } cases[] = {
        {"all written", 0, 0, true, 0},
        {"a full disk", ENOSPC, 0, false, ENOSPC},
        {"a failing close after a good write", 0, EIO, false, EIO},
        {"the write's error when both fail", ENOSPC, EIO, false, ENOSPC},
    };
    for (const auto &c : cases) {
        Sink sink;
        sink.writeError = c.writeError;
        sink.closeError = c.closeError;
        std::FILE *stream = openSink(sink);
        ASSERT_NE(stream, nullptr);
        // Cleared so that an errno left by an earlier row cannot pass for this row's cause.
        errno = 0;
        EXPECT_EQ(writeAndClose(stream, "整理好的信\n"), c.succeeds) << c.what;
        if (c.succeeds) {
            EXPECT_EQ(sink.written, "整理好的信\n") << c.what;
        } else {
            EXPECT_EQ(errno, c.error) << c.what;
        }
    }
}

} // namespace
} // namespace lintara::cli
