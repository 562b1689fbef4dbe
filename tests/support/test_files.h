#pragma once

#include <optional>
#include <string>

namespace lintara::testtext {

// The whole file, byte for byte; empty when it cannot be read.
std::string fileContents(const std::string &path);

// The demonstration letter as it is on disk (UTF-8, CR LF).
std::string demoLetterFile();

// The demonstration letter cleaned, from its golden file (UTF-8, LF).
std::string cleanedDemoLetterFile();

// The text in Big5 bytes, converted by the C library's iconv, apart from
// the program's own codec, so that a fault there cannot hide in a test's
// measure; nothing when a character has no Big5 form.
std::optional<std::string> big5Bytes(const std::string &utf8);

} // namespace lintara::testtext
