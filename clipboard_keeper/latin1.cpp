/*
 * Decodes UTF-8 one character at a time into single bytes, giving up at the first that needs more
 * than a byte.
 */
#include "clipboard_keeper/latin1.h"

#include "cleaning/utf8.h"

namespace lintara::keeper {

std::optional<std::string> latin1FromUtf8(std::string_view utf8)
{
    if (utf8::firstInvalidByte(utf8)) return std::nullopt;
    std::string latin1;
    latin1.reserve(utf8.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(bytes + at, utf8.size() - at, code);
        if (code > 0xFF) return std::nullopt;
        // U+00E9, the bytes C3 A9, becomes the one byte E9.
        latin1.push_back(static_cast<char>(code));
        at += length;
    }
    return latin1;
}

} // namespace lintara::keeper
