#pragma once

#include "cleaning/smart_join_unit.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lintara::smartjoin {

// A set of widths, one bit each; the last bit stands for all wider ones.
struct Widths {
    static constexpr std::int64_t kLast = 255;
    std::array<std::uint64_t, 4> bits{};
    void mark(std::int64_t width)
    {
        const auto bit = static_cast<std::size_t>(std::min(width, kLast));
        bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    std::int64_t widestBelow(std::int64_t column) const
    {
        for (std::int64_t width = std::min(column, kLast + 1) - 1; width >= 0; --width) {
            const auto bit = static_cast<std::size_t>(width);
            if (bits[bit / 64] & (std::uint64_t{1} << (bit % 64))) return width;
        }
        return -1;
    }
};

// What the widest units of a quote level say about the column it was
// wrapped at, gathered one unit at a time as the units are made or rebuilt.
class ColumnEvidence {
public:
    void add(const Unit &u)
    {
        if (isRebuiltAttribution(u)) return;
        const std::int64_t w = screenWidth(u);
        const std::int64_t hanging = w - (u.trailingBlankWidth > 0 ? 1 : 0) - u.closingTailWidth;
        const bool plain = (u.flags & kEndsPlain) != 0;
        const bool rebuilt = (u.flags & kRebuilt) != 0;
        // Until a unit sticks out, the units without those that do are all
        // the units: withoutOutliers_ is gathered only from the first one on.
        if (sticksOut(u)) {
            if (!anyOutlier_) withoutOutliers_ = all_;
            anyOutlier_ = true;
        } else if (anyOutlier_) {
            withoutOutliers_.add(w, hanging, plain, rebuilt);
        }
        all_.add(w, hanging, plain, rebuilt);
    }

    // A rebuilt attribution is as wide as its author made it, and no
    // mailer's column.
    static bool isRebuiltAttribution(const Unit &u)
    {
        return (u.flags & kRebuilt) && (u.flags & kEndsQuoteHeader);
    }

    // Whether the unit's width is one of the column's candidates: neither a
    // rebuilt attribution nor a unit that sticks out.
    static bool speaksOfTheColumn(const Unit &u) { return !isRebuiltAttribution(u) && !sticksOut(u); }

    // A unit that sticks out past any column (see column()).
    static bool sticksOut(const Unit &u)
    {
        return (u.flags & kLongToken) || ((u.flags & kRebuilt) && screenWidth(u) > kMaxRejoinedWidth);
    }

    void merge(const ColumnEvidence &other)
    {
        if (anyOutlier_ || other.anyOutlier_) {
            if (!anyOutlier_) withoutOutliers_ = all_;
            withoutOutliers_.merge(other.anyOutlier_ ? other.withoutOutliers_ : other.all_);
            anyOutlier_ = true;
        }
        all_.merge(other.all_);
    }

    // The column: the widest unit, leaving out those that stick out past any
    // column when the rest are still wide enough. Such are a long
    // unbreakable token, and a line an earlier pass rebuilt wider than any
    // mailer wraps: that pass undid a break it took for its own (its pieces
    // fitted its column too) which was this level's.
    std::int64_t column(bool characterCutting) const
    {
        const Widest &widest = chosen();
        std::int64_t column = widest.w;
        // Kinsoku lets closing punctuation hang past the column; believe the
        // narrower column when a line without such an ending reaches it.
        const std::int64_t narrower = hangingColumn(characterCutting);
        if (narrower > 0 && widest.plainEnding >= narrower - 1) column = narrower;
        return column;
    }

    // The column without the closing punctuation that hangs past it, when
    // that is a column at all; otherwise -1.
    std::int64_t hangingColumn(bool characterCutting) const
    {
        const Widest &widest = chosen();
        const std::int64_t narrower = widest.withoutHanging;
        if (!characterCutting && narrower >= kMinWrapColumn && narrower < widest.w) return narrower;
        return -1;
    }

    // The same, of the units no pass rebuilt: the widest of them less the
    // closing punctuation it ends in (see typedWithoutHanging).
    std::int64_t typedHangingColumn(bool characterCutting) const
    {
        const Widest &widest = chosen();
        const std::int64_t narrower = widest.typedWithoutHanging;
        if (!characterCutting && narrower >= kMinWrapColumn && narrower < widest.w) return narrower;
        return -1;
    }

    // The widest width below `column`, or -1.
    std::int64_t nextWidestBelow(std::int64_t column) const
    {
        const Widest &widest = chosen();
        if (column == widest.w) return widest.next;
        return column > widest.w ? widest.w : -1;
    }

    // Whether every unit as wide as the widest was rebuilt by an earlier
    // pass.
    bool widestOnlyRebuilt() const { return chosen().widestOnlyRebuilt; }

    // The widest unit and, of those no pass rebuilt, the widest less the
    // closing punctuation (and trailing blank) it ends in: a line a pass
    // rebuilt ends where its author ended it, so what it ends in tells
    // nothing of punctuation hung past this level's column.
    std::int64_t widest() const { return chosen().w; }
    std::int64_t typedWithoutHanging() const { return chosen().typedWithoutHanging; }

private:
    struct Widest {
        std::int64_t w = -1;
        std::int64_t next = -1; // the widest below w
        std::int64_t withoutHanging = -1;
        std::int64_t plainEnding = -1;
        std::int64_t typedWithoutHanging = -1;
        bool widestOnlyRebuilt = false;
        void add(std::int64_t width, std::int64_t hanging, bool plain, bool rebuilt)
        {
            if (width > w) {
                next = w;
                w = width;
                widestOnlyRebuilt = rebuilt;
            } else if (width == w) {
                widestOnlyRebuilt = widestOnlyRebuilt && rebuilt;
            } else {
                next = std::max(next, width);
            }
            withoutHanging = std::max(withoutHanging, hanging);
            if (!rebuilt) typedWithoutHanging = std::max(typedWithoutHanging, hanging);
            if (plain) plainEnding = std::max(plainEnding, width);
        }
        void merge(const Widest &other)
        {
            if (other.w > w) {
                next = std::max(w, other.next);
                w = other.w;
                widestOnlyRebuilt = other.widestOnlyRebuilt;
            } else if (other.w == w) {
                next = std::max(next, other.next);
                widestOnlyRebuilt = widestOnlyRebuilt && other.widestOnlyRebuilt;
            } else {
                next = std::max(next, other.w);
            }
            withoutHanging = std::max(withoutHanging, other.withoutHanging);
            typedWithoutHanging = std::max(typedWithoutHanging, other.typedWithoutHanging);
            plainEnding = std::max(plainEnding, other.plainEnding);
        }
    };
    const Widest &chosen() const
    {
        return anyOutlier_ && withoutOutliers_.w >= kMinWrapColumn ? withoutOutliers_ : all_;
    }
    Widest all_;
    Widest withoutOutliers_; // gathered only once a unit sticks out
    bool anyOutlier_ = false;
};

} // namespace lintara::smartjoin
