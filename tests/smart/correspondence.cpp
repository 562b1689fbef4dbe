/*
 * Writes a first letter and then passes it from author to author, quoting the lines so far at each
 * step and setting a reply around or between them. Typed lines are entered in the letter's list of
 * originals, and the lines made from them carry their index there, so the finished letter can be
 * compared with what was typed. Draws are made in a fixed order from one generator, so moving a
 * call changes the letters that a seed gives.
 */
#include "tests/smart/correspondence.h"

#include "tests/smart/everyday_prose.h"
#include "tests/smart/letter_prose.h"

namespace lintara::smart {
namespace {

using Lines = std::vector<QuotedLine>;

// Keeps references, so the generator, the settings and the letter must outlive it. The letter's
// quoteSteps must be set before anything is typed, because the depths are worked out from it.
class Writing {
public:
    Writing(SeededRandom &random, const Correspondence &how, GeneratedLetter &letter)
        : random_(random), how_(how), letter_(letter)
    {
    }

    // The typed lines of `author`, numbered as the letter's originals and
    // broken where the author's mail program breaks them on sending.
    Lines typed(const std::vector<std::string> &texts, int author, const MailProgram &program)
    {
        Lines lines;
        for (const std::string &text : texts) {
            // The index is read before the push, so it names the entry added next. The depth is
            // the number of quotings still to come: with 3 steps, a line by author 1 ends up 2
            // deep.
            const int origin = static_cast<int>(letter_.originals.size());
            letter_.originals.push_back(text);
            letter_.originalDepth.push_back(letter_.quoteSteps - author);
            const std::u32string codes = toCodes(text);
            if (program.sendingColumn == 0 || codes.empty() || columns(codes) <= program.sendingColumn) {
                lines.push_back({{}, codes, origin});
                continue;
            }
            // The pieces share one origin, which is what ties a broken line back to the line
            // typed.
            for (std::u32string &piece :
                 wrapText(codes, program.sendingColumn, program.sendingColumn, program.quoting.style))
                lines.push_back({{}, std::move(piece), origin});
        }
        return lines;
    }

    Lines reply(const Lines &quoted, int author, const MailProgram &program)
    {
        // Typed before the author's own text, so the header's originals come first even where that
        // text stands above it.
        const Lines header = typed(writeQuoteHeader(random_), author, program);
        // Text is drawn and entered as an original when these are called, so a branch not taken
        // leaves nothing behind.
        const auto own = [&] { return typed(how_.write(random_, author), author, program); };
        const auto blank = [&] { return typed({""}, author, program); };
        Lines reply;
        const auto add = [&reply](const Lines &lines) {
            reply.insert(reply.end(), lines.begin(), lines.end());
        };
        const int placement = random_.below(100);
        if (how_.placement == ReplyPlacement::UnderQuotedLines) {
            // Half of such replies also say something above the quote.
            if (placement < 50) {
                add(own());
                add(blank());
            }
            add(header);
            bool inSignature = false;
            for (std::size_t at = 0; at < quoted.size(); ++at) {
                const std::u32string &body = quoted[at].body;
                add({quoted[at]});
                // A signature runs from its dashes to the next empty line: "-- ", a name and ""
                // give true, true, false. Lines inside it get no answers.
                inSignature = (inSignature && !body.empty()) || body == U"-- " || body == U"--";
                if (body.empty() || inSignature) continue;
                // Questions get answers most, then paragraphs, now and then any line.
                const bool question = body.ends_with(U'？') || body.ends_with(U'?');
                // The size test must come first, as it guards the read of the next line.
                const bool paragraphEnds = at + 1 == quoted.size() || quoted[at + 1].body.empty();
                if (!random_.percent(question ? 75 : paragraphEnds ? 35 : 8)) continue;
                // 0 to 59 sets no blank line, 60 to 79 one above the answer, 80 to 99 one on both
                // sides. At a paragraph's end the lower one is left out, since a quoted empty line
                // or the end of the quote follows.
                const int spacing = random_.below(100);
                if (spacing >= 60) add(blank());
                add(typed(writeShortAnswer(random_), author, program));
                if (spacing >= 80 && !paragraphEnds) add(blank());
            }
            return reply;
        }
        // 60 in 100 replies go above and 20 below; the last 20 answer between paragraphs, or go
        // below as well under AboveOrBelow.
        if (placement < 60) {
            add(own());
            add(blank());
            add(header);
            add(quoted);
        } else if (placement < 80 || how_.placement == ReplyPlacement::AboveOrBelow) {
            add(header);
            add(quoted);
            add(blank());
            add(own());
        } else {
            // Answers go after a quoted paragraph, before the quoted empty
            // line that ends it.
            add(header);
            const auto answer = [&](bool blankBefore) {
                if (blankBefore) add(blank());
                add(typed(writeInlineAnswer(random_), author, program));
                add(blank());
            };
            for (const QuotedLine &line : quoted) {
                if (line.body.empty() && random_.percent(50)) answer(random_.percent(50));
                reply.push_back(line);
            }
            // The last paragraph need not end in an empty line, so it is answered here, which also
            // gives the reply an answer when no draw above did.
            answer(true);
        }
        return reply;
    }

private:
    SeededRandom &random_;
    const Correspondence &how_;
    GeneratedLetter &letter_;
};

} // namespace

// how.programs must return at least quoteSteps + 1 entries, since each step uses its own number as
// the index and author 0 takes the front one.
GeneratedLetter writeCorrespondence(SeededRandom &random, const Correspondence &how)
{
    GeneratedLetter letter;
    letter.quoteSteps = random.between(how.leastQuoteSteps, how.mostQuoteSteps);
    const bool lastAuthorWrites = random.percent(how.lastAuthorWritesChance);
    const std::vector<MailProgram> programs = how.programs(random, letter.quoteSteps);
    letter.style = programs.front().quoting.style;
    Writing writing(random, how, letter);

    Lines lines = writing.typed(how.write(random, 0), 0, programs.front());
    for (int step = 1; step <= letter.quoteSteps; ++step) {
        const MailProgram &program = programs[static_cast<std::size_t>(step)];
        letter.wrapColumns.push_back(program.quoting.column);
        Lines quoted = quote(lines, program.quoting);
        // Here the last author's program quotes the letter but adds no header or text. With 2
        // steps, author 1 replies and author 2 just quotes.
        if (step == letter.quoteSteps && !lastAuthorWrites) {
            lines = std::move(quoted);
            break;
        }
        lines = writing.reply(quoted, step, program);
    }
    // These three lists stay parallel: one index names the same line in each.
    for (const QuotedLine &line : lines) {
        letter.lines.push_back(toUtf8(line.prefix + line.body));
        letter.bodies.push_back(toUtf8(line.body));
        letter.origin.push_back(line.origin);
    }
    return letter;
}

} // namespace lintara::smart
