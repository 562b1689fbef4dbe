#pragma once

namespace lintara::ui {

// Closes every descriptor from `first` up, in a child between fork() and
// exec(): a program with threads may make only async-signal-safe calls
// there, so nothing here allocates or takes a lock. close_range() first;
// where the kernel has none (before Linux 5.9) or refuses it, the open ones
// listed in /proc/self/fd; where /proc is not mounted, every number below
// `limit` (the RLIMIT_NOFILE soft limit, read before the fork).
void closeDescriptorsFrom(int first, int limit);

// The two ways after close_range(), on their own.
// False when /proc/self/fd could not be read whole (the other way is
// needed then).
bool closeListedDescriptorsFrom(int first);
void closeEveryDescriptorBelow(int first, int limit);

// The soft limit on descriptors, for closeDescriptorsFrom(); read before
// the fork, getrlimit() not being async-signal-safe.
int descriptorLimit();

} // namespace lintara::ui
