#pragma once

#include <string>
#include <string_view>

namespace lintara::testtext {

// Texts in the tests are written with "|" for each CR LF, so that a table
// row shows its lines: crlf("a|b|") is a, CR LF, b, CR LF.
inline std::string crlf(std::string_view lines)
{
    std::string text;
    for (const char c : lines) {
        if (c == '|')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

// The opposite, for failure messages.
inline std::string bars(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            shown += '|';
            ++i;
        } else if (text[i] == '\r') {
            shown += "\\r";
        } else if (text[i] == '\n') {
            shown += "\\n";
        } else {
            shown += text[i];
        }
    }
    return "\"" + shown + "\"";
}

} // namespace lintara::testtext
