#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lintara::keeper {

// The text in ISO 8859-1, the encoding of the X STRING type; nothing when a
// character lies beyond U+00FF (or the UTF-8 is broken), since a STRING
// that silently lost characters would paste a different text.
std::optional<std::string> latin1FromUtf8(std::string_view utf8);

} // namespace lintara::keeper
