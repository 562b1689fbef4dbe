#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The lines of a text with CR LF between them: a final CR LF is followed by
// an empty last line, and an empty text is one empty line.
inline std::vector<std::string_view> crlfLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The opposite of crlf(), for failure messages.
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
