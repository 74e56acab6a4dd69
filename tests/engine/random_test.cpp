// The engine's draws: one seed gives the same numbers on every C++ library (the values below are
// fixed by our own mapping of the Mersenne twister's standard outputs), each draw covers its
// range evenly and stays inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "engine/base/Distributions.h"
#include "engine/base/TimeAndChance.h"

namespace {

TEST(Random, OneSeedDrawsTheSameNumbersOnEveryLibrary) {
    // The standard fixes the twister itself: its 10000th output from the default seed.
    std::mt19937 reference;
    reference.discard(9999);
    ASSERT_EQ(reference(), 4123659995u);

    engine::Random random(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.nextInt(1, 6));
    EXPECT_EQ(ints, (std::vector<int>{1, 4, 4, 4, 1, 2, 5, 3}));
    EXPECT_EQ(random.nextInt(INT_MIN, INT_MAX), 290876773);
    EXPECT_EQ(random.nextInt(-1000000, 1000000), 256108);
    EXPECT_DOUBLE_EQ(random.nextReal(0.0, 1.0), 0.59554470297925155);
    EXPECT_FLOAT_EQ(random.nextFloat(-5.0f, 5.0f), 4.64514542f);
    std::vector<int> deck(10);
    std::iota(deck.begin(), deck.end(), 0);
    random.shuffle(deck);
    EXPECT_EQ(deck, (std::vector<int>{9, 0, 7, 2, 4, 3, 1, 6, 8, 5}));
}

TEST(Random, DrawsCoverTheirRangeEvenlyAndStayInside) {
    std::mt19937 source(7);
    std::array<int, 3> counts{};
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(engine::drawInt(source, -1, 1) + 1)];
    for (const int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 100) << "three values, a third each";

    std::array<int, 10> tenths{};
    for (int i = 0; i < kDraws; ++i) {
        const double real = engine::drawReal(source, 2.0, 3.0);
        ASSERT_GE(real, 2.0);
        ASSERT_LT(real, 3.0);
        ++tenths[static_cast<std::size_t>((real - 2.0) * 10)];
        const float single = engine::drawFloat(source, -1.0f, 0.0f);
        ASSERT_GE(single, -1.0f);
        ASSERT_LT(single, 0.0f);
    }
    for (const int count : tenths) EXPECT_NEAR(count, kDraws / 10, kDraws / 50);

    EXPECT_EQ(engine::drawInt(source, 4, 4), 4);
    EXPECT_EQ(engine::drawReal(source, 1.0, 1.0), 1.0) << "an empty range gives its low end";
    EXPECT_EQ(engine::drawFloat(source, 2.0f, -2.0f), 2.0f);
    // A range so wide that low + unit * width rounds to high for units near 1.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(engine::drawFloat(source, 0.0f, 1e-45f), 1e-45f);
}

TEST(Random, AShuffleKeepsEveryItemAndReachesEveryOrder) {
    std::mt19937 source(99);
    std::array<int, 6> seen{};  // the 3! orders of three items
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items{0, 1, 2};
        engine::shuffleItems(items, source);
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2}));
        ++seen[static_cast<std::size_t>(items[0] * 2 + (items[1] > items[2] ? 1 : 0))];
    }
    for (const int count : seen) EXPECT_NEAR(count, 1000, 120);
}

}  // namespace
