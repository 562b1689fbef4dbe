#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lintara {

// The lines of a letter as the commands see them: the text split at every
// CR LF pair. A final CR LF leaves an empty last line that is not counted, so
// count() is the number of lines less one when the last line is empty. That
// uncounted line has index count(); it reads as empty and can be written.
// Indexes outside the text read as empty and writes there do nothing.
//
// A lone CR or LF is an ordinary character of its line here. The program
// never holds one, though: pasting and the filter turn every lone CR and LF
// into a line break first. The passes rely on that, since stripping or
// joining could otherwise bring a lone CR and a lone LF together into a new
// line break in mid-pass.
class LineList {
public:
    virtual ~LineList() = default;

    virtual std::int64_t count() const = 0;
    virtual std::string line(std::int64_t index) const = 0;
    // `replacement` holds no line break; the break after the line stays.
    virtual void replaceLine(std::int64_t index, std::string_view replacement) = 0;
    // Removes the line and the break after it; the last line loses only its
    // own characters, so the text then ends with the break before it.
    virtual void deleteLine(std::int64_t index) = 0;
    // Adds `addition` as a new line at index count(), CR LF pairs inside it
    // becoming line breaks.
    virtual void append(std::string_view addition) = 0;
    virtual std::string text() const = 0;
    virtual void clear() = 0;
};

} // namespace lintara
