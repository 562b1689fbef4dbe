#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lintara {

inline constexpr std::string_view kLineBreak = "\r\n";

// The count of lines of a CR LF text (see LineList::count).
std::int64_t countLines(std::string_view text);

// Byte offset of the CR LF that ends the line starting at `from`, or npos.
std::size_t findLineBreak(std::string_view text, std::size_t from);

// Turns every CR LF, lone CR and lone LF into CR LF, as pasting into the text
// area does.
std::string toCrLf(std::string_view text);

// The same, in place: a large letter then needs no second buffer when the
// string has room for the added CRs (reserve size + size / 16 for ordinary
// mail).
void makeLineBreaksCrLf(std::string &text);

// Makes a line break of every character that shows as one in the window's
// text area, besides CR and LF: the line separator U+2028, the paragraph
// separator U+2029 and the noncharacters U+FDD0 and U+FDD1 (the text area's
// marks of where a frame begins and ends). Each becomes a CR LF of its own,
// so a CR or LF right before or after it is a further line break. Works in
// place: the text only gets shorter.
void makeSeparatorsCrLf(std::string &text);

// The length in bytes of the line break that starts at `at`: 2 for CR LF,
// 1 for a lone CR or LF, 3 for a separator that shows as a line break
// (U+2028, U+2029, U+FDD0, U+FDD1, as above); 0 where none starts.
std::size_t lineBreakLengthAt(std::string_view text, std::size_t at);

// Turns every CR LF into a single LF (for the clipboard or a pipe on Linux);
// lone CRs stay as they are.
std::string crLfToLf(std::string text);

} // namespace lintara
