/*
 * Turns raw 32-bit outputs of the twister into bounded integers and reals with fixed arithmetic.
 * drawInt shifts a drawBelow result onto its range, while the two real draws scale the top bits of
 * the outputs themselves. How many outputs a draw consumes is part of the result, because it moves
 * each later draw from the same source.
 */
#include "engine/base/Distributions.h"

#include <cassert>
#include <cmath>

namespace engine {

std::uint32_t drawBelow(std::mt19937& source, std::uint32_t bound) {
    assert(bound >= 1 && "drawBelow needs a bound of at least 1");
    // 2^32 mod bound: the outputs below it are dropped, so every value has as many outputs.
    const std::uint32_t rejected = (0u - bound) % bound;
    for (;;) {
        const auto word = static_cast<std::uint32_t>(source());
        if (word >= rejected) return word % bound;
    }
}

int drawInt(std::mt19937& source, int low, int high) {
    assert(low <= high && "drawInt needs low <= high");
    // Counted in 64 bits because the full int range holds 2^32 values, one more than a 32-bit
    // bound can express; a raw output then serves as the offset.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    const std::uint64_t offset =
        span > UINT32_MAX ? static_cast<std::uint32_t>(source()) : drawBelow(source, static_cast<std::uint32_t>(span));
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(offset));
}

double drawReal(std::mt19937& source, double low, double high) {
    // An empty range returns before the source is touched, so it uses up no output.
    if (!(low < high)) return low;
    const std::uint64_t upper = static_cast<std::uint32_t>(source()) >> 5;  // 27 bits
    const std::uint64_t lower = static_cast<std::uint32_t>(source()) >> 6;  // 26 bits
    // 27 high and 26 low bits make a 53-bit integer, which a double holds exactly.
    const double unit = static_cast<double>((upper << 26) | lower) * 0x1.0p-53;
    const double value = low + unit * (high - low);
    // Rounding can reach high itself for a wide range.
    return value < high ? value : std::nextafter(high, low);
}

float drawFloat(std::mt19937& source, float low, float high) {
    if (!(low < high)) return low;
    const float unit = static_cast<float>(static_cast<std::uint32_t>(source()) >> 8) * 0x1.0p-24f;
    const float value = low + unit * (high - low);
    return value < high ? value : std::nextafter(high, low);
}

}  // namespace engine
