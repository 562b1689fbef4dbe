/*
 * Checks the rule that turns a step of a pass into a whole percentage, as extended precision
 * arithmetic rounds it. Fixed values come first, then the shortcut progressPercent is held against
 * progressPercentBySimulation, and on x86 both are held against real long double arithmetic. The
 * shortcut can therefore be changed as long as it still agrees with the simulation.
 */
#include "cleaning/progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace lintara {
namespace {

std::vector<int> barValues(std::int64_t lineCount)
{
    std::vector<int> values;
    for (std::int64_t step = 0; step <= lineCount; ++step)
        values.push_back(progressPercent(step, lineCount));
    return values;
}

TEST(ProgressRule, GivesTheValuesOfExtendedPrecisionArithmetic)
{
    // Halves go to the even neighbour: 1/8 is 12.5 and gives 12, while 3/8 is 37.5 and gives 38.
    EXPECT_EQ(barValues(8), (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
    EXPECT_EQ(barValues(3), (std::vector<int>{0, 33, 67, 100}));
    EXPECT_EQ(barValues(1), (std::vector<int>{0, 100}));
    EXPECT_EQ(progressPercent(23, 40), 58);  // a double would give 57
    EXPECT_EQ(progressPercent(59, 200), 29); // the quotient rounds just below 0.295
    EXPECT_EQ(progressPercentBySimulation(23, 40), 58);
    EXPECT_EQ(progressPercentBySimulation(59, 200), 29);
}

TEST(ProgressRule, ShortcutAgreesWithTheSimulation)
{
    for (std::int64_t n = 1; n <= 2000; ++n)
        for (std::int64_t i = 0; i <= n; ++i)
            ASSERT_EQ(progressPercent(i, n), progressPercentBySimulation(i, n)) << i << "/" << n;
}

#if defined(__x86_64__) || defined(__i386__)
// Here long double is the x87 extended format the rule is defined by.
int x87Percent(std::int64_t step, std::int64_t lineCount)
{
    const long double quotient = static_cast<long double>(step) / static_cast<long double>(lineCount);
    const long double product = quotient * 100.0L;
    // nearbyintl follows the current rounding mode, which by default takes halves to even. A plain
    // cast would cut the fraction off.
    return static_cast<int>(std::nearbyintl(product));
}

TEST(ProgressRule, EqualsX87ForEveryStepOfSmallPasses)
{
    for (std::int64_t n = 1; n <= 3000; ++n)
        for (std::int64_t i = 0; i <= n; ++i)
            ASSERT_EQ(progressPercentBySimulation(i, n), x87Percent(i, n)) << i << "/" << n;
}

TEST(ProgressRule, EqualsX87OnHugePasses)
{
    std::mt19937_64 engine(7);
    std::uniform_int_distribution<std::int64_t> anyCount(1, std::int64_t(1) << 40);
    std::uniform_int_distribution<std::int64_t> hundredths(1, std::int64_t(1) << 32);
    std::uniform_int_distribution<std::int64_t> oddHalf(0, 99);
    for (int k = 0; k < 200000; ++k) {
        std::int64_t n, i;
        if (k % 2 == 0) {
            // 100 * i / n exactly half-way between two integers: the roundings decide.
            const std::int64_t unit = hundredths(engine);
            n = 200 * unit;
            // With unit 3 and an odd half of 11, n is 600 and i is 3 * 23 = 69, which is 11.5
            // percent. Since 2 * 99 + 1 is 199, i stays below n.
            i = unit * (2 * oddHalf(engine) + 1);
        } else {
            n = anyCount(engine);
            i = std::uniform_int_distribution<std::int64_t>(0, n)(engine);
        }
        ASSERT_EQ(progressPercent(i, n), x87Percent(i, n)) << i << "/" << n;
    }
}
#endif

} // namespace
} // namespace lintara
