/*
 * Quotes a letter line by line: each line gets a new mark before its old prefix, and a line that
 * then exceeds the column is wrapped again. The pieces keep the origin of the line they came from,
 * so a typed line can be followed through several quotings. What stands before the continuation
 * pieces depends on the ContinuationPrefix.
 */
#include "tests/smart/mail_quoting.h"

namespace lintara::smart {
namespace {

std::u32string leadingIndentation(std::u32string_view body)
{
    std::size_t end = 0;
    while (end < body.size() && (body[end] == U' ' || body[end] == U'\t'))
        ++end;
    return std::u32string(body.substr(0, end));
}

} // namespace

std::vector<QuotedLine> quote(const std::vector<QuotedLine> &letter, const Quoting &how)
{
    std::vector<QuotedLine> quoted;
    for (const QuotedLine &line : letter) {
        const bool alreadyQuoted = !line.prefix.empty();
        // A line with the prefix "> " becomes ">> " with the compact marker and "> > " without it.
        const std::u32string mark = alreadyQuoted && how.compactMarker ? U">" : U"> ";
        std::u32string prefix = mark + line.prefix;
        if (line.body.empty()) {
            // Only spaces at the end go: "> > " becomes "> >".
            if (how.trimBlankLines)
                while (!prefix.empty() && prefix.back() == U' ')
                    prefix.pop_back();
            quoted.push_back({prefix, {}, line.origin});
            continue;
        }
        if (how.column == 0 || columns(prefix) + columns(line.body) <= how.column) {
            quoted.push_back({prefix, line.body, line.origin});
            continue;
        }
        if (how.continuation == ContinuationPrefix::NewMarkOnly) {
            // The old prefix is text to this wrapper; it never breaks inside it.
            const std::u32string whole = line.prefix + line.body;
            // The old prefix is part of the text here, so only the new mark is taken off the first
            // room. Continuations get "> " even when the mark was ">", hence the 2: at column 60 a
            // compact mark leaves 59, then 58.
            auto pieces =
                wrapText(whole, how.column - columns(mark), how.column - 2, how.style, line.prefix.size());
            // Keeping the old prefix whole guarantees that it lies entirely in the first piece,
            // where it is cut off again because prefix already contains it.
            quoted.push_back({prefix, pieces.front().substr(line.prefix.size()), line.origin});
            for (std::size_t i = 1; i < pieces.size(); ++i)
                quoted.push_back({U"> ", std::move(pieces[i]), line.origin});
            continue;
        }
        // Stays empty for ContinuationPrefix::None.
        std::u32string continuationPrefix;
        if (how.continuation == ContinuationPrefix::Whole) continuationPrefix = prefix;
        if (how.continuation == ContinuationPrefix::OneMarkerFewer) continuationPrefix = line.prefix;
        const std::u32string indentation = how.copyIndentation ? leadingIndentation(line.body) : U"";
        // The indentation is put before each later piece below, so its columns are taken off their
        // room in advance.
        auto pieces = wrapText(line.body, how.column - columns(prefix),
                               how.column - columns(continuationPrefix) - columns(indentation), how.style);
        quoted.push_back({prefix, std::move(pieces.front()), line.origin});
        for (std::size_t i = 1; i < pieces.size(); ++i)
            quoted.push_back({continuationPrefix, indentation + pieces[i], line.origin});
    }
    return quoted;
}

} // namespace lintara::smart
