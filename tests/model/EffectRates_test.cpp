/*
 * Checks how goods, the add-on and a running boost turn a plain figure into the one the game uses.
 * The effect values of unlocked goods are summed as percentages, and calcEffectedValue() joins
 * that sum with a base factor, the add-on and the boost into one factor kept to three decimals,
 * then multiplies and cuts off the fraction. calcAutoProduction() and calcTapProduction() apply
 * this to the figures of the unlocked cats and also write the result to the record.
 */
#include "model/EffectRates.h"

#include <gtest/gtest.h>

#include "model/GameData.h"
#include "model/LevelData.h"
#include "support/FreshRecord.h"

namespace {

using Effect = GameData::GoodsData::Effect;

class EffectRatesTest : public FreshRecord {
protected:
    // Setting a level does not unlock a goods, and a locked one adds nothing to the rates, so both
    // steps are needed for it to count.
    void unlockGoodsAt(int g, int level) {
        data().goods[static_cast<std::size_t>(g)].isUnlocked = true;
        setGoodsLevel(g, level);
    }
};

TEST_F(EffectRatesTest, WithoutGoodsTheRatesAreTheirBases) {
    // Production goods start from nothing, while boost and dream production start from 200
    // percent, a doubling, even with no goods at all.
    EXPECT_EQ(getGoodsEffectRate(Effect::AutoProduction), 0.0f);
    EXPECT_EQ(getBoostEffectRate(), 200.0f);
    EXPECT_EQ(getDreamProductionEffectRate(), 200.0f);
    EXPECT_EQ(getDreamTapAppearEffectRate(), 5.0f);
}

TEST_F(EffectRatesTest, RatesSumOnlyUnlockedGoodsOfTheEffect) {
    unlockGoodsAt(0, 1);   // AutoProduction, 6.32
    unlockGoodsAt(9, 0);   // AutoProduction, row 1 base 9.84
    unlockGoodsAt(3, 0);   // Boost, row 4 base 5.62
    setGoodsLevel(12, 50);  // AutoProduction but not unlocked
    // 6.32 + 9.84 = 16.16; the locked goods 12 is left out in spite of its level 50. The boost
    // rate below adds its goods to the base, 200 + 5.62.
    EXPECT_FLOAT_EQ(getGoodsEffectRate(Effect::AutoProduction), 16.16f);
    EXPECT_FLOAT_EQ(getBoostEffectRate(), 205.62f);
    EXPECT_EQ(getGoodsEffectRate(Effect::TapProduction), 0.0f);

    // Goods beyond the first fifteen count too when unlocked with the effect.
    data().goods[20].isUnlocked = true;
    // Written straight into the record: the sum goes by the stored effect and value, not by the
    // index.
    data().goods[20].effect = Effect::TapProduction;
    data().goods[20].effectValue = 1.5f;
    EXPECT_FLOAT_EQ(getGoodsEffectRate(Effect::TapProduction), 1.5f);
}

TEST_F(EffectRatesTest, PlainFiguresKeepTheirValueOrGetTheBaseRate) {
    // These two effects do not get the 1.2 that production figures start with.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::None, false), BigInt(1000));
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::Boost, false), BigInt(1000));
    struct Case {
        const char* value;
        const char* expected;
    };
    // v * 1200 / 1000, truncated.
    for (const Case& c : {Case{"1", "1"}, Case{"4", "4"}, Case{"5", "6"}, Case{"1001", "1201"},
                          Case{"999999999999999999", "1199999999999999998"}, Case{"0", "0"}}) {
        // 4 * 1.2 = 4.8 is cut to 4, while 5 gives exactly 6. Eighteen nines give ...998.8 and
        // must keep all their digits, which a double could not hold, so the multiplication has to
        // stay in whole numbers.
        EXPECT_EQ(calcEffectedValue(BigInt(c.value), Effect::AutoProduction, false).toString(), c.expected)
            << "value " << c.value;
        EXPECT_EQ(calcEffectedValue(BigInt(c.value), Effect::TapProduction, false).toString(), c.expected)
            << "value " << c.value;
    }
}

TEST_F(EffectRatesTest, GoodsAddOnAndBoostCombine) {
    unlockGoodsAt(0, 1);  // 6.32 %: 1.0632 * 1.2 = 1.27584, kept as 1.276
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::AutoProduction, false), BigInt(1276));
    // The boost doubles it before rounding: 2.55168 kept as 2.552.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::AutoProduction, true), BigInt(2552));
    // Tap production has no goods yet: 1.2, doubled 2.4.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::TapProduction, true), BigInt(2400));

    data().setAddOn(GameData::AddOn::HairballAddition, true);
    data().cats[0].isUnlocked = true;
    data().cats[1].isUnlocked = true;  // two cats: factor 4
    // The add-on multiplies the base factor and is not added to it: 1.2 * 4 = 4.8.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::TapProduction, false), BigInt(4800));
    // Prices do not get the add-on.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::CatPriceDown, false), BigInt(1000));
}

TEST_F(EffectRatesTest, BoostGoodsStrengthenTheBoostFactorKeptToTwoDecimals) {
    unlockGoodsAt(3, 0);  // Boost, row 4 base 5.62: rate 205.62, factor 2.0562 kept as 2.06
    // Even a figure with no effect of its own is raised by a running boost. The unrounded factor
    // 2.0562 would give 2056.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::None, true), BigInt(2060));
    // 1.2 * 2.06 = 2.472; an unrounded boost factor would give 2467.
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::TapProduction, true), BigInt(2472));
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::Boost, false), BigInt(1000))
        << "without a running boost, boost goods change nothing";
}

TEST_F(EffectRatesTest, DreamProductionStartsAtTwoAndAHalfTimes) {
    // 200 % / 100 * 1.2 = 2.4.
    EXPECT_EQ(calcEffectedValue(BigInt(10), Effect::DreamProduction, false), BigInt(24));
    unlockGoodsAt(10, 0);  // DreamProduction, row 10 base 8.43: 2.0843 * 1.2 = 2.50116 -> 2.501
    EXPECT_EQ(calcEffectedValue(BigInt(1000), Effect::DreamProduction, false), BigInt(2501));
}

TEST_F(EffectRatesTest, ProductionFiguresSumUnlockedCatsAndAreRecorded) {
    data().cats[0].isUnlocked = true;
    setCatLevel(0, 1);  // automatic 25, tap 14
    // The level gives this cat figures of its own, so a sum that ignored the lock would come out
    // higher than 30 and 16.
    setCatLevel(1, 5);  // locked: not counted
    EXPECT_EQ(calcAutoProduction(), BigInt(30));  // 25 * 1.2
    // The fraction is cut, not rounded, or the result would be 17.
    EXPECT_EQ(calcTapProduction(), BigInt(16));   // 14 * 1.2 = 16.8
    EXPECT_EQ(data().record.autoProduction, BigInt(30));
    EXPECT_EQ(data().record.tapProduction, BigInt(16));
    data().rules.isBoost = true;
    // Without boost goods the boost doubles the figure: 25 * 1.2 * 2 = 60. The recorded value
    // follows with this call, not when the flag is set.
    EXPECT_EQ(calcAutoProduction(), BigInt(60));
    EXPECT_EQ(data().record.autoProduction, BigInt(60));
}

}  // namespace
