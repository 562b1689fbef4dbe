/*
 * Runs the strip, join and automatic joining passes against a recording host and compares the
 * exact order of the calls they make. A pass reads the letter, moves the bar by lines done, writes
 * the text back with its change flag and caret, shows its message unless the host is quiet, and
 * sets the bar to zero. Because bar, text and message calls share one event list, a swapped step
 * fails the test.
 */
#include "commands/pass_host.h"

#include "tests/support/test_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace lintara {
namespace {

using testtext::crlf;

// Stands in for the main window and writes down what the pass does to it, in order.
class RecordingHost final : public PassHost {
public:
    std::string text;
    std::string field = ">";
    bool quiet = false;
    std::vector<std::string> events;
    CaretPlacement caret;

    std::string letterText() override { return text; }
    std::string markerFieldText() override { return field; }
    void setProgress(int percent) override { events.push_back("bar " + std::to_string(percent)); }
    // The caret is not an event: only the last placement is kept, so tests see the one from the
    // final write-back.
    void setLetterText(std::string newText, bool changed, CaretPlacement newCaret) override
    {
        events.push_back(changed ? "text changed" : "text same");
        text = std::move(newText);
        caret = newCaret;
    }
    bool passesAreQuiet() override { return quiet; }
    void showMessage(const std::string &message) override { events.push_back("message " + message); }
};

using Events = std::vector<std::string>;

TEST(PassHost, StrippingShowsItsMessageBeforeTheBarGoesBackToZero)
{
    RecordingHost host;
    host.text = crlf("> a|b");
    host.field = "  >  ";
    EXPECT_EQ(runStripPass(host), 1);
    EXPECT_EQ(host.text, crlf("a|b"));
    // Two lines give the steps 0, 50 and 100; the spaces around the field's marker are gone from
    // the message.
    EXPECT_EQ(host.events,
              (Events{"bar 0", "bar 50", "bar 100", "text changed", "message 總共吃了1個 '>'", "bar 0"}));
    EXPECT_EQ(host.caret.kind, CaretPlacement::Kind::EndOfText);
}

TEST(PassHost, QuietPassesShowNoMessageButStillMoveTheBar)
{
    RecordingHost host;
    host.text = crlf("這一行很長這一行很長|ab");
    host.quiet = true;
    EXPECT_EQ(runJoinPass(host), 1);
    EXPECT_EQ(host.events, (Events{"bar 0", "bar 50", "bar 100", "text changed", "bar 0"}));
    EXPECT_EQ(host.caret.kind, CaretPlacement::Kind::StartOfLine);
    EXPECT_EQ(host.caret.line, 1);
}

TEST(PassHost, EmptyTextSetsNoStepButReportsAndResets)
{
    RecordingHost host;
    EXPECT_EQ(runJoinPass(host), 0);
    // With no lines there is no step to show, so the only bar call is the closing zero.
    EXPECT_EQ(host.events, (Events{"text same", "message 這次整理了0行!!", "bar 0"}));
    EXPECT_EQ(host.caret.kind, CaretPlacement::Kind::Unchanged);

    host.events.clear();
    EXPECT_EQ(runStripPass(host), 0);
    EXPECT_EQ(host.events, (Events{"text same", "message 總共吃了0個 '>'", "bar 0"}));
}

TEST(PassHost, AutomaticJoiningShowsTheFirstPassThenTheOneThatJoinsNothing)
{
    RecordingHost host;
    host.text = crlf("這一行很長這一行很長|||ab");
    host.quiet = true;
    // Three passes join one line each; the fourth, over the one line left,
    // joins nothing.
    EXPECT_EQ(runAutomaticJoining(host), 0);
    EXPECT_EQ(host.text, crlf("這一行很長這一行很長ab|"));
    // Four lines step the bar by 25 in the first pass. The second and third passes leave no
    // events; the last one runs over a single line, hence 0 and 100.
    EXPECT_EQ(host.events, (Events{"bar 0", "bar 25", "bar 50", "bar 75", "bar 100", "text changed", "bar 0",
                                   "bar 0", "bar 100", "text same", "bar 0"}));
}

TEST(PassHost, AutomaticJoiningOfALetterWithNothingToJoinIsOnePass)
{
    RecordingHost host;
    host.text = crlf("這一行很長這一行很長|這一行也很長很長很長");
    host.quiet = true;
    EXPECT_EQ(runAutomaticJoining(host), 0);
    EXPECT_EQ(host.text, crlf("這一行很長這一行很長|這一行也很長很長很長"));
    // The first pass joins nothing, so it is also the last and its events appear once.
    EXPECT_EQ(host.events, (Events{"bar 0", "bar 50", "bar 100", "text same", "bar 0"}));
    EXPECT_EQ(host.caret.kind, CaretPlacement::Kind::Unchanged);
}

} // namespace
} // namespace lintara
