/*
 * Runs whole letters through smartJoin and checks the text that comes out, the first input line of
 * each output line and the joins counted by kind. Letters are written with "|" for a line break;
 * crlf makes real breaks of them and bars makes texts readable again in a failure. What is
 * expected comes from an examples file, from tables in the tests, or from another reading of the
 * same letter: in one piece, with a record for every line, or of smartJoin's own output.
 */
#include "cleaning/smart_join.h"

#include "tests/support/test_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lintara {
namespace {

using testtext::bars;
using testtext::crlf;
using testtext::crlfLines;

// One case of the examples file. Both lists hold lines without their breaks, so joinLines has to
// put breaks back before smartJoin can read the input. Kept as lines, the expected text also says
// how many output lines there must be.
struct ExampleLetter {
    std::string name;
    std::vector<std::string> input;
    std::vector<std::string> expected;
};

// The examples file: a line "# name (rules)", the input lines, a line "=>",
// the expected lines, and a blank line between cases. Spaces are literal,
// trailing ones included.
std::vector<ExampleLetter> readExamples(const std::string &path)
{
    // A path that cannot be opened raises no error here: the first getline fails and the list
    // comes back empty. Callers check the list before looping over it, because a loop over no
    // examples would pass without testing anything.
    std::ifstream file(path);
    std::vector<ExampleLetter> examples;
    // A small state machine over the file's lines. Between waits for a heading, Input collects up
    // to "=>", and Expected collects up to the first empty line and then goes back to Between.
    // Input is entered only after a case was pushed, so examples.back() has a case to refer to in
    // both later states.
    enum { Between, Input, Expected } state = Between;
    std::string line;
    while (std::getline(file, line)) {
        // getline cuts at LF, so a file saved with CR LF leaves a CR on each line. With it,
        // neither "=>" nor the empty line between cases would be recognised, and the collected
        // lines would carry a stray CR.
        if (line.ends_with('\r')) line.pop_back();
        if (state == Between) {
            // Anything else between two cases is skipped. Inside a case the same two characters
            // are ordinary content, so a letter may have a line that starts with "# ".
            if (line.starts_with("# ")) {
                examples.push_back({line.substr(2), {}, {}});
                state = Input;
            }
        } else if (state == Input) {
            // A blank line is content here, since only "=>" ends the input. A letter can therefore
            // have blank lines between its paragraphs, but no line that is exactly "=>".
            if (line == "=>")
                state = Expected;
            else
                examples.back().input.push_back(line);
        } else if (line.empty()) {
            // The empty line ends the case and is not stored, so an expected text in the file
            // cannot hold an empty line. A line of spaces is not empty and is kept. Letters whose
            // output has empty lines are in the tables further down.
            state = Between;
        } else {
            examples.back().expected.push_back(line);
        }
    }
    // The end of the file ends the last case too, so no blank line is needed after it.
    return examples;
}

std::string joinLines(const std::vector<std::string> &lines)
{
    std::string text;
    // The break goes before every line but the first, so the text has no final break: {"a", "b"}
    // gives "a\r\nb". An empty last entry gives one, as {"a", ""} gives "a\r\n". No lines at all
    // and one empty line both give an empty text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

// `text` `count` times over.
std::string times(int count, const std::string &text)
{
    // The count is of repetitions, not of bytes or columns: times(25, "字") is 75 bytes in UTF-8
    // and 50 columns wide. A count of 0 gives an empty text.
    std::string run;
    for (int i = 0; i < count; ++i)
        run += text;
    return run;
}

TEST(SmartJoin, RebuildsTheExampleLetters)
{
    const auto examples = readExamples(LINTARA_SMART_JOIN_EXAMPLES);
    // The exact number also catches a file read wrongly in part. If the blank line between two
    // cases is missing, the second heading is taken for an expected line and there is one case
    // fewer. The number has to change with every case added to the file or taken out.
    ASSERT_EQ(examples.size(), 19u) << "examples file not read: " << LINTARA_SMART_JOIN_EXAMPLES;
    for (const ExampleLetter &example : examples) {
        SCOPED_TRACE(example.name);
        // A malformed case with nothing on either side of "=>" would otherwise pass unseen,
        // because an empty letter gives no output lines and would equal the empty expectation.
        ASSERT_FALSE(example.input.empty());
        ASSERT_FALSE(example.expected.empty());
        const SmartJoinResult result = smartJoin(joinLines(example.input), ">");
        // The lines are compared as two lists, so a failure shows which line differs and not just
        // two long texts. Both lists hold views only: result.text and example.expected own the
        // bytes and must stay unchanged until the comparison is over.
        EXPECT_EQ(crlfLines(result.text),
                  std::vector<std::string_view>(example.expected.begin(), example.expected.end()))
            << "input:\n"
            << joinLines(example.input);
        // There must be one entry for each output line. The text can be right while the map back
        // to the input has an entry too many or too few.
        EXPECT_EQ(result.firstInputLine.size(), example.expected.size());
    }
}

// A large letter is read in pieces on several threads; what the pieces find
// about the whole letter (a mailer that cuts anywhere, format=flowed, the
// deepest quote) must come out as when it is read whole.
TEST(SmartJoin, ReadingInPiecesChangesNothing)
{
    const auto examples = readExamples(LINTARA_SMART_JOIN_EXAMPLES);
    ASSERT_FALSE(examples.empty());
    std::vector<std::string> letters;
    std::string all;
    for (const ExampleLetter &example : examples) {
        // The letters keep the order of the examples, so the same index names a letter and its
        // example in the loop below. The two letters added after this loop lie past
        // examples.size() and are shown by their text instead.
        letters.push_back(joinLines(example.input));
        // Two breaks leave one blank line between a letter and the next. The combined letter puts
        // the evidence of all examples into one text, where what is found in one piece can bear on
        // lines in another.
        all += letters.back() + "\r\n\r\n";
    }
    letters.push_back(all);
    // The sign of a mailer that cuts anywhere (a quoted line starting with
    // "，") in a later piece than the first quoted line still makes the cut
    // word whole again.
    letters.push_back(crlf("> 會議資料請見附件|"
                           "> ，請在明天之前讀完。|"
                           "> Please read the attached document before the meeting tomorrow mor|"
                           "> ning, thanks.|"));
    for (std::size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i < examples.size() ? examples[i].name : bars(letters[i]));
        // One piece is the reading of the whole letter and serves as the yardstick. This test
        // therefore shows only that cutting changes nothing; whether the joins themselves are
        // right is for the other tests to say.
        const SmartJoinResult whole = smartJoinInPieces(letters[i], ">", 1);
        // 16 pieces is more than a short letter has lines: the one added last above has four. A
        // request for too many pieces has to work like any other.
        for (const std::size_t pieces : {2u, 3u, 5u, 16u}) {
            const SmartJoinResult read = smartJoinInPieces(letters[i], ">", pieces);
            EXPECT_EQ(read.text, whole.text) << pieces << " pieces";
            EXPECT_EQ(read.firstInputLine, whole.firstInputLine) << pieces << " pieces";
            // The joins are compared kind by kind, because equal texts can hide a difference. A
            // tail joined by width in one reading and on strong evidence in the other would leave
            // both the text and the total the same.
            EXPECT_EQ(read.joins.width, whole.joins.width) << pieces << " pieces";
            EXPECT_EQ(read.joins.strongEvidence, whole.joins.strongEvidence) << pieces << " pieces";
            EXPECT_EQ(read.joins.flowed, whole.joins.flowed) << pieces << " pieces";
        }
    }
}

// The widest line sets the column; rebuilt, it is wider, and full at the
// new column, so each reading of the output joins one more line onto it,
// until the rebuilt width's cap. Smart joining reads on until none joins.
TEST(SmartJoin, ALineThatGrowsAtEveryReadingStillEndsAtAFixedPoint)
{
    // A hundred lines of one letter stand around a single line of 56, which is an "a" and 55 times
    // "P". The marker is empty, so nothing is read as a quote and the widths are those of the bare
    // text. The 40 lines after the wide one are those it can grow by.
    const std::string letter = times(60, "a|") + "a" + std::string(55, 'P') + "|" + times(40, "a|");
    const SmartJoinResult once = smartJoin(crlf(letter), "");
    // Only the fixed point is checked, not how many lines were taken on. If smartJoin stopped a
    // reading too early, this second call would find one more line to join and the two texts would
    // differ.
    EXPECT_EQ(bars(smartJoin(once.text, "").text), bars(once.text));
}

// A long run of short plain lines gets no record for each line; the result
// is the one a record for every line gives, whatever stands around the run.
TEST(SmartJoin, LinesWithoutRecordsComeOutAsWithThem)
{
    // Every repetition ends in a break, so runs can be put one after another and a single line can
    // follow directly.
    const auto run = [](int count, const std::string &line) { return times(count, line + "|"); };
    // Two lines cut by a mailer in the middle of 確定. The first is 62 columns wide, 2 for "> " and
    // 60 for its 30 characters. It puts a long line right beside runs whose lines, like "> 字", are
    // only 4 columns wide.
    const std::string wrapped =
        "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|";
    // The interesting places are the edges of the runs. A line without a record must still act as
    // a neighbour there, both for the line above, which might take it on, and for the line below,
    // which might join onto it. So each kind of line the rules treat in a special way is set
    // directly against a run of at least 120 lines.
    const std::string cases[] = {
        // after a wrapped paragraph, and before one
        wrapped + run(300, "> 字") + wrapped,
        // runs of two depths, and one line between them
        run(120, "> 字") + run(120, "> > 字") + "> 一行|" + run(150, "> 好。"),
        // what the rules join whatever the widths comes right after a run
        run(120, "> 字") + "> ，接著|" + run(120, "> 字") + "> …接著|" + run(120, "> 字") + "> ——接著",
        // a long first word after a run; a URL; a wide line to join onto
        run(120, "> ab") + "> " + std::string(40, 'x') + " end|" + run(120, "> ab") +
            "> https://www.example.com.tw/download/2024/catalog/product-list-final.pdf|" + run(120, "> ab") +
            "> " + std::string(70, 'y') + "|" + run(120, "> ab"),
        // a signature, a table and soft lines around runs
        "-- |" + run(120, "小明") + "|" + run(120, "a   b") + "a   b|" + run(120, "> 好 ") + run(120, "> 好"),
        // lines no wider than nothing: bytes that are no characters
        wrapped + run(200, "> \x80") + wrapped,
        // the run is the whole letter, with and without a final line break
        run(200, "字"),
        run(199, "字") + "字",
    };
    for (const std::string &letter : cases) {
        const std::string text = crlf(letter);
        // Only the first 120 bytes go into the trace, since these letters have hundreds of lines.
        // The cut can fall inside a character, which affects nothing but the message.
        SCOPED_TRACE(bars(text).substr(0, 120));
        // The yardstick gives every line its record and reads the letter in one piece. The
        // readings below differ from it in up to two ways, so a failure with 1 piece points to the
        // left-out records, and one with only 3 or 5 pieces points to the cutting.
        const SmartJoinResult reference = smartJoinKeepingEveryLine(text, ">", 1);
        // With 3 or 5 pieces some cuts fall inside a run: the letters that are a single run of 200
        // lines cannot be cut anywhere else. A run split over two pieces must count for as much as
        // an unbroken one.
        for (const std::size_t pieces : {1u, 3u, 5u}) {
            const SmartJoinResult read = smartJoinInPieces(text, ">", pieces);
            EXPECT_EQ(read.text, reference.text) << pieces << " pieces";
            EXPECT_EQ(read.firstInputLine, reference.firstInputLine) << pieces << " pieces";
            EXPECT_EQ(read.joins.total(), reference.joins.total()) << pieces << " pieces";
        }
    }
}

// Wrapped at 64 then a two-piece tail at the deeper level: pass 1 joins the
// middle piece, pass 2 the inner tail.
const std::string kTwoLevels = "> > 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|"
                               "> 定後另行通|"
                               "> > 知。|"
                               "> > 謝謝！|";

TEST(SmartJoin, MapsEveryOutputLineToItsInputLines)
{
    // The four input lines are the wrapped line, its middle piece one marker shallower, the inner
    // tail, and 謝謝！. The first is 64 columns wide, 4 for "> > " and 60 for its 30 characters. The
    // middle piece has to join first: only then does the tail 知。 stand under the text it
    // completes, which is why the result needs a second pass.
    const SmartJoinResult result = smartJoin(crlf(kTwoLevels), ">");
    EXPECT_EQ(
        bars(result.text),
        bars(crlf("因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|謝謝！|")));
    EXPECT_EQ(result.firstInputLine, (std::vector<std::int64_t>{0, 3}));
    EXPECT_EQ(result.joins.strongEvidence, 1); // the middle piece between deeper lines
    EXPECT_EQ(result.joins.width, 1);          // the inner tail, in the second pass
    EXPECT_EQ(result.joins.flowed, 0);
    // Each join takes one line away, so four input lines less two joins leave the two output
    // lines.
    EXPECT_EQ(result.joins.total(), 2);
}

// Each case is a letter and the text it must come back as, without markers. A case is read by a
// smartJoin call of its own, so nothing carries over from one to the next, and what a letter shows
// about its mailer or its author has to stand in that letter itself. That is why many letters
// contain a wrapped paragraph that is not the one the case is about: it supplies the column
// against which the other lines are judged.
TEST(SmartJoin, UndoesTheWrapsOfEachLevel)
{
    // Two cases may differ in very little and still give opposite results. In the two with 若有任何疑問,
    // the sentences are the same and only a line with a bare ">" above them is missing in the
    // second. With it, they form a paragraph in which no mailer's cut is seen, and 到家已經快半夜了。 stays
    // on its own line. Without it, they belong to the paragraph cut at 日期確, and the same line is
    // joined. The blank quoted lines are therefore part of what is tested.
    struct Case {
        // A name that starts with "..." varies the case above it. For example, three cases share
        // the paragraph about 伺服器, whose first two lines are 60 columns wide. Alone with it, the
        // Latin paragraph is joined. With "the rest of" added at the same depth, a line only 46
        // wide where "it" would have fitted, a hand is seen at work and the Latin breaks stay. One
        // marker deeper, the same added lines no longer count against the paragraph, and it is
        // joined again.
        const char *what;
        // Adjacent literals run together with nothing between them, so every break needs its own
        // "|" inside one of them. A space before "|" belongs to the letter and marks a soft break.
        // What becomes of it depends on the text around: "我 |" followed by 們這組 comes out as 我們這組,
        // while "most of |" followed by "the changes" keeps its space.
        std::string letter;
        // Lines of every depth stand side by side here, since the markers are gone. "||" holds an
        // empty line, left by a line that had nothing but markers. No text ends in "|", because
        // its letter has no final break either and smartJoin must not add one.
        std::string expected;
    };
    // Widths count the markers, and two columns for each Chinese character. In the first case the
    // reply's line is 70 columns wide, 2 for "> " and 68 for 34 characters, while the quoted line
    // under it is 64, 4 for "> > " and 60 for 30 characters. Against 70 the quoted line would look
    // as if its author had ended it early. Only measured within its own level is it full, so that
    // 定後另行通知。 is joined to it.
    const Case cases[] = {
        {"a deeper level wrapped although the reply around it was not",
         "> 這個週末的活動我們會照原訂計畫進行，如果有任何變動，我會再通知大家。|>|"
         "> > 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> > 定後另行通知。",
         "這個週末的活動我們會照原訂計畫進行，如果有任何變動，我會再通知大家。||"
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。"},
        {"an address moved down as a whole, like a word",
         "> On Tue, 9 Mar 2024 at 14:20, Wu Chien-hung|> <chienhung.wu@example.com.tw> wrote:|"
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。",
         "On Tue, 9 Mar 2024 at 14:20, Wu Chien-hung <chienhung.wu@example.com.tw> wrote:|"
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。"},
        {"an address cut inside its angle brackets goes on without a space",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定|> 後另行通知。|"
         "> On Tue, 25 Mar 2024 at 14:20, Huang Shu-fen <shufen.hua|> ng@example.com.tw> wrote:|"
         "> On Tue, 6 Mar 2024 at 14:29, Wu Chien-hung <chienhung.wu|> @example.com.tw> wrote:",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "On Tue, 25 Mar 2024 at 14:20, Huang Shu-fen <shufen.huang@example.com.tw> wrote:|"
         "On Tue, 6 Mar 2024 at 14:29, Wu Chien-hung <chienhung.wu@example.com.tw> wrote:"},
        {"a word wrapper drops the space between a name and the address after it",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定|> 後另行通知。|"
         "> 初稿我放在共用資料夾，有問題請寫信給周佩君|> <peichun@example.com.tw>。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "初稿我放在共用資料夾，有問題請寫信給周佩君 <peichun@example.com.tw>。"},
        {"a mailer that cuts at the column leaves no line short of it",
         "> 這個週末的活動我們會照原訂計畫進行如果有任何變動我會再通知大家|> ，請大家留意。|"
         "> Please let me know if anything is unclear; we will also|> forward the list.",
         "這個週末的活動我們會照原訂計畫進行如果有任何變動我會再通知大家，請大家留意。|"
         "Please let me know if anything is unclear; we will also|forward the list."},
        {"a mailer that cuts Latin words at the column, and never before a space",
         "> Please let me know if anything is unclear. We will also need th|> e updated|"
         "> price list before our meeting next Tuesday, or the week after t|> hat one.|"
         "> Parking is free for visitors, but please register your plate nu|> mber there.",
         "Please let me know if anything is unclear. We will also need the updated|"
         "price list before our meeting next Tuesday, or the week after that one.|"
         "Parking is free for visitors, but please register your plate number there."},
        {"a Latin line typed long, cut by a mailer at the column inside words and before a space",
         "> 這個週末的活動我們會照原訂計畫進行，如果有任何變動，我|> 會再通知大家，請大家留意。|>|"
         "> Please let me know if anything is unclear. We will also|"
         ">  need the updated price list before our meeting next Tu|> esday.",
         "這個週末的活動我們會照原訂計畫進行，如果有任何變動，我會再通知大家，請大家留意。||"
         "Please let me know if anything is unclear. We will also need the updated price list before our "
         "meeting next Tuesday."},
        {"a line typed at a mailer's column that cuts, where the author's lines end at words",
         "> I have gone through it with the team and we are happy with|"
         "> most of the changes, and we will sign the copy this week.|>|"
         "> Thanks for sending the schedule so quickly; the rest of|> it can wait until Monday.|>|"
         "> 因為颱風的關係，原訂本週六在河濱公園的烤肉活動將延到下個月|> ，日期確定後另行通知。",
         "I have gone through it with the team and we are happy with|"
         "most of the changes, and we will sign the copy this week.||"
         "Thanks for sending the schedule so quickly; the rest of|it can wait until Monday.||"
         "因為颱風的關係，原訂本週六在河濱公園的烤肉活動將延到下個月，日期確定後另行通知。"},
        {"a Latin line typed long, wrapped at words where the level cut a Chinese line typed long",
         "> 我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|"
         "> 新版，妹妹下個月要搬到台中工作，房子已經找好了，離公司走路|> 十分鐘就到。|>|"
         "> Please let me know if anything is unclear. We will also|"
         "> need the updated price list before our meeting next|> Tuesday.",
         "我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用新版，妹妹下個月要搬到台中工作，房子已經"
         "找好了，離公司走路十分鐘就到。||"
         "Please let me know if anything is unclear. We will also need the updated price list before our "
         "meeting next Tuesday."},
        {"... but not where a Latin line broken short of the column shows a hand at work",
         "> 我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|"
         "> 新版，妹妹下個月要搬到台中工作，房子已經找好了，離公司走路|> 十分鐘就到。|>|"
         "> Please let me know if anything is unclear. We will also|"
         "> need the updated price list before our meeting next|> Tuesday.|>|"
         "> Thanks for sending the schedule; the rest of|> it can wait until Monday.",
         "我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用新版，妹妹下個月要搬到台中工作，房子已經"
         "找好了，離公司走路十分鐘就到。||"
         "Please let me know if anything is unclear. We will also|"
         "need the updated price list before our meeting next|Tuesday.||"
         "Thanks for sending the schedule; the rest of|it can wait until Monday."},
        {"... where the hand at work quotes another author, a level deeper",
         "> 我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|"
         "> 新版，妹妹下個月要搬到台中工作，房子已經找好了，離公司走路|> 十分鐘就到。|>|"
         "> Please let me know if anything is unclear. We will also|"
         "> need the updated price list before our meeting next|> Tuesday.|>|"
         "> > Thanks for sending the schedule; the rest of|> > it can wait until Monday.",
         "我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用新版，妹妹下個月要搬到台中工作，房子已經"
         "找好了，離公司走路十分鐘就到。||"
         "Please let me know if anything is unclear. We will also need the updated price list before our "
         "meeting next Tuesday.||"
         "Thanks for sending the schedule; the rest of|it can wait until Monday."},
        {"... but a URL under its label is no piece of a Latin line",
         "> 總共需要 120 份講義，每份 24 頁，請印雙面。如果您方便的話，可以把修|"
         "> 改後的版本直接寄給我，我再轉給設計師。社團的成果發表會在禮堂舉行並|> 歡迎家人朋友一起來看。|>|"
         "> Slides:|> https://www.example.com.tw/download/2024/catalog/product-list-final.pdf|"
         "> I am out of the office until Monday with limited access to email.",
         "總共需要 120 份講義，每份 24 "
         "頁，請印雙面。如果您方便的話，可以把修改後的版本直接寄給我，我再轉給設計"
         "師。社團的成果發表會在禮堂舉行並歡迎家人朋友一起來看。||"
         "Slides:|https://www.example.com.tw/download/2024/catalog/product-list-final.pdf|"
         "I am out of the office until Monday with limited access to email."},
        {"... also where the mailer wrote the cut words' ends one marker shallower",
         "> > Please let me know if anything is unclear. We will also need th|> e updated|"
         "> > price list before our meeting next Tuesday, or the week after t|> hat one.|"
         "> > Parking is free for visitors, but please register your plate nu|> mber there.",
         "Please let me know if anything is unclear. We will also need the updated|"
         "price list before our meeting next Tuesday, or the week after that one.|"
         "Parking is free for visitors, but please register your plate number there."},
        {"one soft break, full at the column, across a sentence's end",
         "> 如果 VPN 連不上，請先把電腦重新開機，再試一次。分組名單已經公布了，我 |"
         "> 們這組有五個人，下週一中午在圖書館討論。",
         "如果 VPN 連不上，請先把電腦重新開機，再試一次。"
         "分組名單已經公布了，我們這組有五個人，下週一中午在圖書館討論。"},
        {"... and one before a paragraph's last line, which goes on in lower case",
         "> I have gone through it with the team and we are happy with most of |"
         "> the changes. Thanks for sending the revised schedule so quickly.",
         "I have gone through it with the team and we are happy with most of the changes. "
         "Thanks for sending the revised schedule so quickly."},
        {"a flowed line broken before a character glued to a URL",
         "> 這次的問卷一共回收了三百二十份，有效問卷是兩百九十八份。場地我們已經借好 |"
         "> 了；至於講者的交通，就麻煩你幫忙安排。如果當天無法參加，請在星期二中午以 |> 前回信告訴我。|>|"
         "> 下 |> 載：https://www.example.com.tw/download/2024/catalog/product-list-final.pdf",
         "這次的問卷一共回收了三百二十份，有效問卷是兩百九十八份。場地我們已經借好"
         "了；至於講者的交通，就麻煩你幫忙安排。如果當天無法參加，請在星期二中午以前回信告訴我。||"
         "下載：https://www.example.com.tw/download/2024/catalog/product-list-final.pdf"},
        {"a URL cut at the column, its end alone on the last line",
         "> 陳老師您好，|>|> 下載：https://www.example.com.tw/download/2024/catalog/produc|> "
         "t-list-final.pdf",
         "陳老師您好，||下載：https://www.example.com.tw/download/2024/catalog/product-list-final.pdf"},
        {"a URL broken after a slash, short of the column, where its path did not fit",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|> 錄影：|"
         "> https://www.example.com.tw/download/2024/catalog/|> product-list-final.pdf",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|錄影：|"
         "https://www.example.com.tw/download/2024/catalog/product-list-final.pdf"},
        {"... also where a wider line leaves the column unwitnessed",
         "> > 這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了百分之八。|> > 下載：|"
         "> > https://www.example.com.tw/download/2024/catalog/product-|> > list-final.pdf|> > 謝謝！",
         "這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了百分之八。|下載：|"
         "https://www.example.com.tw/download/2024/catalog/product-list-final.pdf|謝謝！"},
        {"a URL under a short label is on a line of its own",
         "> 麻煩幫我確認一下PDF檔是不是能正常開啟，我這邊看起來有亂碼，在我的電腦上|> 打不開。|> "
         "會議記錄在這裡："
         "|> https://wiki.example.org/team/meeting-notes/2024-09-12|> 謝謝！",
         "麻煩幫我確認一下PDF檔是不是能正常開啟，我這邊看起來有亂碼，在我的電腦上打不開。|會議記錄在這裡："
         "|https://wiki.example.org/team/meeting-notes/2024-09-12|謝謝！"},
        {"a paragraph its author wrapped at about the column, next to one a mailer wrapped",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Please let me know if anything is unclear. We will also need|"
         "> the updated price list before our meeting next Tuesday, and|> thanks again.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Please let me know if anything is unclear. We will also need|"
         "the updated price list before our meeting next Tuesday, and|thanks again."},
        {"... whose lines a mailer still wrapped, short of the paragraph's end",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Please let me know if anything is unclear. We will also need|"
         "> the updated price list before our meeting next Tuesday, and|> we|> will thank you again.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Please let me know if anything is unclear. We will also need|"
         "the updated price list before our meeting next Tuesday, and we|will thank you again."},
        {"... which ends in a short line of its own, even after a sentence's end",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Please let me know if anything is unclear. We will also need|"
         "> the updated price list before our meeting next Tuesday.|"
         "> Could you check with the factory whether the end of March is|> still realistic?",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Please let me know if anything is unclear. We will also need|"
         "the updated price list before our meeting next Tuesday.|"
         "Could you check with the factory whether the end of March is|still realistic?"},
        {"... and so are the author's other paragraphs at that depth",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Please let me know if anything is unclear. We will also need|"
         "> the updated price list before our meeting next Tuesday, and|> thanks again.|>|"
         "> Could you check with the factory whether the end of March is|> still realistic?",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Please let me know if anything is unclear. We will also need|"
         "the updated price list before our meeting next Tuesday, and|thanks again.||"
         "Could you check with the factory whether the end of March is|still realistic?"},
        {"... also the paragraphs before the one that shows it",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Could you check with the factory whether the end of March is|> still realistic?|>|"
         "> Please let me know if anything is unclear. We will also need|"
         "> the updated price list before our meeting next Tuesday, and|> thanks again.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Could you check with the factory whether the end of March is|still realistic?||"
         "Please let me know if anything is unclear. We will also need|"
         "the updated price list before our meeting next Tuesday, and|thanks again."},
        {"a paragraph its author broke short of the column ends in a line of their own",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Thanks for the revised schedule, it looks fine to|"
         "> me and the whole team. We are happy with most of the changes|> you made.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Thanks for the revised schedule, it looks fine to|"
         "me and the whole team. We are happy with most of the changes|you made."},
        {"... but a greeting above a paragraph is no such break",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> Hi Tom,|> Thanks for the revised schedule, it looks fine to me and the|> whole team.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "Hi Tom,|Thanks for the revised schedule, it looks fine to me and the whole team."},
        {"a line rebuilt wider than its author's fill, which broke before a shorter word, is two",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> I have gone through it with the team and we are happy with|> most|"
         "> of the changes. Thanks for sending the revised schedule so|> quickly.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "I have gone through it with the team and we are happy with most|"
         "of the changes. Thanks for sending the revised schedule so|quickly."},
        {"... but a URL on a line of its own says nothing of its author's fill",
         "> Link:|> https://example.org/help/faq#section-3|"
         "> The slides from yesterday's talk are attached, together|> with the|"
         "> recording link. For urgent matters, please contact my|> colleague Amy Lin.",
         "Link:|https://example.org/help/faq#section-3|"
         "The slides from yesterday's talk are attached, together with the|"
         "recording link. For urgent matters, please contact my|colleague Amy Lin."},
        {"a paragraph no mailer cut keeps its short end after a full line's comma",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> 若有任何疑問，歡迎隨時與我聯絡。回程的飛機延誤了兩個多小時，|> 到家已經快半夜了。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "若有任何疑問，歡迎隨時與我聯絡。回程的飛機延誤了兩個多小時，|到家已經快半夜了。"},
        {"... but in a paragraph a mailer cut, it goes on",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|"
         "> 若有任何疑問，歡迎隨時與我聯絡。回程的飛機延誤了兩個多小時，|> 到家已經快半夜了。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "若有任何疑問，歡迎隨時與我聯絡。回程的飛機延誤了兩個多小時，到家已經快半夜了。"},
        {"the one line at its depth full at a column other depths show keeps its paragraph's end",
         "> The workshop starts at nine, and lunch will be served in the|> lobby.|>|"
         "> > 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> > 定後另行通知。|> >|"
         "> > 這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司來處|> > 理。",
         "The workshop starts at nine, and lunch will be served in the|lobby.||"
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司來處理。"},
        {"... also where it ends in an ideograph before a Latin word the text spaces off",
         "> 我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|> Debian 12 了。|>|"
         "> > 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> > 定後另行通知。|> >|"
         "> > 這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司來處|> > 理。",
         "我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|Debian 12 了。||"
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司來處理。"},
        {"... and so do two such paragraphs, where none of the depth's breaks falls inside one",
         "> Could you check with the factory whether the end of March is|> still realistic?|>|"
         "> The workshop starts at nine, and lunch will be served in the|> lobby.|>|"
         "> > 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> > 定後另行通知。|> >|"
         "> > 這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司來處|> > 理。",
         "Could you check with the factory whether the end of March is|still realistic?||"
         "The workshop starts at nine, and lunch will be served in the|lobby.||"
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司來處理。"},
        {"... but where another break at its depth shows the column too, the end was a mailer's tail",
         "> 這個週末的活動我們會照原訂計畫進行，如果有任何變動，我會再通知|> 大家。|>|"
         "> The workshop starts at nine, and lunch will be served in the|> lobby.|>|"
         "> > 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> > 定後另行通知。",
         "這個週末的活動我們會照原訂計畫進行，如果有任何變動，我會再通知大家。||"
         "The workshop starts at nine, and lunch will be served in the lobby.||"
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。"},
        {"a typed line a deeper pass rebuilt keeps its paragraph's short last line",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> > I have gone through it with the team and we are happy with|> most of|> > the changes.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "I have gone through it with the team and we are happy with most of|the changes."},
        {"... and so its short line that ends a sentence, though more lines follow",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> > I have gone through it with the team and we are happy with|> most of|> > the changes.|"
         "> > 會議改到幾點",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "I have gone through it with the team and we are happy with most of|the changes.|會議改到幾點"},
        {"a deeper break the first pass undid does not set the deeper level's column",
         "> 會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家先看過。|>|"
         ">> On Tue, 14 Mar 2024 at 14:31, Wu Chien-hung|>> <chienhung.wu@example.com.tw> wrote:|"
         ">> 爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸|>> 的東西。",
         "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家先看過。||"
         "On Tue, 14 Mar 2024 at 14:31, Wu Chien-hung <chienhung.wu@example.com.tw> wrote:|"
         "爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。"},
        {"a line cut inside a phrase, which then reads like a label",
         "> 報告第三頁的表格數字好像對不起來，可能是公式參照錯了欄位。|"
         "> 看起來第二季的成長最明顯，所以下個月的說明會我們需要準備的東西|"
         "> 有：名牌和礦泉水。|> 時間：下午兩點",
         "報告第三頁的表格數字好像對不起來，可能是公式參照錯了欄位。|"
         "看起來第二季的成長最明顯，所以下個月的說明會我們需要準備的東西有：名牌和礦泉水。|時間：下午兩點"},
        {"an attribution wrapped before its last word",
         "> 在 2024年3月6日 下午2:49，張美玲 <meiling@example.com.tw>|> 寫道：|"
         ">> 爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸|>> 的東西。",
         "在 2024年3月6日 下午2:49，張美玲 <meiling@example.com.tw> 寫道：|"
         "爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。"},
        {"an attribution cut inside its address, right after a dot",
         "> 在 2024年3月20日 下午2:22，李大華 <tahua.lee@example.com.|> tw> 寫道：|> > 謝謝大家。",
         "在 2024年3月20日 下午2:22，李大華 <tahua.lee@example.com.tw> 寫道：|謝謝大家。"},
        {"an attribution whose address moved down whole with the header word",
         "> 在 2024年3月23日 下午2:35，陳志明|> <chihming@example.com.tw> 寫道：|"
         "> > 我把上課的筆記整理成一份講義，需要的同學可以跟我拿。|> > "
         "如果當天無法參加，請在星期二中午以前回信告訴我。",
         "在 2024年3月23日 下午2:35，陳志明 <chihming@example.com.tw> 寫道：|"
         "我把上課的筆記整理成一份講義，需要的同學可以跟我拿。|"
         "如果當天無法參加，請在星期二中午以前回信告訴我。"},
        {"an attribution whose tail a wrapper wrote one marker up, or with no prefix",
         "> > 在 2024年3月22日 下午2:51，黃淑芬|> <shufen.huang@example.com.tw> 寫道：|> > > 同意|> >|"
         "> On Tue, 4 Mar 2024 at 14:55, Lee Ta-hua|<tahua.lee@example.com.tw> wrote:|>> 辛苦了，週五見。",
         "在 2024年3月22日 下午2:51，黃淑芬 <shufen.huang@example.com.tw> 寫道：|同意||"
         "On Tue, 4 Mar 2024 at 14:55, Lee Ta-hua <tahua.lee@example.com.tw> wrote:|辛苦了，週五見。"},
        {"an attribution wrapped where every other line of the letter is short",
         "> On Tue, 10 Mar 2024 at 14:14, Lin Ya-ting|> <yating.lin@example.com.tw> wrote:|> > 好的，收到。|"
         "> 在 2024年3月17日 下午2:15，王小明|> <hsiaoming@example.com.tw> 寫道：|> > 謝謝！",
         "On Tue, 10 Mar 2024 at 14:14, Lin Ya-ting <yating.lin@example.com.tw> wrote:|好的，收到。|"
         "在 2024年3月17日 下午2:15，王小明 <hsiaoming@example.com.tw> 寫道：|謝謝！"},
        {"a wrapper that copies the line's indentation onto its continuation",
         ">   院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工|>   作。|"
         ">   老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍。」|>     另起一段",
         "  院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工作。|"
         "  老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍。」|    另起一段"},
        {"... onto a continuation a mailer cut before a space, which it keeps after the copy",
         ">   院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工|>   作。|"
         ">   Please let me know if anything is unclear. We will also need the list|>    of names.",
         "  院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工作。|"
         "  Please let me know if anything is unclear. We will also need the list of names."},
        {"... onto a continuation that starts with closing punctuation",
         ">   爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。|"
         ">   老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍。|>   」",
         "  爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。|"
         "  老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍。」"},
        {"... or with the \"…\" its line ends in",
         ">   最近天氣變化很大，早晚溫差將近十度，大家要注意保暖的衣物…|>   …|"
         ">   老闆剛剛說：「這個案子一定要在年底前結案。」",
         "  最近天氣變化很大，早晚溫差將近十度，大家要注意保暖的衣物……|"
         "  老闆剛剛說：「這個案子一定要在年底前結案。」"},
        {"a wrapper that drops the prefix, seen once where the line shows its cut",
         "我們下週三下午兩點在三樓會議室開會，請大家準時出席，並且記得先看過附件資料。|"
         "> 王小明 寫道：|> > 爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東|> 西。|> > 謝謝！",
         "我們下週三下午兩點在三樓會議室開會，請大家準時出席，並且記得先看過附件資料。|"
         "王小明 寫道：|爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。|謝謝！"},
        {"... and one that copies it onto a Latin word's continuation",
         ">   I have gone through it with the team and we are happy with most of|>   the changes.|"
         ">   Please let me know if anything is unclear. We will also need the|>   updated list.",
         "  I have gone through it with the team and we are happy with most of the changes.|"
         "  Please let me know if anything is unclear. We will also need the updated list."},
        {"... and, seen once, onto a Latin word's continuation where the line reached the column",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|"
         ">   I have gone through it with the team and we are happy with|>   most of the changes.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "  I have gone through it with the team and we are happy with most of the changes."},
        {"... or where two other breaks show the column",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定|> 後另行通知。|"
         "> 會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家|> 先看過。|"
         ">   I have gone through it with the team and we are happy with|>   most of the changes.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家先看過。|"
         "  I have gone through it with the team and we are happy with most of the changes."},
        {"... or onto a capital after a Latin word, where the line reached the column",
         ">   院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工|>   作。|"
         ">   Could you check with the factory and the two shops whether the end of|>   March?",
         "  院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工作。|"
         "  Could you check with the factory and the two shops whether the end of March?"},
        {"... and, seen twice, a paragraph's last line where the author wrapped other lines by hand",
         ">   院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工|>   作。|>|"
         ">   老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍，大家加|>   油。」|>|"
         ">   I have gone through it with the team and we are happy with most of the|>   changes.|>|"
         "> Thanks for sending the revised schedule so quickly, it all looks fine to|"
         "> me and the team, and we will send the signed copy back to you next week.",
         "  院子裡的桂花開了，整條巷子都聞得到香味。我想了很久，還是決定接下這份工作。||"
         "  老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍，大家加油。」||"
         "  I have gone through it with the team and we are happy with most of the changes.||"
         "Thanks for sending the revised schedule so quickly, it all looks fine to|"
         "me and the team, and we will send the signed copy back to you next week."},
        {"... but not where it alone shows the copy, short of a column no other break shows",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定|> 後另行通知。|"
         ">   I have gone through it with the team and we are happy with|>   most of the changes.",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "  I have gone through it with the team and we are happy with|  most of the changes."},
        {"... and, seen twice, onto a word wrap whose next line starts with a capital",
         ">   I have gone through it with the team and we are happy with most of|>   the changes.|"
         ">   Please let me know if anything is unclear. We will also need the|>   updated list.|"
         ">   Could you check with the factory and the shop whether the end of|>   March works?",
         "  I have gone through it with the team and we are happy with most of the changes.|"
         "  Please let me know if anything is unclear. We will also need the updated list.|"
         "  Could you check with the factory and the shop whether the end of March works?"},
        {"... but a word wrap is no cut where only the copy's break shows the column, though three "
         "lines end at it before a word in lower case",
         "> 在 2024年3月16日 下午2:47，張美玲 <meiling@example.com.tw> 寫道：|>> Dear Kevin,|"
         ">>   The workshop starts at nine, and lunch will be served in the|"
         ">> lobby. Please let me know if anything is unclear. We will also|"
         ">> need the updated price list before our meeting next Tuesday.|> |"
         ">   Thanks for sending the revised schedule so quickly. Sorry for|>   the|"
         ">   late reply, I was travelling all of last week.",
         "在 2024年3月16日 下午2:47，張美玲 <meiling@example.com.tw> 寫道：|Dear Kevin,|"
         "  The workshop starts at nine, and lunch will be served in the|"
         "lobby. Please let me know if anything is unclear. We will also|"
         "need the updated price list before our meeting next Tuesday.||"
         "  Thanks for sending the revised schedule so quickly. Sorry for the|"
         "  late reply, I was travelling all of last week."},
        {"a Latin word moved down gets back its space from the ideograph before it",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|"
         "> 會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，我用|> Excel 整理。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。|"
         "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，我用 Excel 整理。"},
        {"... but none where the lines write Latin right against ideographs",
         "> 會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，我用|> Excel整理成PDF檔。",
         "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，我用Excel整理成PDF檔。"},
        {"a letter wrapped twice, where one rebuilt line is wider than the sender's column",
         "> 會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請|> 大家先|> 看過。|"
         "> 過年的車票我已經買好了，二十八號早上九點的高鐵。家裡的冷氣|> 這兩天|> 怪怪的，|"
         "> 我已經打電話叫師傅星期四來看。|>|"
         "> realistic? The only open point is the delivery date for the|> second batch. I|"
         "> have gone through it with the team.",
         "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家先看過。|"
         "過年的車票我已經買好了，二十八號早上九點的高鐵。家裡的冷氣這兩天怪怪的，|"
         "我已經打電話叫師傅星期四來看。||"
         "realistic? The only open point is the delivery date for the second batch. I|"
         "have gone through it with the team."},
        {"a line wrapped twice in three pieces: the break after its short piece shows the first column alone",
         "> 如果 VPN 連不上，請先把電腦重新開機，再試一次。|"
         "> 這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了|> 百|> 分之八。|"
         "> 家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。|>|"
         "> Could you check with the factory whether the end of March is|> still realistic?",
         "如果 VPN 連不上，請先把電腦重新開機，再試一次。|"
         "這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了百分之八。|"
         "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。||"
         "Could you check with the factory whether the end of March is still realistic?"},
        {"... also where typed lines rebuilt whole stand wider than the sender's column, each its own width",
         "> 如果 VPN 連不上，請先把電腦重新開機，再試一次。|"
         "> 這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了|> 百|> 分之八。|"
         "> 家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。|>|"
         "> Could you check with the factory whether the end of March is|> still realistic?|"
         "> We will also need the updated price list before our meeting|> next Tuesday.|"
         "> The workshop starts at nine, and lunch will be served in the|> lobby.|"
         "> I have gone through it with the team and we are happy with|> most of it.",
         "如果 VPN 連不上，請先把電腦重新開機，再試一次。|"
         "這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了百分之八。|"
         "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。||"
         "Could you check with the factory whether the end of March is still realistic?|"
         "We will also need the updated price list before our meeting next Tuesday.|"
         "The workshop starts at nine, and lunch will be served in the lobby.|"
         "I have gone through it with the team and we are happy with most of it."},
        {"a text re-wrapped at one column by each of two replies after its sender: a wrap for each",
         ">> 陳經理您好：|>>|>> (1) 住宿由公司統一安排，房間號碼會在出發前一天用簡訊通|>> 知|>> 各位同|>> "
         "仁。|"
         ">> (2) 請自備環保餐具|>> (3) 報名截止日是五月三十一日，名額有限，額滿為止。|>>|"
         ">>> 下個月起，公司的咖啡機改成投幣使用，一杯十元，收入全部|>>> 捐給附|>>> 近|>>> 的育幼院。|"
         ">>> 若有任何疑問，歡迎隨時與我聯絡。",
         "陳經理您好：||(1) 住宿由公司統一安排，房間號碼會在出發前一天用簡訊通知各位同仁。|"
         "(2) 請自備環保餐具|(3) 報名截止日是五月三十一日，名額有限，額滿為止。||"
         "下個月起，公司的咖啡機改成投幣使用，一杯十元，收入全部捐給附近的育幼院。|"
         "若有任何疑問，歡迎隨時與我聯絡。"},
        {"a level whose widest lines an earlier pass rebuilt, its column shown by phrases cut at it",
         "> > > 妹妹下個月要搬到台中工作，房子已經找好了，離公司走路|> > 十分|> > 鐘。|"
         "> > > 網站的 SSL 憑證下週到期，記得要提前更新，不然客戶會|> > 看到|> > 警告。|"
         "> > > Thanks for sending the revised schedule so quickly.|"
         "> > > I am sorry, I was travelling all of last week. The|> > slides from|"
         "> > > yesterday's talk are attached, together with the|> > recording link.",
         "妹妹下個月要搬到台中工作，房子已經找好了，離公司走路十分鐘。|"
         "網站的 SSL 憑證下週到期，記得要提前更新，不然客戶會看到警告。|"
         "Thanks for sending the revised schedule so quickly.|"
         "I am sorry, I was travelling all of last week. The slides from|"
         "yesterday's talk are attached, together with the recording link."},
        {"a level whose widest lines an earlier pass rebuilt, its column shown by markers lost at it",
         ">> 下午的簡報延到四點，因為投影機還在維修。機票和飯店都訂好了，|> 行程表在附件裡，|"
         ">> 請再幫我確認一次。如果 VPN 連不上，請先把電腦重新開機，再|> 試|> 一次。|"
         ">> 家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。|"
         ">> (3) 請在星期四以前把出差申請單交給部門助理，並附上預估的交|> 通費用",
         "下午的簡報延到四點，因為投影機還在維修。機票和飯店都訂好了，行程表在附件裡，|"
         "請再幫我確認一次。如果 VPN 連不上，請先把電腦重新開機，再試一次。|"
         "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。|"
         "(3) 請在星期四以前把出差申請單交給部門助理，並附上預估的交通費用"},
        {"a URL broken after its query mark, where the query did not fit",
         "> 會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大|> 家先看過。|> 詳細資訊請見：|"
         "> https://calendar.example.com/event?|> id=7f3a9c21-5b6d-4e8f-a0b1-c2d3e4f5a6b7",
         "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家先看過。|詳細資訊請見：|"
         "https://calendar.example.com/event?id=7f3a9c21-5b6d-4e8f-a0b1-c2d3e4f5a6b7"},
        {"a paragraph typed as one line, cut into pieces wider together than a rebuilt line may be",
         "> 上次你問我關於出國唸書的事情，我想了很久，覺得還是要先把自己的目標想清|"
         "> 楚，再來決定要去哪一個國家、唸什麼科系，不然花了很多錢和時間，最後才發|"
         "> 現不是自己想要的，那就太可惜了。另外語言考試也要早點準備，很多學校的申|"
         "> 請截止日都在年底，時間其實沒有想像中那麼多。|>|> 有空再聊！",
         "上次你問我關於出國唸書的事情，我想了很久，覺得還是要先把自己的目標想清楚，再來決定要去哪一個國家、"
         "唸什麼科系，不然花了很多錢和時間，最後才發現不是自己想要的，那就太可惜了。另外語言考試也要早點準備"
         "，"
         "很多學校的申請截止日都在年底，時間其實沒有想像中那麼多。||有空再聊！"},
        {"a long line in two pieces, where the level's other lines were typed long too",
         "> 上次你問我關於出國唸書的事情，我想了很久，覺得還是要先把自己的目標想清|"
         "> 楚，再來決定要去哪一個國家、唸什麼科系，不然花了很多錢和時間，最後才發|"
         "> 現不是自己想要的，那就太可惜了。|>|"
         "> 我下個月會回台北一趟，到時候我們再約出來吃個飯好好聊聊，順便把你要的那|> 幾本書帶給你。",
         "上次你問我關於出國唸書的事情，我想了很久，覺得還是要先把自己的目標想清楚，再來決定要去哪一個國家、"
         "唸什麼科系，不然花了很多錢和時間，最後才發現不是自己想要的，那就太可惜了。||"
         "我下個月會回台北一趟，到時候我們再約出來吃個飯好好聊聊，順便把你要的那幾本書帶給你。"},
        {"... also where the level's first witnesses are ordinary wraps",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通|> 知。|>|"
         "> 這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理，請再等一|> 下。|>|"
         "> 上次你問我關於出國唸書的事情，我想了很久，覺得還是要先把自己的目標想清|"
         "> 楚，再來決定要去哪一個國家、唸什麼科系，不然花了很多錢和時間，最後才發|"
         "> 現不是自己想要的，那就太可惜了。|>|"
         "> 我下個月會回台北一趟，到時候我們再約出來吃個飯好好聊聊，順便把你要的那|> 幾本書帶給你。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理，請再等一下。||"
         "上次你問我關於出國唸書的事情，我想了很久，覺得還是要先把自己的目標想清楚，再來決定要去哪一個國家、"
         "唸什麼科系，不然花了很多錢和時間，最後才發現不是自己想要的，那就太可惜了。||"
         "我下個月會回台北一趟，到時候我們再約出來吃個飯好好聊聊，順便把你要的那幾本書帶給你。"},
        {"a paragraph typed as one line whose short end is three pieces on, beside a list item in two",
         "> 陳經理您好：|> 1. 整理照片並上傳到社團的雲端相簿，如果當天無法參加，請在星期二中午以前|> "
         "回信告訴我。|>|"
         "> 機票和飯店都訂好了，行程表在附件裡，請再幫我確認一次。這份報告的初稿我|"
         "> 放在 Google Drive 上面，有問題請直接在文件裡留言。家裡的冷氣這兩天怪怪|"
         "> 的，我已經打電話叫師傅星期四來看。我想了很久，還是決定接下這份工作——|> 雖然要搬家，但機會難得。",
         "陳經理您好：|1. 整理照片並上傳到社團的雲端相簿，如果當天無法參加，請在星期二中午以前回信告訴我。||"
         "機票和飯店都訂好了，行程表在附件裡，請再幫我確認一次。這份報告的初稿我放在 Google Drive "
         "上面，有問題請直接在文件裡留言。家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。"
         "我想了很久，還是決定接下這份工作——|雖然要搬家，但機會難得。"},
        {"a paragraph typed as one line, a piece short of the column where kinsoku moved \"席。\" down",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> 這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處|> 理。|>|"
         "> 下週三下午兩點在三樓的大會議室開會，請各部門的主管們準時出|"
         "> 席。年終尾牙訂在一月十八日星期五的晚上，地點在市政府旁邊那家|> 餐廳，請大家準時出席。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理。||"
         "下週三下午兩點在三樓的大會議室開會，請各部門的主管們準時出席。年終尾牙訂在一月十八日星期五的晚上，"
         "地點在市政府旁邊那家餐廳，請大家準時出席。"},
        {"a paragraph typed as one line, one of its pieces cut right after \"，\"",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> 這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處|> 理。|>|"
         "> 下週三下午兩點在三樓的大會議室開季度檢討會，請各部門的主管準|"
         "> 時出席，會後大家一起到附近的餐廳吃個晚飯，順便討論年終尾牙，|"
         "> 尾牙訂在一月十八日星期五的晚上，地點在市政府旁邊那家日本餐|> 廳，請大家準時出席。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理。||"
         "下週三下午兩點在三樓的大會議室開季度檢討會，請各部門的主管準時出席，會後大家一起到附近的餐廳吃個晚"
         "飯，"
         "順便討論年終尾牙，尾牙訂在一月十八日星期五的晚上，地點在市政府旁邊那家日本餐廳，請大家準時出席。"},
        {"a long line in two pieces, cut right after the first character of a sentence",
         "> 因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確|> 定後另行通知。|>|"
         "> 這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處|> 理。|>|"
         "> 下週三下午兩點在三樓的大會議室開會，請各部門主管準時出席。年|"
         "> 終尾牙訂在一月十八日星期五晚上，地點在市政府旁邊的餐廳。",
         "因為颱風的關係，原訂本週六舉行的戶外活動將延到下個月，日期確定後另行通知。||"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理。||"
         "下週三下午兩點在三樓的大會議室開會，請各部門主管準時出席。年終尾牙訂在一月十八日星期五晚上，"
         "地點在市政府旁邊的餐廳。"},
        {"a lone tail with no prefix that goes on in lower case, with the quote back after it",
         "> Could you check with the factory whether the end of March|is still|> realistic?|"
         "> > 「你們到底什麼時候可以交貨？」我的新手機號碼是|> 0912-345-678，|"
         "> > 這學期的校外教學改到科學博物館，家長同意書請在星期五前|> 繳回。",
         "Could you check with the factory whether the end of March is still|realistic?|"
         "「你們到底什麼時候可以交貨？」我的新手機號碼是 0912-345-678，|"
         "這學期的校外教學改到科學博物館，家長同意書請在星期五前繳回。"},
        {"a wrapper that writes its continuations with no prefix",
         "> 因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定|後另行通知。|"
         "> 這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處|理。|> 謝謝！",
         "因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定後另行通知。|"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理。|謝謝！"},
        {"a tail one marker up that ends the quoted sentence, before the quote goes on",
         "> > > We will also need the updated price list before|> > our meeting next Tuesday.|"
         "> > > Could you check with the factory whether the end|"
         "> > > http://intranet.example.local/hr/leave-request-form.aspx?dept=sales&year=2024",
         "We will also need the updated price list before our meeting next Tuesday.|"
         "Could you check with the factory whether the end|"
         "http://intranet.example.local/hr/leave-request-form.aspx?dept=sales&year=2024"},
        {"a tail with no prefix that starts the next sentence of a full line that ends one",
         "> 因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定|後另行通知。|"
         "> 家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四下午來看。|我用 Excel|"
         "> 把這三年的數據整理成圖表，看起來第二季的成長最明顯。",
         "因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定後另行通知。|"
         "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四下午來看。我用 Excel|"
         "把這三年的數據整理成圖表，看起來第二季的成長最明顯。"},
        {"... or one marker fewer",
         "> > 因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定|> 後另行通知。|"
         "> > 這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司過來處|> 理。|"
         "> > 家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四下午來看。|> 我用 Excel|"
         "> > 把這三年的數據整理成圖表，看起來第二季的成長最明顯。",
         "因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定後另行通知。|"
         "這批貨的包裝有幾箱破損，我已經拍照存證，也通知了物流公司過來處理。|"
         "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四下午來看。我用 Excel|"
         "把這三年的數據整理成圖表，看起來第二季的成長最明顯。"},
        {"... but an answer that ends its sentence there stays apart",
         "> 因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定|後另行通知。|"
         "> 家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四下午來看。|好的，我知道了。|"
         "> 把這三年的數據整理成圖表，看起來第二季的成長最明顯。",
         "因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定後另行通知。|"
         "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四下午來看。|好的，我知道了。|"
         "把這三年的數據整理成圖表，看起來第二季的成長最明顯。"},
        {"a deeper level's column below a rebuilt line that one line alone is full at",
         "> 在 2024年3月20日 下午2:22，周佩君 <peichun@example.com.tw> 寫|> 道：|"
         "> > > 本週五是小林在公司的最後一天，中午大家一起吃個飯幫他送|> > > 行。|> > >|"
         "> > > We will also need the updated price list before our|> > > meeting next|"
         "> > > Tuesday. Could you check with the factory whether the|> > > end|> > > of|"
         "> > > March is still realistic? The only open point is the|> > > delivery|> > > date.|> >|"
         "> > 明天早上八點到十點會更新 email 伺服器，這段時間可能收不|> > 到信。|> >|"
         "> > 停車場的重新劃線工程從本週五晚上開始，週末請不要把車停在|> > 地下二樓。",
         "在 2024年3月20日 下午2:22，周佩君 <peichun@example.com.tw> 寫道：|"
         "本週五是小林在公司的最後一天，中午大家一起吃個飯幫他送行。||"
         "We will also need the updated price list before our meeting next|"
         "Tuesday. Could you check with the factory whether the end of|"
         "March is still realistic? The only open point is the delivery|date.||"
         "明天早上八點到十點會更新 email 伺服器，這段時間可能收不到信。||"
         "停車場的重新劃線工程從本週五晚上開始，週末請不要把車停在地下二樓。"},
        {"a deeper level's column below a wide typed line, where closing punctuation hangs past it",
         "> 1、住宿由公司統一安排，房間號碼會在出發前一天用簡訊通知各位同仁|> 2、請自備環保餐具|>|> 王小明 "
         "寫道：|"
         "> > 上週寄出的樣品，客戶說顏色比預期的深一點，但整體品質還不錯。|"
         "> > 老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會|> > 被砍。」|"
         "> > 我用 Excel 把這三年的數據整理成圖表，看起來第二季的成長最明|> > 顯。|"
         "> > 停車場的重新劃線工程從本週五晚上開始，週末請不要把車停在地|> > 下二樓。",
         "1、住宿由公司統一安排，房間號碼會在出發前一天用簡訊通知各位同仁|2、請自備環保餐具||王小明 寫道：|"
         "上週寄出的樣品，客戶說顏色比預期的深一點，但整體品質還不錯。|"
         "老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍。」|"
         "我用 Excel 把這三年的數據整理成圖表，看起來第二季的成長最明顯。|"
         "停車場的重新劃線工程從本週五晚上開始，週末請不要把車停在地下二樓。"},
        {"a deeper level's lone cut at its widest typed line less the hanging stop, beside a rebuilt line",
         "> 新的印表機不支援舊版的驅動程式，請到 IT 的網頁下載最新版。上次提|> 到的合約草稿，|> 王小明 "
         "寫道：|"
         "> >> 這次活動需要準備的東西有：名牌、簽到表、延長線和兩箱礦泉水。|> >|"
         "> >> 由於颱風逼近，公司決定明天停止上班，已經排定的客戶拜訪請自|> >> 行改期。|"
         "> >> 下週三下午兩點在三樓會議室開季度檢討會，請各部門主管準時出|> >> 席。",
         "新的印表機不支援舊版的驅動程式，請到 IT 的網頁下載最新版。上次提到的合約草稿，|王小明 寫道：|"
         "這次活動需要準備的東西有：名牌、簽到表、延長線和兩箱礦泉水。||"
         "由於颱風逼近，公司決定明天停止上班，已經排定的客戶拜訪請自行改期。|"
         "下週三下午兩點在三樓會議室開季度檢討會，請各部門主管準時出席。"},
        {"a deeper level whose widest line is rebuilt and unwitnessed, its column shown by its typed lines",
         "> - 請在星期四以前把出差申請單交給部門助理，並附上預估的交通費用|>|> 王小明 寫道：|"
         "> > (3) 請在星期四以前把出差申請單交給部門助理，並附上預估的|> > 交通費用|"
         "> > 院子裡的桂花開了，整條巷子都聞得到香味。抽獎的獎品清單還|> > 在整理，|"
         "> > 有想法的同事可以直接跟福委會說。我的新手機號碼是|> > 0912-345-678，|> > "
         "舊的號碼下個月就會停用。|> >|"
         "> > 網站的 SSL 憑證下週到期，記得要提前更新，不然客戶會看到警|> > 告。|"
         "> > 倉庫那邊回報說第二批貨還卡在海關，最快也要下星期一才能放|> > 行。",
         "- 請在星期四以前把出差申請單交給部門助理，並附上預估的交通費用||王小明 寫道：|"
         "(3) 請在星期四以前把出差申請單交給部門助理，並附上預估的交通費用|"
         "院子裡的桂花開了，整條巷子都聞得到香味。抽獎的獎品清單還在整理，|"
         "有想法的同事可以直接跟福委會說。我的新手機號碼是 0912-345-678，|舊的號碼下個月就會停用。||"
         "網站的 SSL 憑證下週到期，記得要提前更新，不然客戶會看到警告。|"
         "倉庫那邊回報說第二批貨還卡在海關，最快也要下星期一才能放行。"},
        {"a middle piece one marker up that ends in a comma, under a quoted line that ends a sentence",
         "> 李大華 寫道：|>> 黃小姐，您好|>> 對方的窗口換人了，新的聯絡人是陳小姐，她的分機是 215。|"
         "> 分組名單已經公布了，|>> 我們這組有五個人，下週一中午在圖書館討論。我用 Excel|"
         ">> 把這三年的數據整理成圖表，看起來第二季的成長最明顯。|>>|"
         ">> 我想了很久，還是決定接下這份工作——雖然要搬家，但機|> 會難得。|"
         ">> 運動會當天早上七點半集合，請穿運動服並自備水壺。我用|> Excel|"
         ">> 把這三年的數據整理成圖表，看起來第二季的成長最明顯。",
         "李大華 寫道：|黃小姐，您好|對方的窗口換人了，新的聯絡人是陳小姐，她的分機是 "
         "215。分組名單已經公布了，|"
         "我們這組有五個人，下週一中午在圖書館討論。我用 "
         "Excel|把這三年的數據整理成圖表，看起來第二季的成長最明顯。||"
         "我想了很久，還是決定接下這份工作——雖然要搬家，但機會難得。|"
         "運動會當天早上七點半集合，請穿運動服並自備水壺。我用 "
         "Excel|把這三年的數據整理成圖表，看起來第二季的成長最明顯。"},
        {"a text wrapped twice leaves a clause's tail under a full line that ends a sentence",
         "> > 下個月的讀書會要讀的是一本關於城市散步的書，書名我再傳給|> > 大家。|"
         "> > 手機版的 App 目前只支援 Android，iOS 版預計明年三月推出。|> > 若有任何疑問，|"
         "> > 歡迎隨時與我聯絡。社區管委會決定下個月起調整管理費，每坪|> > 增加五元。我用 Excel|"
         "> > 把這三年的數據整理成圖表，看起來第二季的成長最明顯。",
         "下個月的讀書會要讀的是一本關於城市散步的書，書名我再傳給大家。|"
         "手機版的 App 目前只支援 Android，iOS 版預計明年三月推出。若有任何疑問，|"
         "歡迎隨時與我聯絡。社區管委會決定下個月起調整管理費，每坪增加五元。我用 Excel|"
         "把這三年的數據整理成圖表，看起來第二季的成長最明顯。"},
        {"... or the first Latin words of a sentence that goes on in lower case",
         "> Thanks for sending the revised schedule so quickly.|> Sorry for the late|"
         "> reply, I was travelling all of last week. The slides|> from yesterday's|"
         "> talk are attached, together with the recording link.|> Best regards|"
         "> Tom Chen, Sales Manager, Example Trading Co.",
         "Thanks for sending the revised schedule so quickly. Sorry for the late|"
         "reply, I was travelling all of last week. The slides from yesterday's|"
         "talk are attached, together with the recording link.|Best regards|"
         "Tom Chen, Sales Manager, Example Trading Co."},
        {"... but a poem's short lines under such a line are the author's",
         "> 下個月的讀書會要讀的是一本關於城市散步的書，書名我再傳給|> 大家。|"
         "> 手機版的 App 目前只支援 Android，iOS 版預計明年三月推出。|> 山路彎彎雲自閒，|> 溪水潺潺過竹林。",
         "下個月的讀書會要讀的是一本關於城市散步的書，書名我再傳給大家。|"
         "手機版的 App 目前只支援 Android，iOS 版預計明年三月推出。|山路彎彎雲自閒，|溪水潺潺過竹林。"},
        {"an author's own attribution right under the end of their sentence",
         "> Thanks for the revised schedule. The workshop starts at nine, and lunch will be|"
         "> served in the meeting room on the third floor next to the lift.|> Bob wrote:|"
         ">> 爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸|>> 的東西。",
         "Thanks for the revised schedule. The workshop starts at nine, and lunch will be|"
         "served in the meeting room on the third floor next to the lift.|Bob wrote:|"
         "爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every letter is read with the same marker, ">", also those that write it as ">>" or mix
        // both forms. Only the text is compared; the kinds of join and the map to the input lines
        // have tests of their own.
        EXPECT_EQ(bars(smartJoin(crlf(c.letter), ">").text), bars(crlf(c.expected)));
    }
}

// Letters that no mail program wrapped come out as they were typed, less
// their markers and trailing blanks; and smart joining of its own output
// changes nothing.
TEST(SmartJoin, LeavesLettersNoMailerWrappedAsTyped)
{
    // Each letter has as many breaks as its expected text, so a case fails if even one pair of
    // lines is joined. The letters are close to ones that would be joined, with long lines
    // followed by short ones, to show what must hold smart joining back.
    struct Case {
        const char *what;
        // Some of these letters have no marker although ">" is passed below. They are read as
        // unquoted text, so their widths are those of the text alone, without the two columns for
        // "> ".
        std::string letter;
        // This is the letter less its markers, with one exception: a signature separator typed as
        // "--" comes out as "-- ", so there the output is one space longer than the input.
        std::string expected;
    };
    // In the letter filled by hand, the three long lines are 68, 66 and 64 columns wide with "> ",
    // and each ends in "，". The widths are close enough to look like a wrap column, yet each line
    // stops where its clause does. The breaks are therefore the author's, and the short last line
    // must not be drawn up to the line before it.
    const Case cases[] = {
        {"the widest line alone is no wrap column, and a Latin full stop ends a sentence",
         "Hi Tom,|Thanks for the update on the quarterly numbers. I will review them.|Best regards",
         "Hi Tom,|Thanks for the update on the quarterly numbers. I will review them.|Best regards"},
        {"lines filled by hand to one width, each ending in its clause's punctuation",
         "> 我們這個週末會回家吃飯，大概星期六中午到，過年的車票也已經買好了，|"
         "> 二十八號早上九點的高鐵，這批貨的包裝有幾箱破損，我已經拍照存證，|"
         "> 也通知物流公司來處理，倉庫那邊回報說第二批貨還卡在海關的倉庫，|> 下星期一才能放行。",
         "我們這個週末會回家吃飯，大概星期六中午到，過年的車票也已經買好了，|"
         "二十八號早上九點的高鐵，這批貨的包裝有幾箱破損，我已經拍照存證，|"
         "也通知物流公司來處理，倉庫那邊回報說第二批貨還卡在海關的倉庫，|下星期一才能放行。"},
        {"a Latin sentence before a Chinese line",
         "> Thanks for the update on the quarterly numbers. I will review them.|> 麻煩您了",
         "Thanks for the update on the quarterly numbers. I will review them.|麻煩您了"},
        {"a signature under a paragraph typed on one line",
         "王老師您好：|這學期承蒙您的照顧，全班同學都非常感謝您在課堂內外給我們的幫助|學生 小明 敬上",
         "王老師您好：|這學期承蒙您的照顧，全班同學都非常感謝您在課堂內外給我們的幫助|學生 小明 敬上"},
        {"a URL on its own line under a label",
         "> The form is here:|> https://example.com/forms/2024/registration-form-final.pdf|> Thanks,",
         "The form is here:|https://example.com/forms/2024/registration-form-final.pdf|Thanks,"},
        {"the signature separator keeps its space, and the signature its lines",
         "> 謝謝大家這學期的幫忙，下學期的課表我會在寒假前寄給各位同學參考|> -- |> 王小明|> 資訊工程學系",
         "謝謝大家這學期的幫忙，下學期的課表我會在寒假前寄給各位同學參考|-- |王小明|資訊工程學系"},
        {"a separator typed without its space gets it", "祝 好|--|王小明", "祝 好|-- |王小明"},
        {"an answer typed between the quoted lines",
         "> 請問下週的會議要準備什麼資料？報告的格式有沒有規定，要用什麼字型？|我們用標楷體|"
         "> 另外，會議地點在哪裡？|在三樓的大會議室。",
         "請問下週的會議要準備什麼資料？報告的格式有沒有規定，要用什麼字型？|我們用標楷體|"
         "另外，會議地點在哪裡？|在三樓的大會議室。"},
        {"an answer typed after a quoted line that goes on is no continuation of it",
         "> 因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定後，|好的|"
         "> 我會再通知大家。這批貨的包裝有幾箱破損，我已經拍照存證。",
         "因為颱風的關係，原訂本週六的戶外活動將延到下個月，日期確定後，|好的|"
         "我會再通知大家。這批貨的包裝有幾箱破損，我已經拍照存證。"},
        {"a paragraph's last line under a full line that goes on in lower case shows no cut",
         "> Hi Tom,|>|> I have gone through it with the team and we are happy with most of the|> changes.|>|"
         "> Best regards,",
         "Hi Tom,||I have gone through it with the team and we are happy with most of the|changes.||Best "
         "regards,"},
        {"a lone full line that ends in an ideograph before a Latin word shows no mailer's cut",
         "> 新進同仁的座位安排在靠窗那一排，電腦和電話都已經準備好了。|"
         "> 我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|> Debian 12 了。|"
         "> 小狗昨天去打預防針，醫生說牠有點太胖，要控制飯量。",
         "新進同仁的座位安排在靠窗那一排，電腦和電話都已經準備好了。|"
         "我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用|Debian 12 了。|"
         "小狗昨天去打預防針，醫生說牠有點太胖，要控制飯量。"},
        {"a sentence with a wide gap is no table",
         "> 這次的活動地點在台北車站附近   請大家提早十分鐘到場，我們會準時開始喔|> 有問題可以打給我",
         "這次的活動地點在台北車站附近   請大家提早十分鐘到場，我們會準時開始喔|有問題可以打給我"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The result is kept, because it is both compared and read again. In the second reading
        // the markers are gone, so a line that was 62 columns wide with "> " is now 60 wide and at
        // depth 0. No decision may turn on that difference.
        const std::string once = smartJoin(crlf(c.letter), ">").text;
        EXPECT_EQ(bars(once), bars(crlf(c.expected)));
        // The comparison is with the first result and not with c.expected. It tells whether the
        // output is stable even where the check above has already failed, so the two kinds of
        // failure can be told apart.
        EXPECT_EQ(bars(smartJoin(once, ">").text), bars(once)) << "not a fixed point";
    }
}

TEST(SmartJoin, CountsEachKindOfJoin)
{
    // A closing 」 alone on a line belongs to the quotation opened in the line above, so the join
    // is counted as strong evidence and not as one by width. 下課。 after it starts a new sentence
    // and stays on its own line: three lines in, one join, two lines out.
    const SmartJoinResult closing = smartJoin(
        crlf("> 老師最後說：「大家這次的作業都做得很好，下次上課前把訂正交給小老師即可。|> 」|> 下課。"),
        ">");
    EXPECT_EQ(closing.joins.strongEvidence, 1);
    EXPECT_EQ(closing.joins.total(), 1);

    // The first two lines end in a space, the soft break of format=flowed, and the third does not.
    // The space is the only thing that sets them apart, so an editor that trims spaces before "|"
    // would change what is tested.
    const std::string flowedLetter = "> This is a flowed paragraph that the sender's mailer broke |"
                                     "> at a space; the space stays at the end of the line. |"
                                     "> Hard break here.|"
                                     "> Next line.";
    const SmartJoinResult flowed = smartJoin(crlf(flowedLetter), ">");
    // Two soft breaks give two joins: the second line onto the first, and "Hard break here." onto
    // both. That third line has no trailing space, so "Next line." is not taken on.
    EXPECT_EQ(flowed.joins.flowed, 2);
    EXPECT_EQ(flowed.joins.total(), 2);
    EXPECT_EQ(flowed.firstInputLine, (std::vector<std::int64_t>{0, 3}));
}

// The writing takes the ends of a join's lines from the lengths their
// reading noted, which a byte holds only up to 254: lines around that
// length must come out whole all the same.
TEST(SmartJoin, JoinsFlowedLinesOfAnyLengthWhole)
{
    // Builds a quoted line of exactly `bytes` bytes that ends in a space, made of words of one
    // letter. The count includes the "> " at the start, because the lengths under test are those
    // of input lines. All characters are ASCII, so bytes and columns are the same here.
    const auto softLine = [](std::size_t bytes, char word) {
        std::string line = "> ";
        // Each round adds 5 bytes, and the bound leaves room for one more word and its space. For
        // 60 bytes the line grows from 2 to 57 in eleven rounds, because 52 + 6 is still below 60
        // and 57 + 6 is not.
        while (line.size() + 6 < bytes)
            line += std::string(4, word) + ' ';
        // The last word takes up what is left, less one byte for the space: at 57 of 60 bytes that
        // is two letters. The loop stops with at least 2 bytes to go, so the subtraction cannot
        // wrap below zero and the word is never empty.
        line += std::string(bytes - line.size() - 1, word) + ' ';
        return line;
    };
    // 253 to 256 lie on both sides of the limit of 254, one step at a time. 60 and 300 are well
    // away from it on either side, so a failure at the four middle lengths alone points to the
    // limit itself.
    for (const std::size_t bytes : {60, 253, 254, 255, 256, 300}) {
        // Two lines in a row have the length under test, so it is met both at the start of a join
        // and inside it. Each line uses its own letter, which makes a piece that is lost, doubled
        // or taken from the wrong line easy to see in the output.
        const std::string first = softLine(bytes, 'a');
        const std::string second = softLine(bytes, 'b');
        const std::string third = softLine(80, 'c');
        // Guards the helper: if it were off by a byte, the lengths around 254 would no longer be
        // the ones tested and the test could pass without reaching the limit.
        ASSERT_EQ(first.size(), bytes);
        const SmartJoinResult joined =
            smartJoin(crlf(first + "|" + second + "|" + third + "|> Hard break here.|> Next line."), ">");
        // substr(2) takes off the marker and the one space after it, which is all that may be
        // lost. The trailing space of each soft line stays and separates it from the next. The
        // expected text is built from the same strings as the letter, so it holds for every
        // length.
        EXPECT_EQ(joined.text,
                  crlf(first.substr(2) + second.substr(2) + third.substr(2) + "Hard break here.|Next line."))
            << bytes << " bytes";
    }
}

TEST(SmartJoin, EmptyAndBreakOnlyLetters)
{
    // No text means no lines, so the map is empty too. Code that reads firstInputLine must not
    // count on a first entry.
    const SmartJoinResult empty = smartJoin("", ">");
    EXPECT_EQ(empty.text, "");
    EXPECT_TRUE(empty.firstInputLine.empty());

    // A break alone is one empty line, not two: nothing follows the break, so no second line
    // begins. The map has a single entry for it, and the break itself is kept.
    const SmartJoinResult oneBreak = smartJoin("\r\n", ">");
    EXPECT_EQ(oneBreak.text, "\r\n");
    EXPECT_EQ(oneBreak.firstInputLine, (std::vector<std::int64_t>{0}));

    // Blank quoted lines lose their markers and stay as empty lines; the
    // final line break stays.
    const SmartJoinResult blanks = smartJoin(crlf("> >|>|> > |"), ">");
    // The three lines have markers of depth two, one and two, and the last also has a trailing
    // space. All become empty, and "|||" is three empty lines, each with its break.
    EXPECT_EQ(bars(blanks.text), bars(crlf("|||")));
    // Each blank line keeps its own entry, so blank lines are neither joined with one another nor
    // dropped, whatever their depth was.
    EXPECT_EQ(blanks.firstInputLine, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST(SmartJoin, KeepsIndentationAndTakesOnlyOneSpaceAfterTheMarkers)
{
    // The classic strip deletes every leading space; here only the prefix
    // goes: markers with up to three spaces before each, and one space.
    const SmartJoinResult result =
        smartJoin(crlf(">     code();|   >  > 　　段落|>>x|    > not a quote"), ">");
    // In the first line five spaces follow the marker; one goes and four stay as the code's
    // indentation. In the second, three spaces before the first marker and two before the next are
    // still within the prefix, and the full-width spaces after it are content. In the last, four
    // spaces stand before ">", one more than a prefix allows, so the whole line is plain text and
    // keeps its marker.
    EXPECT_EQ(bars(result.text), bars(crlf("    code();|　　段落|x|    > not a quote")));
    // Four spaces before a marker after the prefix: the space stays, so
    // that the line does not read as quoted when it is read again.
    const SmartJoinResult fourSpaces = smartJoin(crlf(">    > x|"), ">");
    // The prefix is only the first ">", since four spaces stand before the second. Taking the
    // usual one space would leave three before ">", and three are allowed in a prefix. The next
    // reading would then strip a marker that this one took for text.
    EXPECT_EQ(bars(fourSpaces.text), bars(crlf("    > x|")));
    // The second reading finds four spaces before ">" and, as with the last line of the letter
    // above, sees no prefix at all.
    EXPECT_EQ(smartJoin(fourSpaces.text, ">").text, fourSpaces.text);
}

TEST(SmartJoin, EmptyMarkerRecognisesNoPrefix)
{
    // 31 characters, so 62 columns, or 64 with the "> " that counts as ordinary text in this test.
    const std::string full = "我們下週三下午兩點在三樓會議室開會，請大家準時出席，並先看過附";
    // With an empty marker both lines are unquoted text that happens to start with "> ". The first
    // one is cut inside 附件, so the second is joined to it, and its "> " ends up in the middle of
    // the rebuilt line. Seeing it there shows that the prefix was not recognised on the
    // continuation either.
    const SmartJoinResult result = smartJoin(crlf("> " + full + "|> 件資料。"), "");
    // Nothing is stripped, but the unquoted letter is still unwrapped.
    EXPECT_EQ(bars(result.text), bars(crlf("> " + full + "> 件資料。")));
}

// A line that starts something of its own stays on its own line, even
// after a full one it would otherwise continue.
TEST(SmartJoin, NeverJoinsALineThatStartsABlock)
{
    const std::string full = "這個週末的活動我們會照原訂計畫進行，如果有任何變動，"; // 52 with "> "
    // Each entry starts a block in its own way: labels with a full-width or a Latin colon, a name
    // before a colon, numbers in three styles, and a bullet. The first label takes up 39 bytes in
    // UTF-8, although it has only 13 characters.
    const char *const heads[] = {
        "時間：下午三點在二樓會議室", // a label, more than 32 bytes long
        "王邈：好的",
        "主旨：會議通知",
        "1、先報告進度",
        "（一）先報告進度",
        "① 先報告進度",
        "• 先報告進度",
        "Note: bring it",
    };
    // Two more lines broken at the same column show that a mailer wrapped
    // the letter there.
    const std::string witnesses = "|> " + full + "|> 再通知大家|> " + full + "|> 再通知大家";
    // The witnesses come out joined in every expectation below. This is part of the proof: if they
    // did not join, the column would not have been recognised, and the heads would stay apart for
    // the wrong reason.
    const std::string witnessesJoined = "|" + full + "再通知大家|" + full + "再通知大家";
    for (const char *head : heads) {
        SCOPED_TRACE(head);
        // `full` and the head stay on two lines while the same `full` takes on its tail twice
        // further down in the same letter. Nothing but the start of the next line differs. The
        // witnesses begin with "|> ", so they can be added straight after the head.
        EXPECT_EQ(bars(smartJoin(crlf("> " + full + "|> " + head + witnesses), ">").text),
                  bars(crlf(full + "|" + head + witnessesJoined)));
    }
    // The same width, not a block: it joins.
    EXPECT_EQ(bars(smartJoin(crlf("> " + full + "|> 再通知大家" + witnesses), ">").text),
              bars(crlf(full + "再通知大家" + witnessesJoined)));

    // After a line that ends inside a phrase, a Chinese label may be the
    // rest of it, cut before its colon; nothing else that starts a block is.
    const std::string midPhrase = "這個週末的活動我們會照原訂計畫進行如果有任何變動的話";
    // These letters have two lines only, without the witnesses. A subject label, a numbered item
    // and a Latin label all stay apart, even though the line above is unfinished. The opposite
    // case, where 有：名牌和礦泉水。 only looks like a label and is joined, is in the table of
    // UndoesTheWrapsOfEachLevel.
    for (const char *head : {"主旨：會議通知", "1、先報告進度", "Note: bring it"}) {
        SCOPED_TRACE(head);
        EXPECT_EQ(bars(smartJoin(crlf("> " + midPhrase + "|> " + head), ">").text),
                  bars(crlf(midPhrase + "|" + head)));
    }
}

// Every character outside ASCII is two columns wide, however many bytes it
// takes, and a line of full-width spaces is blank, however long.
TEST(SmartJoin, MeasuresLongRunsOfWideCharactersAsTheyShow)
{
    // The first line sets the column at 62 and ends its sentence; the second
    // is as wide in two-, three- and four-byte characters, so it is full and
    // takes the tail.
    const std::string first = times(29, "字") + "。";
    // Thirty characters, as in `first`, but of different sizes: 10 of three bytes, 10 of two, 9 of
    // four and one more of three make 89 bytes, against 90 for `first`. Both lines are 60 columns
    // wide, and 62 with "> ". Measuring that went by bytes or by one size of character would go
    // wrong somewhere in this mix.
    const std::string mixed = times(10, "字") + times(10, "é") + times(9, "\U0001F600") + "字";
    EXPECT_EQ(bars(smartJoin(crlf("> " + first + "|> " + mixed + "|> 尾巴。"), ">").text),
              bars(crlf(first + "|" + mixed + "尾巴。")));
    // U+0080 stands for the code page's single byte 0x80: one column. The
    // first line sets the column at 64 with twenty of them; counted two
    // wide, the column would be 84 and the second line not full.
    EXPECT_EQ(bars(smartJoin(crlf("> " + times(20, "\u0080") + times(20, "字") + "。|> " + times(31, "字") +
                                  "|> 尾巴。"),
                             ">")
                       .text),
              bars(crlf(times(20, "\u0080") + times(20, "字") + "。|" + times(31, "字") + "尾巴。")));
    // So it is at the end of a long line, after its last 16 bytes of wide
    // characters: the first line sets the column at 60, where the second is
    // full.
    const std::string narrowEnd = times(26, "字") + "。" + times(4, "\u0080");
    // The first line is 2 for "> ", 54 for 27 wide characters and 4 for the narrow ones, so 60.
    // The second is 2 and 58 for 29 characters, also 60, and therefore full. If the four at the
    // end were counted as two columns each, the first line would be 64 wide, the second would fall
    // short of it, and 尾巴。 would stay on its own line. The bare ">" keeps the two lines in
    // separate paragraphs.
    EXPECT_EQ(bars(smartJoin(crlf("> " + narrowEnd + "|>|> " + times(29, "字") + "|> 尾巴。"), ">").text),
              bars(crlf(narrowEnd + "||" + times(29, "字") + "尾巴。")));
    // Eight full-width spaces: a blank line that nothing joins across.
    EXPECT_EQ(
        bars(smartJoin(crlf("> " + times(30, "字") + "|> " + times(8, "\u3000") + "|> 尾巴。"), ">").text),
        bars(crlf(times(30, "字") + "||尾巴。")));
}

// A wrapper moves a character down together with the closing punctuation
// after it: the line before such a pair is full even where the character
// alone would have fitted.
TEST(SmartJoin, AFirstCharacterTakesTheClosingPunctuationAfterItAlong)
{
    const std::string full = times(25, "字"); // 52 wide with "> "
    // Two more lines of 52 columns, each followed by a tail, set the column at 52. The line under
    // test is narrower, so the column has to come from these and cannot be read from that line
    // itself.
    const std::string witnesses = "|> " + full + "|> 再通知大家|> " + full + "|> 再通知大家";
    const std::string witnessesJoined = "|" + full + "再通知大家|" + full + "再通知大家";
    // One character fewer than the column holds: one more wide character would fit exactly, and
    // two would not.
    const std::string shorter = times(24, "字"); // 50 wide with "> "
    // After a line of 50, 好 alone would end at 52 and fit. With the closing mark that must not
    // start a line it would end at 54, so a wrapper moves both down. The three marks are a corner
    // bracket, a curly quote, which also counts as two columns, and an exclamation mark.
    for (const char *next : {"好」他說", "好’他說", "好！他說"}) {
        SCOPED_TRACE(next);
        // The joined line is 25 characters before the rest of the sentence begins, with the
        // closing mark right after them. The witnesses must join here too, as they show that the
        // column was found.
        EXPECT_EQ(bars(smartJoin(crlf("> " + shorter + "|> " + next + witnesses), ">").text),
                  bars(crlf(shorter + next + witnessesJoined)));
    }
    // The counterpart: nothing closing follows 好, so it would have fitted at 52 and a wrapper
    // would have left it on the line above. The break was made by hand and stays. The letters
    // differ only in the character after 好, so that alone decides the result.
    EXPECT_EQ(bars(smartJoin(crlf("> " + shorter + "|> 好他說" + witnesses), ">").text),
              bars(crlf(shorter + "|好他說" + witnessesJoined)));
}

TEST(SmartJoin, ASentenceEndAtTheColumnJoinsOnlyWhereTheMailerCutsAnywhere)
{
    // A sentence's end that reached a well-witnessed column is taken for a
    // mailer's break only where the mailer cuts at the column whatever
    // stands there (the "，" at a line's start shows it). Elsewhere it is
    // as often where the author pressed Enter.
    const std::string full = "> " + times(25, "字");
    // 24 characters and "。" are 25, so this line is exactly as wide as `full`: 52 columns with its
    // prefix. The two differ only in that this one ends a sentence, so width cannot explain any
    // difference in how they are joined.
    const std::string endsAtColumn = "> " + times(24, "字") + "。";
    // Three full lines, of which the first two have their tails. The third has none yet: each
    // check below adds its own, and that tail is what makes the two letters different kinds of
    // letter.
    const std::string witnessed = full + "|> 尾一。|" + full + "|> 尾二。|" + full;
    // The third tail starts with "，", which a wrapper that respects punctuation would not have
    // moved to the start of a line. This mailer therefore cuts wherever the column falls, and the
    // "。" at 52 is just where it happened to cut. 後半句。 is joined although the line above ends a
    // sentence.
    EXPECT_EQ(bars(smartJoin(crlf(witnessed + "|> ，尾三。|" + endsAtColumn + "|> 後半句。"), ">").text),
              bars(crlf(times(25, "字") + "尾一。|" + times(25, "字") + "尾二。|" + times(25, "字") +
                        "，尾三。|" + times(24, "字") + "。後半句。")));
    // The same letter without that "，". The tails still show the column, so 尾三。 is joined as
    // before, but nothing shows a mailer that cuts anywhere. The line that ends in "。" keeps its
    // break, and 新的一句。 starts a line of its own.
    EXPECT_EQ(bars(smartJoin(crlf(witnessed + "|> 尾三。|" + endsAtColumn + "|> 新的一句。"), ">").text),
              bars(crlf(times(25, "字") + "尾一。|" + times(25, "字") + "尾二。|" + times(25, "字") +
                        "尾三。|" + times(24, "字") + "。|新的一句。")));
}

TEST(SmartJoin, LongerMarkerAndIllFormedBytesComeThroughWhole)
{
    // The marker is one character of three bytes in UTF-8 and has to be matched and removed as a
    // whole. The first line has it twice with no space between, the second once, so the two lines
    // also differ in depth and are not joined.
    const SmartJoinResult marker = smartJoin(crlf("》》 第一行|》 第二行"), "》");
    EXPECT_EQ(bars(marker.text), bars(crlf("第一行|第二行")));
    // Closing punctuation would continue the line before, but together
    // they would start with the marker and read as a quote the next time.
    const SmartJoinResult wouldQuote = smartJoin(crlf("＞|：好的"), "＞：");
    // The marker here has two characters, so "＞" alone on the first line is text and not a prefix.
    // Joined, the lines would read "＞：好的", which starts with the complete marker, and a second
    // reading would strip it. Keeping the break is what keeps the output stable.
    EXPECT_EQ(bars(wouldQuote.text), bars(crlf("＞|：好的")));

    const std::string bytes = "> \xFF\xE6\x88 abc\xE3|> \x80\x80";
    const SmartJoinResult result = smartJoin(crlf(bytes), ">");
    // The bytes after the prefix are no complete characters, both at the end of the first line and
    // in all of the second. They must come out unchanged and in place, neither replaced nor
    // dropped. The texts are compared directly, byte for byte.
    EXPECT_EQ(result.text, crlf("\xFF\xE6\x88 abc\xE3|\x80\x80"));

    // A full line cut inside a character and joined to the rest: the bytes
    // meet as a full-width space, a trailing blank of the rebuilt line that
    // goes like any other (read again, it would be one).
    std::string full;
    // Thirty characters, without a prefix. The letter below uses them twice, once with one more 字
    // and once with the first two bytes of a three-byte character after them.
    for (int i = 0; i < 30; ++i)
        full += "字";
    // The last two lines are the case in question: one ends in the bytes E3 80 and the next is the
    // single byte 80. Together they are U+3000, the full-width space. The lines before them, 31
    // characters with the tail 尾巴, are an ordinary wrap that shows the column.
    const SmartJoinResult cut = smartJoin(crlf("> " + full + "字|> 尾巴|> " + full + "\xE3\x80|> \x80"), ">");
    // The second output line ends after the thirty characters. The space exists only once the two
    // lines are joined, so trailing blanks have to be removed from the rebuilt line; removing them
    // from each input line would find nothing here.
    EXPECT_EQ(cut.text, full + "字尾巴\r\n" + full);
    EXPECT_EQ(cut.firstInputLine, (std::vector<std::int64_t>{0, 2}));
}

} // namespace
} // namespace lintara
