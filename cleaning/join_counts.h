#pragma once

#include <cstdint>
#include <vector>

namespace lintara {

// The join counts of joining passes run one after the other. Passes in a row
// with the same count are kept as one entry: the letters that take many
// passes make most of them with one count (a short line after k blank lines
// climbs one line per pass: k passes of 1 join), and a list of millions of
// equal numbers would cost more than the joining itself.
class JoinCounts {
public:
    struct Run {
        std::int64_t joins = 0;
        std::int64_t passes = 0;
        bool operator==(const Run &) const = default;
    };

    void add(std::int64_t joins, std::int64_t passes = 1)
    {
        if (passes <= 0) return;
        if (runs_.empty() || runs_.back().joins != joins) runs_.push_back({joins, 0});
        runs_.back().passes += passes;
        passes_ += passes;
    }

    std::int64_t passes() const { return passes_; }
    // In their order; every run has at least one pass.
    const std::vector<Run> &runs() const { return runs_; }
    // One count per pass, for short series.
    std::vector<std::int64_t> perPass() const
    {
        std::vector<std::int64_t> counts;
        for (const Run &run : runs_)
            counts.insert(counts.end(), static_cast<std::size_t>(run.passes), run.joins);
        return counts;
    }

    bool operator==(const JoinCounts &) const = default;

private:
    std::vector<Run> runs_;
    std::int64_t passes_ = 0;
};

} // namespace lintara
