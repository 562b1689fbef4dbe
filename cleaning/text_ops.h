#pragma once

#include <string_view>

namespace lintara::text {

// Removes every character at or below U+0020 (space, tab, CR, LF, the other
// control characters, NUL) from both ends, as the marker field's text is
// trimmed. A full-width space stays.
std::string_view trimControls(std::string_view text);

} // namespace lintara::text
