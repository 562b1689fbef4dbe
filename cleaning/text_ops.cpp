#include "cleaning/text_ops.h"

namespace lintara::text {

std::string_view trimControls(std::string_view text)
{
    // In UTF-8 the characters up to U+0020 are exactly the bytes up to 0x20.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace lintara::text
