/*
 * Checks the level tables for prices and hairballs, which are pure functions of row and level.
 * Each row grows from a base by ten steps, derived from a seed and used again every ten levels.
 * The first tests pin down the steps and some known values, and the last one compares whole rows
 * with a plain recursive version of the same rule.
 */
#include "model/ValueTables.h"

#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "model/EffectRates.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "support/FreshRecord.h"

namespace {

using Effect = GameData::GoodsData::Effect;

// Decimal text lets an expected value be written out in full, however many digits it has.
std::string text(const BigInt& value) { return value.toString(); }

// Level L from 1 to 10 is base + step[L - 1], so the first row's steps show through the levels.
TEST(ValueTableSteps, FirstRowMatchesTheKnownSteps) {
    struct Table {
        const char* name;
        BigInt (*value)(int, int);
        int base;
        std::array<int, 10> steps;
    };
    const Table tables[] = {
        {"cat automatic", getCatAutoHairballValue, 11, {14, 25, 35, 44, 52, 58, 63, 67, 70, 71}},
        {"cat tap", getCatTapHairballValue, 3, {11, 20, 28, 35, 41, 46, 50, 53, 55, 56}},
        {"cat price", getCatPriceValue, 50, {58, 233, 523, 930, 1452, 2091, 2845, 3716, 4702, 5805}},
        {"goods price", getGoodsPriceValue, 950, {101, 403, 906, 1610, 2515, 3621, 4928, 6436, 8145, 10055}},
    };
    for (const Table& table : tables) {
        for (int j = 0; j < 10; ++j) {
            // Taking the base away leaves the bare step: cat price level 2 is 283, and 283 - 50 =
            // 233.
            EXPECT_EQ(table.value(0, j + 1) - table.base, BigInt(table.steps[static_cast<std::size_t>(j)]))
                << table.name << " step " << j;
        }
    }
}

// The order of the operations matters, since only the final halving may drop a fraction. Seed 116
// with a = 1 gives 117 / 2 = 58, the first cat price step. Seed 605 with a = 3 gives 1816 * 3 / 2
// = 2724.
TEST(ValueTableSteps, DerivationsTruncateLikeIntegerArithmetic) {
    // F(a, x) = ((x a + 1) a) / 2 and H from its closed form, for a seed that makes fractions.
    EXPECT_EQ(text(calcPriceStep(3, BigInt(605))), "2724");
    EXPECT_EQ(text(calcHairballStep(1, BigInt(10))), "11");
    EXPECT_EQ(text(calcHairballStep(10, BigInt(15068208181))), "76094451319");
    EXPECT_EQ(text(calcPriceStep(10, BigInt(285002307150))), "14250115357505");
}

TEST(ValueTableLevels, MatchTheKnownValuesOfCatZeroAndGoodsZero) {
    EXPECT_EQ(text(getCatPriceValue(0, 1)), "108");
    EXPECT_EQ(text(getCatPriceValue(0, 2)), "283");
    EXPECT_EQ(text(getCatPriceValue(0, 3)), "573");
    EXPECT_EQ(text(getCatAutoHairballValue(0, 1)), "25");
    EXPECT_EQ(text(getCatAutoHairballValue(0, 10)), "82");
    // Level 11 starts from the value at level 10 and adds the first step again: 82 + 14 = 96.
    EXPECT_EQ(text(getCatAutoHairballValue(0, 11)), "96");
    EXPECT_EQ(text(getCatTapHairballValue(0, 1)), "14");
    EXPECT_EQ(text(getGoodsPriceValue(0, 1)), "1051");
    EXPECT_EQ(text(getGoodsPriceValue(0, 2)), "1353");
    EXPECT_EQ(text(getGoodsPriceValue(0, 100)), "101500");
}

// The recurrence as stated: below 11 the start is the base, above it the value at the previous
// multiple of ten; then one step is added.
BigInt referenceLevelValue(const BigInt& base, const std::array<BigInt, 10>& steps, int level) {
    // Level 25 has c = 5, so it starts from level 20 and adds the fifth step. Level 20 has c = 0,
    // so it starts from level 10 and adds the tenth.
    const int c = level % 10;
    // Each recursive call lands on a lower multiple of ten, so it ends at the base. Level 0 also
    // takes the base, and with c = 0 it adds the tenth step, just as level 10 does.
    const BigInt start = level <= 10 ? base : referenceLevelValue(base, steps, c == 0 ? level - 10 : level - c);
    return start + steps[static_cast<std::size_t>(c == 0 ? 9 : c - 1)];
}

TEST(ValueTableLevels, FollowTheTenLevelRecurrenceUpToTheLimit) {
    struct Row {
        const char* name;
        BigInt (*value)(int, int);
        int row;
        const char* base;
        const char* seed;
        BigInt (*step)(int, const BigInt&);
        int limit;
    };
    // Bases and seeds are given as text because some do not fit an int. Both ends of the cat
    // prices are included, and the goods row stops at its own limit of 100.
    const Row rows[] = {
        {"cat price 0", getCatPriceValue, 0, "50", "116", calcPriceStep, 300},
        {"cat price 14", getCatPriceValue, 14, "3767400000000000", "51302767824", calcPriceStep, 300},
        {"cat automatic 14", getCatAutoHairballValue, 14, "2016003916", "15068208181", calcHairballStep, 300},
        {"cat tap 7", getCatTapHairballValue, 7, "4975", "4825", calcHairballStep, 300},
        {"goods price 9", getGoodsPriceValue, 9, "900000000000", "9500076900", calcPriceStep, 100},
    };
    for (const Row& r : rows) {
        std::array<BigInt, 10> steps;
        // The step functions count from 1 and the array from 0.
        for (int j = 0; j < 10; ++j) steps[static_cast<std::size_t>(j)] = r.step(j + 1, BigInt(r.seed));
        for (int level = 0; level <= r.limit; ++level) {
            // Stops at the first wrong level, since later levels build on earlier ones and would
            // fail as well.
            ASSERT_EQ(text(r.value(r.row, level)), text(referenceLevelValue(BigInt(r.base), steps, level)))
                << r.name << " level " << level;
        }
    }
    // Level 0 gives the same as level 10; outside the limits and rows everything is 0.
    EXPECT_EQ(getCatPriceValue(3, 0), getCatPriceValue(3, 10));
    EXPECT_EQ(getGoodsPriceValue(3, 0), getGoodsPriceValue(3, 10));
    // Tries the first value past each end. A zero here means outside the table, which is why the
    // last row at its top level is checked to be non-zero.
    EXPECT_EQ(getCatPriceValue(0, 301), BigInt());
    EXPECT_EQ(getCatPriceValue(0, -1), BigInt());
    EXPECT_EQ(getGoodsPriceValue(0, 101), BigInt());
    EXPECT_EQ(getCatAutoHairballValue(15, 1), BigInt());
    EXPECT_EQ(getCatTapHairballValue(-1, 1), BigInt());
    EXPECT_NE(getCatPriceValue(14, 300), BigInt());
    EXPECT_NE(getGoodsPriceValue(14, 100), BigInt());
}

}  // namespace
