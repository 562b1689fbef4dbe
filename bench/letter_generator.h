#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lintara::bench {

// A large quoted letter of about `bytes` UTF-8 bytes, shaped like the ones
// Lintara is for: Traditional Chinese prose in paragraphs, wrapped by one
// mail program, quoted twice ("> > ") and wrapped again narrower, so that
// many lines end in a short tail standing alone on the next line. Blank
// quoted lines ("> >") separate the paragraphs. The same seed gives the
// same letter.
std::string quotedLetter(std::size_t bytes, std::string_view lineBreak, std::uint32_t seed = 1);

// The letters that made the joining loop quadratic, of about `bytes` bytes.
// A long quoted line, bare quote markers (">" alone, blank once stripped)
// and a short line: each joining pass moves the short line up by one.
std::string bareQuoteRun(std::size_t bytes, std::string_view lineBreak);
// A long quoted line, then quoted lines of one character: each pass joins
// every other one, and the halves again, until the lines are long.
std::string shortLineRun(std::size_t bytes, std::string_view lineBreak);

} // namespace lintara::bench
