#pragma once

#include "tests/smart/line_wrapping.h"

#include <string>
#include <vector>

// What a mail program does to the letter it answers: it puts its quote
// marker before every line and re-wraps the lines that grew too wide.
namespace lintara::smart {

// One line of a letter on its way: the quote prefix mail programs put before
// it, its text, and the typed line it belongs to.
struct QuotedLine {
    std::u32string prefix;
    std::u32string body;
    int origin = 0;
};

// What a mail program writes before the continuation lines of a quoted line
// it re-wraps.
enum class ContinuationPrefix {
    // The whole quote prefix again: it knows which part is the quote.
    Whole,
    // Its own "> " only: it wrapped the quoted text, old prefix and all, as
    // plain text and quoted the pieces.
    NewMarkOnly,
    // The prefix the line had before this quoting: one marker fewer.
    OneMarkerFewer,
    // None at all: the continuation reads like an unquoted line.
    None,
};

struct Quoting {
    WrapStyle style = WrapStyle::CharacterCut;
    // The column it re-wraps at; 0 when it never re-wraps.
    int column = 0;
    ContinuationPrefix continuation = ContinuationPrefix::Whole;
    // An already quoted line gets ">" (making ">> ") rather than "> ".
    bool compactMarker = false;
    // A quoted empty line is ">" rather than "> ".
    bool trimBlankLines = false;
    // A continuation starts with the leading ASCII indentation of the line
    // it continues (not with NewMarkOnly, which sees the old prefix first).
    bool copyIndentation = false;
};

std::vector<QuotedLine> quote(const std::vector<QuotedLine> &letter, const Quoting &how);

} // namespace lintara::smart
