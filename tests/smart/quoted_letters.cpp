/*
 * Builds a letter that has been through one to three quotings, along with a record of what each
 * author typed. next writes the first letter, then in each step quotes what exists and, except in
 * the last step, adds another author's header and answer around it. Every typed line is numbered
 * by its place in originals, and that number travels with its pieces as origin. Hard-wrapped
 * styles are quoted and wrapped in each step, while a flowed letter only gains depth and is
 * wrapped once, at the end, by renderFlowed.
 */
#include "tests/smart/quoted_letters.h"

#include "tests/smart/letter_prose.h"
#include "tests/smart/mail_quoting.h"

namespace lintara::smart {
namespace {

// A flowed letter is held as its logical lines: quoting unwraps the soft
// breaks and wraps again, so only the last program's column shows.
struct LogicalLine {
    int depth;
    std::u32string text;
    int origin;
};

std::vector<QuotedLine> renderFlowed(const std::vector<LogicalLine> &letter, int column)
{
    std::vector<QuotedLine> lines;
    for (const LogicalLine &line : letter) {
        std::u32string prefix(static_cast<std::size_t>(line.depth), U'>');
        if (line.text.empty()) {
            // An empty line is its ">" marks alone, without the space that follows them before
            // text.
            lines.push_back({prefix, {}, line.origin});
            continue;
        }
        if (line.depth > 0) prefix += U' ';
        // The prefix is the same on every piece, so one room serves for all: at depth 2 and column
        // 60, ">> " leaves 57.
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
        // The break goes between lines only, so the text does not end in CR LF.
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
            // The index is taken before the push_back below, so it is the place this text is about
            // to get.
            numbered.emplace_back(toCodes(text), static_cast<int>(letter.originals.size()));
            letter.originals.push_back(text);
            // Author 0 is quoted in every step and each later author once less: with three steps
            // the depths are 3, 2 and 1.
            letter.originalDepth.push_back(letter.quoteSteps - author);
        }
        return numbered;
    };

    // Two forms of the same letter: hard with prefixes and wrapped lines, logical with depths and
    // unwrapped lines. Only the form that suits the style is complete and read at the end.
    std::vector<QuotedLine> hard;
    std::vector<LogicalLine> logical;
    const auto add = [&](std::vector<QuotedLine> &into, std::vector<LogicalLine> &logicalInto,
                         const std::vector<std::pair<std::u32string, int>> &lines) {
        // New lines go in without a prefix and at depth 0; the next step quotes them with the
        // rest.
        for (const auto &[text, origin] : lines) {
            into.push_back({{}, text, origin});
            logicalInto.push_back({0, text, origin});
        }
    };
    add(hard, logical, typed(writeLetter(random_, flowed), 0));

    for (int step = 1; step <= letter.quoteSteps; ++step) {
        // Drawn in this order: the letters of a seed stay the same.
        Quoting how{.style = style};
        // These values are drawn for flowed letters too, though only the last column shapes their
        // lines.
        how.column = random_.between(56, 80);
        how.continuation = random_.percent(50) ? ContinuationPrefix::Whole : ContinuationPrefix::NewMarkOnly;
        how.compactMarker = random_.percent(50);
        how.trimBlankLines = random_.percent(60);
        letter.wrapColumns.push_back(how.column);
        std::vector<QuotedLine> quoted = flowed ? std::vector<QuotedLine>{} : quote(hard, how);
        std::vector<LogicalLine> deeper;
        for (LogicalLine line : logical) {
            // Quoting a flowed line is one more level; its text stays unwrapped.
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
        std::vector<QuotedLine> reply;
        std::vector<LogicalLine> logicalReply;
        // The header is typed before the answer even when it ends up below it, so origin numbers
        // follow the order of writing, not of reading.
        const auto header = typed(writeQuoteHeader(random_), step);
        const auto blankLine = [&] {
            // Each blank line gets a number of its own, so two in a row do not look like pieces of
            // one typed line.
            const auto line = typed({""}, step);
            add(reply, logicalReply, line);
        };
        // Below 60 the answer stands above the quoted letter, from 60 to 79 below it, and from 80
        // in between.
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
                    // The first draw is made only at an empty line, and the second only when an
                    // answer goes in there; changing either shifts every later draw of the seed.
                    if (line.text.empty() && random_.percent(50)) answerAt(random_.percent(50));
                    logicalReply.push_back(line);
                }
            } else {
                for (const QuotedLine &line : quoted) {
                    if (line.body.empty() && random_.percent(50)) answerAt(random_.percent(50));
                    reply.push_back(line);
                }
            }
            // This closing answer makes sure the author says something even if no empty line was
            // chosen.
            answerAt(true);
        }
        hard = std::move(reply);
        logical = std::move(logicalReply);
    }

    // The last step has deepened every line, so each one rendered here has at least one mark.
    const std::vector<QuotedLine> final = flowed ? renderFlowed(logical, letter.wrapColumns.back()) : hard;
    for (const QuotedLine &line : final) {
        letter.lines.push_back(toUtf8(line.prefix + line.body));
        // NewMarkOnly leaves no old prefix in a continuation, so a body holds only typed text and
        // the spaces a flowed break added.
        letter.bodies.push_back(toUtf8(line.body));
        letter.origin.push_back(line.origin);
    }
    return letter;
}

} // namespace lintara::smart
