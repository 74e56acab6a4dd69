/*
 * Follows levels into the fields derived from them: prices, hairball shares and effect strengths.
 * setCatLevel and setGoodsLevel clamp a level, store it and derive that entry, while
 * updateLevelData derives the active entries from levels already stored. Price-down goods reach
 * further, since a change to one of them also changes the effected prices of other entries. The
 * results are read back from the shared record, not from return values.
 */
#include "model/LevelData.h"

#include <gtest/gtest.h>

#include "model/AddOnRules.h"
#include "model/EffectRates.h"
#include "model/GameData.h"
#include "model/ValueTables.h"
#include "support/FreshRecord.h"

namespace {

using Effect = GameData::GoodsData::Effect;

class LevelDataTest : public FreshRecord {};

TEST_F(LevelDataTest, SetCatLevelDerivesPriceAndShares) {
    // The stored price is what the next level costs, while the shares belong to the level just
    // reached. Level 1 therefore shows the table's price for level 2, 283, beside the shares for
    // level 1, 25 and 14.
    setCatLevel(0, 1);
    const auto& cat = data().cats[0];
    EXPECT_EQ(cat.level, 1);
    EXPECT_EQ(cat.price.toString(), "283");
    EXPECT_EQ(cat.effectedPrice.toString(), "283");
    EXPECT_EQ(cat.autoHairballNum.toString(), "25");
    EXPECT_EQ(cat.tapHairballNum.toString(), "14");

    // A level may go down again, and the price follows it back to the cost of level 1.
    setCatLevel(0, 0);
    EXPECT_EQ(data().cats[0].price.toString(), "108");
}

TEST_F(LevelDataTest, LevelsAreClampedAndTheTopLevelHasNoPrice) {
    // Cats stop at 300 and goods at 100. There is no next level to pay for at the top, so both
    // prices are zero.
    setCatLevel(3, 999);
    EXPECT_EQ(data().cats[3].level, 300);
    EXPECT_EQ(data().cats[3].price, BigInt());
    EXPECT_EQ(data().cats[3].effectedPrice, BigInt());
    setCatLevel(3, -4);
    EXPECT_EQ(data().cats[3].level, 0);

    setGoodsLevel(5, 101);
    EXPECT_EQ(data().goods[5].level, 100);
    EXPECT_EQ(data().goods[5].price, BigInt());
    setGoodsLevel(5, -1);
    EXPECT_EQ(data().goods[5].level, 0);
}

TEST_F(LevelDataTest, BadIndicesChangeNothing) {
    const GameData before = data();
    // Index 15 exists in the arrays but is not an active entry, so it must be refused just like
    // -1.
    setCatLevel(15, 3);
    setCatLevel(-1, 3);
    setGoodsLevel(15, 3);
    EXPECT_EQ(data().cats[15].level, before.cats[15].level);
    EXPECT_EQ(data().goods[15].level, before.goods[15].level);
    EXPECT_FALSE(data().goods[15].isChanged);
}

TEST_F(LevelDataTest, SetGoodsLevelDerivesPriceEffectAndMarksTheChange) {
    // The level is 0 already, and the call still derives the fields and raises isChanged. At level
    // 0 the exponential term is zero, which leaves the base strength of 2.81.
    setGoodsLevel(0, 0);
    EXPECT_EQ(data().goods[0].price.toString(), "1051");
    EXPECT_FLOAT_EQ(data().goods[0].effectValue, 2.81f);
    EXPECT_TRUE(data().goods[0].isChanged);

    setGoodsLevel(0, 1);
    EXPECT_EQ(data().goods[0].price.toString(), "1353");
    // 2.81 + 100 (1 - e^(-1/28)) = 6.318.. kept to two decimals.
    EXPECT_FLOAT_EQ(data().goods[0].effectValue, 6.32f);
    // Level 99 is the last one with a price, the cost of reaching level 100.
    setGoodsLevel(0, 99);
    EXPECT_EQ(data().goods[0].price.toString(), "101500");
}

TEST_F(LevelDataTest, EffectStrengthGrowsWithTheLevelAndIsNegativeOnlyForPriceDowns) {
    for (int g = 0; g < GameData::kActiveEntryCount; ++g) {
        const Effect effect = data().goods[static_cast<std::size_t>(g)].effect;
        // Price-downs are stored as negative percentages. Turning their sign lets one growth check
        // serve for both kinds.
        const float sign = effect == Effect::CatPriceDown || effect == Effect::GoodsPriceDown ? -1.0f : 1.0f;
        float previous = 0.0f;
        for (int level = 0; level <= GameData::kGoodsLevelMax; ++level) {
            const float strength = sign * getGoodsEffectValue(g, level);
            ASSERT_GT(strength, 0.0f) << "goods " << g << " level " << level;
            // Equal neighbours are allowed, because strengths kept to two decimals can repeat
            // where the curve flattens.
            ASSERT_GE(strength, previous) << "goods " << g << " level " << level;
            previous = strength;
        }
    }
}

TEST_F(LevelDataTest, PriceDownGoodsRepriceWhatTheyAffect) {
    // Derives the prices of the active entries first, so the comparisons on goods 0 below have a
    // computed price to work with.
    updateLevelData();
    setCatLevel(0, 1);
    data().goods[2].isUnlocked = true;  // CatPriceDown; -0.7 - 25 (1 - e^(-1/28)) = -1.58 %
    setGoodsLevel(2, 1);
    EXPECT_FLOAT_EQ(data().goods[2].effectValue, -1.58f);
    // The rate is a percentage, so the factor is 1 - 0.0158 = 0.9842, cut to 0.984. Then 283 *
    // 0.984 = 278.47 drops to 278, without setCatLevel being called again.
    EXPECT_FLOAT_EQ(getGoodsEffectRate(Effect::CatPriceDown), -1.58f);
    // 283 at a factor kept to three decimals, 0.984.
    EXPECT_EQ(data().cats[0].effectedPrice.toString(), "278");
    EXPECT_LT(data().cats[0].effectedPrice, data().cats[0].price);
    // A cat discount must not leak into goods prices.
    EXPECT_EQ(data().goods[0].effectedPrice, data().goods[0].price);

    data().goods[4].isUnlocked = true;  // GoodsPriceDown
    setGoodsLevel(4, 50);
    EXPECT_LT(data().goods[0].effectedPrice, data().goods[0].price);
    // A goods discount applies to the goods that grants it too.
    EXPECT_LT(data().goods[4].effectedPrice, data().goods[4].price);
}

TEST_F(LevelDataTest, UpdateLevelDataRecomputesFromStoredLevels) {
    // Levels written straight into the fields leave the derived values stale until updateLevelData
    // runs.
    data().cats[0].level = 2;
    data().goods[0].level = 1;
    updateLevelData();
    EXPECT_EQ(data().cats[0].price.toString(), "573");
    EXPECT_EQ(data().goods[0].price.toString(), "1353");
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        // The mark is raised for the goods still at level 0 as well, not just for the one changed
        // above.
        EXPECT_TRUE(data().goods[static_cast<std::size_t>(i)].isChanged) << "goods " << i;
        EXPECT_NE(data().cats[static_cast<std::size_t>(i)].price, BigInt()) << "cat " << i;
    }
}

TEST_F(LevelDataTest, MaxGameDataFillsTheRecord) {
    struct Case {
        int mode;
        int count;
        const char* tapCount;
        const char* production;
    };
    // Mode 1 fills the first ten entries and uses the lower totals, mode 0 fills the fifteen
    // active ones.
    for (const Case& c : {Case{1, 10, "499999999999999999", "499999999999999999"},
                          Case{0, 15, "999999999999999999", "999999999999999999"}}) {
        // Keeps the ten entries filled by mode 1 from counting towards mode 0.
        freshRecord();
        setMaxGameData(c.mode);
        for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const bool filled = i < c.count;
            EXPECT_EQ(data().cats[index].isUnlocked, filled) << "mode " << c.mode << " cat " << i;
            // Filled entries go straight to the top level, and the others must keep level 0.
            EXPECT_EQ(data().cats[index].level, filled ? 300 : 0) << "mode " << c.mode << " cat " << i;
            EXPECT_EQ(data().goods[index].level, filled ? 100 : 0) << "mode " << c.mode << " goods " << i;
            EXPECT_EQ(data().stories[index].isOpened, filled) << "mode " << c.mode << " story " << i;
        }
        EXPECT_EQ(data().cats[0].price, BigInt());
        EXPECT_EQ(data().record.tapCountTotal.toString(), c.tapCount);
        // These six values share one cap per mode, so they are checked through pointers in one
        // loop.
        for (const BigInt* value : {&data().record.kindOneHairballTotal, &data().record.hairballTotal,
                                    &data().record.hairballMax, &data().record.tapProduction,
                                    &data().record.autoProduction, &data().hairball}) {
            EXPECT_EQ(value->toString(), c.production) << "mode " << c.mode;
        }
        for (bool flag : data().savedFlags) EXPECT_TRUE(flag);
        // Room and window must hold something, whichever option it is.
        EXPECT_NE(data().placement[0], -1);
        EXPECT_NE(data().placement[1], -1);
        // Goods 0 (type 1) sits in its prescribed slot 7 and in the window.
        EXPECT_EQ(data().placement[7], 0);
    }
}

}  // namespace
