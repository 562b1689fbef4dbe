#include "tests/smart/quoted_letters.h"

#include "tests/smart/letter_prose.h"

namespace lintara::smart {
namespace {

// One line of a letter on its way: the quote prefix mail programs put before
// it, its text, and the typed line it belongs to.
struct Line {
    std::u32string prefix;
    std::u32string body;
    int origin = 0;
};

// How one mail program quotes.
struct Quoting {
    WrapStyle style;
    int column;
    // A quote-aware wrapper repeats the whole prefix on a continuation line;
    // the others wrap the quoted text as plain text and mark the continuation
    // as their own quote only ("> ").
    bool quoteAware;
    // An already quoted line gets ">" (making ">> ") rather than "> ".
    bool compactMarker;
    // A quoted empty line is ">" rather than "> ".
    bool trimBlankLines;
};

std::vector<Line> quote(const std::vector<Line> &letter, const Quoting &how)
{
    std::vector<Line> quoted;
    for (const Line &line : letter) {
        const bool alreadyQuoted = !line.prefix.empty();
        const std::u32string mark = alreadyQuoted && how.compactMarker ? U">" : U"> ";
        std::u32string prefix = mark + line.prefix;
        if (line.body.empty()) {
            if (how.trimBlankLines)
                while (!prefix.empty() && prefix.back() == U' ')
                    prefix.pop_back();
            quoted.push_back({prefix, {}, line.origin});
            continue;
        }
        if (columns(prefix) + columns(line.body) <= how.column) {
            quoted.push_back({prefix, line.body, line.origin});
            continue;
        }
        if (how.quoteAware) {
            const int room = how.column - columns(prefix);
            for (std::u32string &piece : wrapText(line.body, room, room, how.style))
                quoted.push_back({prefix, std::move(piece), line.origin});
            continue;
        }
        // The old prefix is text to this wrapper; it never breaks inside it.
        const std::u32string whole = line.prefix + line.body;
        auto pieces =
            wrapText(whole, how.column - columns(mark), how.column - 2, how.style, line.prefix.size());
        quoted.push_back({prefix, pieces.front().substr(line.prefix.size()), line.origin});
        for (std::size_t i = 1; i < pieces.size(); ++i)
            quoted.push_back({U"> ", std::move(pieces[i]), line.origin});
    }
    return quoted;
}

// A flowed letter is held as its logical lines: quoting unwraps the soft
// breaks and wraps again, so only the last program's column shows.
struct LogicalLine {
    int depth;
    std::u32string text;
    int origin;
};

std::vector<Line> renderFlowed(const std::vector<LogicalLine> &letter, int column)
{
    std::vector<Line> lines;
    for (const LogicalLine &line : letter) {
        std::u32string prefix(static_cast<std::size_t>(line.depth), U'>');
        if (line.text.empty()) {
            lines.push_back({prefix, {}, line.origin});
            continue;
        }
        if (line.depth > 0) prefix += U' ';
        const int room = column - columns(prefix);
        for (std::u32string &piece : wrapText(line.text, room, room, WrapStyle::Flowed))
            lines.push_back({prefix, std::move(piece), line.origin});
    }
    return lines;
}

} // namespace

std::string GeneratedLetter::text() const
{
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += "\r\n";
        joined += lines[i];
    }
    return joined;
}

GeneratedLetter QuotedLetters::next(WrapStyle style)
{
    GeneratedLetter letter;
    letter.style = style;
    letter.quoteSteps = random_.between(1, 3);
    const bool flowed = style == WrapStyle::Flowed;

    // The typed lines of one author, numbered as originals.
    const auto typed = [&](const std::vector<std::string> &texts, int author) {
        std::vector<std::pair<std::u32string, int>> numbered;
        for (const std::string &text : texts) {
            numbered.emplace_back(toCodes(text), static_cast<int>(letter.originals.size()));
            letter.originals.push_back(text);
            letter.originalDepth.push_back(letter.quoteSteps - author);
        }
        return numbered;
    };

    std::vector<Line> hard;
    std::vector<LogicalLine> logical;
    const auto add = [&](std::vector<Line> &into, std::vector<LogicalLine> &logicalInto,
                         const std::vector<std::pair<std::u32string, int>> &lines) {
        for (const auto &[text, origin] : lines) {
            into.push_back({{}, text, origin});
            logicalInto.push_back({0, text, origin});
        }
    };
    add(hard, logical, typed(writeLetter(random_, flowed), 0));

    for (int step = 1; step <= letter.quoteSteps; ++step) {
        const Quoting how{style, random_.between(56, 80), random_.percent(50), random_.percent(50),
                          random_.percent(60)};
        letter.wrapColumns.push_back(how.column);
        std::vector<Line> quoted = flowed ? std::vector<Line>{} : quote(hard, how);
        std::vector<LogicalLine> deeper;
        for (LogicalLine line : logical) {
            ++line.depth;
            deeper.push_back(std::move(line));
        }
        if (step == letter.quoteSteps) {
            // The last step is the reply being written with Lintara's help:
            // nothing of its own yet.
            hard = std::move(quoted);
            logical = std::move(deeper);
            break;
        }
        // Author `step` answers above, below or in between the quoted letter.
        std::vector<Line> reply;
        std::vector<LogicalLine> logicalReply;
        const auto header = typed(writeQuoteHeader(random_), step);
        const auto blankLine = [&] {
            const auto line = typed({""}, step);
            add(reply, logicalReply, line);
        };
        const int placement = random_.below(100);
        if (placement < 60) {
            add(reply, logicalReply, typed(writeLetter(random_, flowed), step));
            blankLine();
            add(reply, logicalReply, header);
            reply.insert(reply.end(), quoted.begin(), quoted.end());
            logicalReply.insert(logicalReply.end(), deeper.begin(), deeper.end());
        } else if (placement < 80) {
            add(reply, logicalReply, header);
            reply.insert(reply.end(), quoted.begin(), quoted.end());
            logicalReply.insert(logicalReply.end(), deeper.begin(), deeper.end());
            blankLine();
            add(reply, logicalReply, typed(writeLetter(random_, flowed), step));
        } else {
            // Answers go after a quoted paragraph, before the quoted empty line
            // that ends it.
            add(reply, logicalReply, header);
            const auto answerAt = [&](bool blankBefore) {
                if (blankBefore) blankLine();
                add(reply, logicalReply, typed(writeInlineAnswer(random_), step));
                blankLine();
            };
            if (flowed) {
                for (const LogicalLine &line : deeper) {
                    if (line.text.empty() && random_.percent(50)) answerAt(random_.percent(50));
                    logicalReply.push_back(line);
                }
            } else {
                for (const Line &line : quoted) {
                    if (line.body.empty() && random_.percent(50)) answerAt(random_.percent(50));
                    reply.push_back(line);
                }
            }
            answerAt(true);
        }
        hard = std::move(reply);
        logical = std::move(logicalReply);
    }

    const std::vector<Line> final = flowed ? renderFlowed(logical, letter.wrapColumns.back()) : hard;
    for (const Line &line : final) {
        letter.lines.push_back(toUtf8(line.prefix + line.body));
        letter.bodies.push_back(toUtf8(line.body));
        letter.origin.push_back(line.origin);
    }
    return letter;
}

} // namespace lintara::smart
