/*
 * Plays the slide on a window that records each top it is given and counts the pauses instead of
 * waiting.
 */
#include "ui/slide_in.h"

#include <gtest/gtest.h>

#include <vector>

namespace lintara::ui {
namespace {

class RecordedSlide final : public SlidingWindow {
public:
    explicit RecordedSlide(int top) : top_(top) {}
    int top() const override { return top_; }
    void setTop(int top) override
    {
        top_ = top;
        tops.push_back(top);
    }
    void pause() override { ++pauses; }

    std::vector<int> tops;
    int pauses = 0;

private:
    int top_;
};

TEST(SlideIn, FallsFromAboveTheScreenToNearItsCentredPlace)
{
    // The slide stops at the first top that is at most 20 above the target or already below it:
    // 120 stops at 100, but 121 takes one more step, of 180, to 280.
    const struct {
        int target, finalTop, moves;
    } cases[] = {
        {0, 100, 6},   {100, 100, 6}, {120, 100, 6}, {121, 280, 7}, {200, 280, 7},
        {300, 280, 7}, {301, 490, 8}, {510, 490, 8}, {750, 730, 9}, {1020, 1000, 10},
    };
    for (const auto &c : cases) {
        RecordedSlide window(c.target);
        slideIn(window);
        EXPECT_EQ(window.top(), c.finalTop) << "target " << c.target;
        EXPECT_EQ(window.pauses, c.moves) << "target " << c.target; // one pause per move, the move by 0 too
    }
}

TEST(SlideIn, MovesByGrowingSteps)
{
    // The first -350 places the window; the moves after it are 0, 30, 60, 90, 120 and 150.
    RecordedSlide window(100);
    slideIn(window);
    EXPECT_EQ(window.tops, (std::vector<int>{-350, -350, -320, -260, -170, -50, 100}));
}

} // namespace
} // namespace lintara::ui
