#pragma once
// Uniform draws over a std::mt19937, the same on every C++ library.
//
// The standard fixes the Mersenne twister's outputs but not how std::uniform_int_distribution,
// std::uniform_real_distribution or std::shuffle turn them into values, so libstdc++, libc++
// (the browser build) and MSVC draw different numbers from one seed. These take whole 32-bit
// outputs and map them by fixed rules, so one seed gives one game everywhere. Random
// (TimeAndChance.h) draws through them; nothing else should reach for the std:: ones.

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

// Uniform in [0, bound), by rejection of the few outputs that would favour low values.
// bound must be at least 1.
std::uint32_t drawBelow(std::mt19937& source, std::uint32_t bound);
// Uniform integer in [low, high], both included. Requires low <= high.
int drawInt(std::mt19937& source, int low, int high);
// Uniform in [low, high) from 53 random bits; low when the range is empty.
double drawReal(std::mt19937& source, double low, double high);
// Uniform in [low, high) from 24 random bits; low when the range is empty.
float drawFloat(std::mt19937& source, float low, float high);

// Fisher-Yates from the back, each swap partner drawn with drawBelow.
template <typename T>
void shuffleItems(std::vector<T>& items, std::mt19937& source) {
    for (std::size_t n = items.size(); n > 1; --n) {
        using std::swap;
        swap(items[n - 1], items[drawBelow(source, static_cast<std::uint32_t>(n))]);
    }
}

}  // namespace engine
