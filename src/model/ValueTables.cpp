/*
 * Turns seed texts into four level tables of BigInt values and reads prices and production from
 * them. The tables are built together in one function-local static on first access, and the four
 * level getters share levelValue for the lookup. The strength of a goods effect uses no such
 * table: it is computed on each call from a curve that flattens out as the level rises.
 */
#include "model/ValueTables.h"

#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "model/GameData.h"
#include "util/TextHelpers.h"

namespace {

constexpr int kRows = GameData::kActiveEntryCount;
constexpr int kSteps = 10;

using SeedRow = std::array<const char*, kRows>;
using BigRow = std::array<BigInt, kRows>;
using StepTable = std::array<std::array<BigInt, kSteps>, kRows>;

// Row i of a base table belongs with row i of its step seeds, so both must be kept in the same
// order. The numbers are text because toBigRow and buildSteps construct a BigInt from each.
constexpr SeedRow kCatPriceBase = {"50",          "2749",          "14900",          "55000",
                                   "1200000",     "26250000",      "297000000",      "1950000000",
                                   "15000000000", "220000000000",  "2040000000000",  "19720000000000",
                                   "163200000000000", "707200000000000", "3767400000000000"};
constexpr SeedRow kCatPriceStepSeed = {"116",        "605",         "1851",        "10810",      "101615",
                                       "403221",     "3506428",     "25012836",    "150025643",  "1250051251",
                                       "4275230634", "11400615036", "21376153215", "34771875933", "51302767824"};
constexpr SeedRow kCatAutoBase = {"11",      "22",       "48",        "106",       "254",
                                  "656",     "1640",     "5083",      "17283",     "69134",
                                  "2101336", "18904189", "113409458", "425255372", "2016003916"};
constexpr SeedRow kCatAutoStepSeed = {"13",        "39",        "137",        "548",        "2857",
                                      "14285",     "67568",     "405405",     "2635133",    "18445928",
                                      "96114819",  "342229643", "1476688943", "3853377945", "15068208181"};
constexpr SeedRow kCatTapBase = {"3",      "25",     "56",      "127",     "285",     "683",     "1777",    "4975",
                                 "14926",  "47764",  "152845",  "489104",  "1565133", "5008427", "16026966"};
constexpr SeedRow kCatTapStepSeed = {"10",    "25",    "57",    "125",    "415",    "1290",   "1935",   "4825",
                                     "12065", "30155", "90248", "270528", "540842", "826089", "1261463"};
constexpr SeedRow kGoodsPriceBase = {"950",           "7800",           "33000",           "220000",
                                     "4725000",       "110000000",      "787500000",       "5250000000",
                                     "60000000000",   "900000000000",   "11250000000000",  "81000000000000",
                                     "438750000000000", "1980000000000000", "20250000000000000"};
constexpr SeedRow kGoodsPriceStepSeed = {"201",          "815",          "2705",         "60216",
                                         "502425",       "4504836",      "35009649",     "250019264",
                                         "1500038481",   "9500076900",   "57000461406",  "114000922824",
                                         "171001384254", "228001845696", "285002307150"};

// One effect curve: base at level 0, nearing base + range as the level grows. A negative range
// makes the effect fall instead; a larger scale makes the approach slower.
struct GoodsEffectParam {
    float base;
    float range;
    float scale;
};

constexpr std::array<GoodsEffectParam, kRows> kGoodsEffectParams = {{
    {2.81f, 100.0f, 28.0f},  {9.84f, 350.0f, 28.0f},  {4.22f, 150.0f, 28.0f},   {8.43f, 300.0f, 28.0f},
    {5.62f, 200.0f, 28.0f},  {7.03f, 250.0f, 28.0f},  {-0.7f, -25.0f, 28.0f},   {-0.98f, -35.0f, 28.0f},
    {-0.84f, -30.0f, 28.0f}, {-1.12f, -40.0f, 28.0f}, {8.43f, 300.0f, 28.0f},   {1.41f, 50.0f, 28.0f},
    {15.46f, 550.0f, 28.0f}, {15.46f, 550.0f, 28.0f}, {9.84f, 350.0f, 28.0f},
}};

// Goods index to row of kGoodsEffectParams: goods 1 uses row 2 (4.22, 150, 28). Each row is used
// once, and an entry must stay below kRows because it indexes the array directly.
constexpr std::array<int, kRows> kGoodsEffectParamRow = {0, 2, 6, 4, 8, 7, 5, 9, 3, 1, 10, 11, 12, 13, 14};

BigRow toBigRow(const SeedRow& texts) {
    BigRow row;
    for (std::size_t i = 0; i < texts.size(); ++i) row[i] = BigInt(texts[i]);
    return row;
}

// Column j holds step j + 1, so the last column is the full rise over ten levels, which levelValue
// multiplies for each completed ten.
StepTable buildSteps(const SeedRow& seeds, BigInt (*step)(int, const BigInt&)) {
    StepTable table;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const BigInt seed(seeds[i]);
        for (int j = 0; j < kSteps; ++j) table[i][static_cast<std::size_t>(j)] = step(j + 1, seed);
    }
    return table;
}

struct LevelTable {
    BigRow base;
    StepTable steps;
    int limit;
};

struct Tables {
    LevelTable catPrice{toBigRow(kCatPriceBase), buildSteps(kCatPriceStepSeed, calcPriceStep), GameData::kCatLevelMax};
    LevelTable catAuto{toBigRow(kCatAutoBase), buildSteps(kCatAutoStepSeed, calcHairballStep), GameData::kCatLevelMax};
    LevelTable catTap{toBigRow(kCatTapBase), buildSteps(kCatTapStepSeed, calcHairballStep), GameData::kCatLevelMax};
    LevelTable goodsPrice{toBigRow(kGoodsPriceBase), buildSteps(kGoodsPriceStepSeed, calcPriceStep),
                          GameData::kGoodsLevelMax};
};

// The static is built once, on the first call, and is const afterwards, so the getters can share
// it without rebuilding.
const Tables& tables() {
    static const Tables built;
    return built;
}

// Adds the base, one full ten-level rise for each completed ten, and the step within the current
// ten. Cat price row 0 at level 24: fromOne is 23, so 2 * 5805 (step 10) + 50 (base) + 930 (step
// 4) = 12590. A bad row is logged, while a level out of range gives 0 silently.
BigInt levelValue(const LevelTable& table, int i, int level) {
    if (i < 0 || i >= kRows) {
        engine::logError("Value table row %d is outside 0 to %d", i, kRows - 1);
        return BigInt();
    }
    if (level < 0 || level > table.limit) return BigInt();
    const auto row = static_cast<std::size_t>(i);
    // Level 0 takes the path of level 10: base plus the last step.
    const int fromOne = (level == 0 ? 10 : level) - 1;
    BigInt value = table.steps[row][kSteps - 1] * (fromOne / kSteps);
    value += table.base[row];
    value += table.steps[row][static_cast<std::size_t>(fromOne % kSteps)];
    return value;
}

}  // namespace

// Half of x * a * a + a, so within a ten the price climbs faster with each level. For x = 116,
// step 2 is (233 * 2) / 2 = 233. Halving comes last so that only the final result is cut to a
// whole number.
BigInt calcPriceStep(int a, const BigInt& x) { return ((x * a + 1) * a) / 2; }

// Rises by less with each step, the opposite of the price. For x = 13, steps 1 and 2 give 14 and
// 25, steps 9 and 10 give 70 and 71. Step 1 in full: m is 2, so (306 - 130 - 36) / 10 = 14. The
// inner half and the final tenth each drop their fraction, so rearranging the terms can change
// table values.
BigInt calcHairballStep(int a, const BigInt& x) {
    const int m = a + 1;
    return ((((11 * x + 10) * m) - 10 * x) - ((x * m + 10) * m) / 2) / 10;
}

int buildLevelTables() {
    const Tables built;
    // Computed from the constants, not counted during the build: a level table added to Tables
    // needs the 4 changed too.
    return 4 * kRows * kSteps;
}

void initCalcTable() {
    engine::logDebug("----- %s()", "initCalcTable");
    // Called only for its effect of building the static; a repeated call logs again but builds
    // nothing.
    tables();
}

BigInt getCatPriceValue(int i, int level) { return levelValue(tables().catPrice, i, level); }

BigInt getCatAutoHairballValue(int i, int level) { return levelValue(tables().catAuto, i, level); }

BigInt getCatTapHairballValue(int i, int level) { return levelValue(tables().catTap, i, level); }

BigInt getGoodsPriceValue(int i, int level) { return levelValue(tables().goodsPrice, i, level); }

float getGoodsEffectValue(int g, int level) {
    if (g < 0 || g >= kRows) {
        engine::logError("Goods %d has no effect parameters", g);
        return 0.0f;
    }
    const GoodsEffectParam& param =
        kGoodsEffectParams[static_cast<std::size_t>(kGoodsEffectParamRow[static_cast<std::size_t>(g)])];
    // Goods 0 starts at 2.81 and at level 28, one scale, has gained about 63.2 percent of its
    // range: 2.81 + 63.21 = 66.02.
    const float grown = param.base + param.range * (1.0f - std::exp(-static_cast<float>(level) / param.scale));
    return util::round(grown, 3);
}
