#pragma once

#include "cleaning/smart_join_unit.h"

#include <algorithm>
#include <cstdint>

namespace lintara::smartjoin {

// What the widest units of a quote level say about the column it was
// wrapped at, gathered one unit at a time as the units are made or rebuilt.
class ColumnEvidence {
public:
    void add(const Unit &u)
    {
        // A rebuilt attribution is as wide as its author made it, and no
        // mailer's column.
        if ((u.flags & kRebuilt) && (u.flags & kEndsQuoteHeader)) return;
        const std::int64_t w = screenWidth(u);
        const std::int64_t hanging = w - (u.trailingBlankWidth > 0 ? 1 : 0) - u.closingTailWidth;
        const bool plain = (u.flags & kEndsPlain) != 0;
        all_.add(w, hanging, plain);
        if ((u.flags & kLongToken) || ((u.flags & kRebuilt) && w > kMaxRejoinedWidth))
            anyOutlier_ = true;
        else
            withoutOutliers_.add(w, hanging, plain);
    }

    void merge(const ColumnEvidence &other)
    {
        all_.merge(other.all_);
        withoutOutliers_.merge(other.withoutOutliers_);
        anyOutlier_ = anyOutlier_ || other.anyOutlier_;
    }

    // The column: the widest unit, leaving out those that stick out past any
    // column when the rest are still wide enough. Such are a long
    // unbreakable token, and a line an earlier pass rebuilt wider than any
    // mailer wraps: that pass undid a break it took for its own (its pieces
    // fitted its column too) which was this level's.
    std::int64_t column(bool characterCutting) const
    {
        const Widest &widest = anyOutlier_ && withoutOutliers_.w >= kMinWrapColumn ? withoutOutliers_ : all_;
        std::int64_t column = widest.w;
        // Kinsoku lets closing punctuation hang past the column; believe the
        // narrower column when a line without such an ending reaches it.
        const std::int64_t narrower = widest.withoutHanging;
        if (!characterCutting && narrower >= kMinWrapColumn && narrower < column &&
            widest.plainEnding >= narrower - 1)
            column = narrower;
        return column;
    }

private:
    struct Widest {
        std::int64_t w = -1;
        std::int64_t withoutHanging = -1;
        std::int64_t plainEnding = -1;
        void add(std::int64_t width, std::int64_t hanging, bool plain)
        {
            w = std::max(w, width);
            withoutHanging = std::max(withoutHanging, hanging);
            if (plain) plainEnding = std::max(plainEnding, width);
        }
        void merge(const Widest &other)
        {
            w = std::max(w, other.w);
            withoutHanging = std::max(withoutHanging, other.withoutHanging);
            plainEnding = std::max(plainEnding, other.plainEnding);
        }
    };
    Widest all_;
    Widest withoutOutliers_;
    bool anyOutlier_ = false;
};

} // namespace lintara::smartjoin
