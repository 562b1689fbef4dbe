#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace lintara::cli {

// Reads the whole stream into `into`; false on a read error (errno says which).
bool readAll(std::FILE *stream, std::string &into);

// Writes `bytes` to `stream` and closes it. False when any of it failed
// (errno says why): a full disk, a closed descriptor, or an error that only
// the close reports, as a network file system may. Closing is part of it
// because stdio keeps what it has not yet handed on.
bool writeAndClose(std::FILE *stream, std::string_view bytes);

} // namespace lintara::cli
