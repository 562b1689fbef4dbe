#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace lintara::smart {

// Draws that give the same letters on every platform: the engine's output is
// fixed by the standard, the library's distributions are not.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // 0 .. count - 1
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename T> const T &pick(std::span<const T> items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937 engine_;
};

} // namespace lintara::smart
