#include "cleaning/progress.h"

#include <bit>

namespace lintara {
namespace {

// GCC and Clang provide 128-bit integers on every 64-bit target.
__extension__ typedef unsigned __int128 u128;

int bitLength(u128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// Rounds `value` shifted right by `shift` bits to nearest, ties to even.
u128 shiftRoundingToEven(u128 value, int shift)
{
    if (shift <= 0) return value;
    if (shift >= 128) return 0;
    const u128 kept = value >> shift;
    const u128 dropped = value & ((u128(1) << shift) - 1);
    const u128 half = u128(1) << (shift - 1);
    if (dropped > half || (dropped == half && (kept & 1) != 0)) return kept + 1;
    return kept;
}

} // namespace

int progressPercentBySimulation(std::int64_t step, std::int64_t lineCount)
{
    if (step <= 0 || lineCount <= 0) return 0;
    const auto i = static_cast<u128>(step);
    const auto n = static_cast<u128>(lineCount);

    // quotient = q * 2^-qShift with q a 64-bit significand (2^63 <= q < 2^64).
    int qShift = 63 + bitLength(n) - bitLength(i);
    if (((i << qShift) / n) < (u128(1) << 63)) ++qShift;
    const u128 numerator = i << qShift;
    u128 q = numerator / n;
    const u128 remainder = numerator % n;
    if (2 * remainder > n || (2 * remainder == n && (q & 1) != 0)) ++q;
    if (q == (u128(1) << 64)) {
        q >>= 1;
        --qShift;
    }

    // product = p * 2^(pShift - qShift), p rounded to a 64-bit significand.
    const u128 exact = q * 100;
    int pShift = bitLength(exact) - 64;
    if (pShift < 0) pShift = 0;
    u128 p = shiftRoundingToEven(exact, pShift);
    if (p == (u128(1) << 64)) {
        p >>= 1;
        ++pShift;
    }

    // The product is at most 100, so its exponent is negative here.
    const int fractionBits = qShift - pShift;
    return static_cast<int>(shiftRoundingToEven(p, fractionBits));
}

int progressPercent(std::int64_t step, std::int64_t lineCount)
{
    if (step <= 0 || lineCount <= 0) return 0;
    // Below 2^31 lines the two roundings move 100 * step / lineCount by less
    // than 2^-56, while a value that is not exactly half-way lies at least
    // 1 / (2 * lineCount) > 2^-32 from the nearest half: plain integer
    // rounding is exact there.
    if (lineCount < (std::int64_t(1) << 31) && step <= lineCount) {
        const std::int64_t scaled = step * 100;
        const std::int64_t whole = scaled / lineCount;
        const std::int64_t twiceRemainder = 2 * (scaled % lineCount);
        if (twiceRemainder != lineCount)
            return static_cast<int>(whole + (twiceRemainder > lineCount ? 1 : 0));
    }
    return progressPercentBySimulation(step, lineCount);
}

} // namespace lintara
