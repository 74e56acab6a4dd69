/*
 * Exercises the global game record and the free functions that read, change and repair it. Each
 * test starts from a fresh record, and the accessors work on that same record, so a write through
 * a returned reference shows up in data() and a write to data() shows up in the next call. Indices
 * outside an array are part of the contract: they give a neutral answer and leave the record
 * alone. sanitizeGameData differs in taking the record to repair as its argument, so its test can
 * damage a separate one.
 */
#include "model/GameData.h"
#include "model/GameDataJson.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "support/FreshRecord.h"

namespace {

using Effect = GameData::GoodsData::Effect;

class GameDataTest : public FreshRecord {};

TEST_F(GameDataTest, FreshRecordHasItsDefaults) {
    const GameData& d = data();
    // The effects are fixed per goods index, not drawn or loaded, so the whole order is pinned
    // here.
    const Effect expected[] = {Effect::AutoProduction, Effect::TapProduction, Effect::CatPriceDown,
                               Effect::Boost,          Effect::GoodsPriceDown, Effect::CatPriceDown,
                               Effect::Boost,          Effect::GoodsPriceDown, Effect::TapProduction,
                               Effect::AutoProduction, Effect::DreamProduction, Effect::DreamTapAppear,
                               Effect::AutoProduction, Effect::TapProduction, Effect::Boost};
    for (int g = 0; g < 15; ++g) EXPECT_EQ(d.goods[static_cast<std::size_t>(g)].effect, expected[g]) << "goods " << g;
    // Index 15 is the first entry past the fifteen goods in play, so it carries no effect.
    EXPECT_EQ(d.goods[15].effect, Effect::None);
    // An entry of -1 stands for a slot with nothing placed in it.
    for (int entry : d.placement) EXPECT_EQ(entry, -1);
    for (bool flag : d.addOn) EXPECT_FALSE(flag);
    EXPECT_EQ(d.rules.tapHairballStock, 200);
    EXPECT_TRUE(d.setting.isBGM && d.setting.isSE && d.setting.isNotification);
    EXPECT_EQ(d.hairball, BigInt());
    EXPECT_EQ(GameData::kTapCountMax.toString(), "999999999999999999");
}

TEST_F(GameDataTest, CurrentCatAccessorsFollowTheSelection) {
    // The stored index counts from 0, getCurrentCatIndex from 1, and the cat number comes from a
    // table: stored index 0 gives 1 and number 5.
    const int catNumbers[] = {5, 6, 1, 3, 9, 7, 2, 4, 8, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 15; ++i) {
        data().currentCatIndex = i;
        EXPECT_EQ(getCurrentCatIndex(), i + 1);
        EXPECT_EQ(getCurrentCatNo(), catNumbers[i]);
        // Comparing addresses proves that the accessor hands out the record's own element and not
        // a copy.
        EXPECT_EQ(&getCurrentCatData(), &data().cats[static_cast<std::size_t>(i)]);
    }
}

TEST_F(GameDataTest, BadIndicesNeverReachTheRecord) {
    // The copy is taken before any write, so the checks below can tell a stray change from a
    // default.
    const GameData before = data();
    // A bad index yields a reference to a scratch element. The caller can write to it without a
    // check, and the value is gone on the next call.
    getCatData(32).level = 7;
    getCatData(-1).isUnlocked = true;
    getGoodsData(40).level = 7;
    getStoryData(32).isOpened = true;
    getHairballData(256).kind = 3;
    getPlacementObjectIndex(12) = 4;
    EXPECT_EQ(getCatData(32).level, 0) << "the scratch element is fresh on each call";
    EXPECT_EQ(getGoodsData(40).level, 0);
    EXPECT_FALSE(getStoryData(32).isOpened);
    EXPECT_EQ(getHairballData(256).kind, 0);
    for (const auto& cat : data().cats) EXPECT_FALSE(cat.level != 0 || cat.isUnlocked);
    for (const auto& goods : data().goods) EXPECT_EQ(goods.level, 0);
    for (const auto& story : data().stories) EXPECT_FALSE(story.isOpened);
    for (const auto& hairball : data().hairballs) EXPECT_EQ(hairball.kind, 0);
    EXPECT_EQ(data().placement, before.placement);
    // Comparing the serialised form covers the fields written to JSON in one go, including ones
    // not looped over above.
    EXPECT_EQ(gameDataToJson(data()), gameDataToJson(before)) << "nothing else changed either";
    // Functions that return a plain number have no scratch element to offer and answer 0 instead.
    EXPECT_EQ(catArrayIndexToCatNo(15), 0);
    EXPECT_EQ(getInstallationPlaceIndex(12), 0);

    // The bad index can also sit in the record itself. The accessors for the current cat must
    // check it just like an index passed in.
    data().currentCatIndex = 99;
    EXPECT_EQ(getCurrentCatNo(), 0);
    getCurrentCatData().level = 5;
    for (const auto& cat : data().cats) EXPECT_EQ(cat.level, 0);
}

// Entries 0 and 14 are the two ends of the counted range, so two cats count. Cat 15 and story 31
// are set as well but lie outside it.
TEST_F(GameDataTest, CountsLookAtTheFirstFifteenAndMarksAtAllThirtyTwo) {
    data().cats[0].isUnlocked = true;
    data().cats[14].isUnlocked = true;
    data().cats[15].isUnlocked = true;
    data().goods[3].isUnlocked = true;
    data().stories[1].isOpened = true;
    data().stories[31].isOpened = true;
    EXPECT_EQ(getCatUnlockNum(), 2);
    EXPECT_EQ(getGoodsUnlockNum(), 1);
    EXPECT_EQ(getStoryUnlockNum(), 1);

    EXPECT_FALSE(isExistNewCat());
    EXPECT_FALSE(isExistNewGoods());
    // Entries 31 and 20 are past the counted range, yet they still raise the marks.
    data().cats[31].isNew = true;
    data().goods[20].isNew = true;
    EXPECT_TRUE(isExistNewCat());
    EXPECT_TRUE(isExistNewGoods());
}

TEST_F(GameDataTest, PlacementTables) {
    // The first argument is the slot and the second the option. The result is the goods index plus
    // one, so type 6 is goods 5, which leaves 0 free to mean that the slot has no such option.
    EXPECT_EQ(getPlacementObjectType(0, 5), 6);
    EXPECT_EQ(getPlacementObjectType(0, 6), 0);
    EXPECT_EQ(getPlacementObjectType(1, 10), 15);
    EXPECT_EQ(getPlacementObjectType(11, 4), 14);
    EXPECT_EQ(getPlacementObjectType(2, -1), 0);
    EXPECT_EQ(getPlacementObjectType(2, 15), 0);
    // Slot 3 offers options 0 and 1, so 2 is the first one past its end.
    EXPECT_TRUE(isExistPlacementObject(3, 1));
    EXPECT_FALSE(isExistPlacementObject(3, 2));
    // The number tells places of one kind apart: slot 5 is a second place, and slots 8 to 11 run
    // from 1 to 4.
    const int installation[] = {1, 1, 1, 1, 1, 2, 1, 2, 1, 2, 3, 4};
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(getInstallationPlaceIndex(slot), installation[slot]);
    EXPECT_EQ(getPlacementObjectRoomIndex(), 0);
    EXPECT_EQ(getPlacementObjectWindowIndex(), 1);
    // With a valid slot the returned reference points into the record, so the assignment places
    // something.
    getPlacementObjectIndex(4) = 2;
    EXPECT_EQ(data().placement[4], 2);
}

TEST_F(GameDataTest, GoodsGoToTheirPrescribedPlaceAndTheWindowWhenItOffersThem) {
    struct Case {
        int goods;
        int slot;
        int option;
        int windowOption;  // -1: the window has no such option and is left alone
    };
    // Every goods, so that a wrong entry in the prescribed-slot or option tables shows.
    const Case cases[] = {
        {0, 7, 0, 0},    // type 1
        {1, 6, 1, -1},   // type 2: not a window option
        {2, 4, 0, -1},   // type 3
        {3, 2, 0, -1},   // type 4
        {4, 9, 0, -1},   // type 5
        {5, 10, 1, 1},   // type 6
        {6, 11, 2, 2},   // type 7
        {7, 8, 3, 3},    // type 8
        {8, 5, 1, 4},    // type 9
        {9, 3, 0, 5},    // type 10
        {10, 6, 2, 6},   // type 11
        {11, 2, 1, 7},   // type 12
        {12, 3, 1, 8},   // type 13
        {13, 10, 4, 9},  // type 14
        {14, 4, 2, 10},  // type 15
    };
    for (const Case& c : cases) {
        // Without a fresh record the slots filled by the previous case would fail the -1 checks of
        // this one.
        freshRecord();
        locateGoodsAtPrescribedPlace(c.goods);
        for (int slot = 0; slot < 12; ++slot) {
            // Goods 5, for example, must put option 1 in slot 10 and option 1 in the window, and
            // the other ten slots must stay at -1.
            int expected = -1;
            if (slot == c.slot) expected = c.option;
            // Slot 1 is the window. No case names it as the prescribed slot, so this line never
            // hides the one above.
            if (slot == 1) expected = c.windowOption;
            EXPECT_EQ(data().placement[static_cast<std::size_t>(slot)], expected)
                << "goods " << c.goods << " slot " << slot;
        }
    }
}

TEST_F(GameDataTest, PlacingAllNeedsGoodsAndStoryAndFillsRoomAndWindow) {
    data().goods[4].isUnlocked = true;
    data().stories[4].isOpened = true;
    data().goods[0].isUnlocked = true;  // story 0 not opened: stays away
    data().stories[3].isOpened = true;  // goods 3 not made: stays away
    // Only goods 4 has both halves, and it goes to slot 9. Slots 7 and 2 would be taken by goods 0
    // and 3, which have one half each.
    locateGoodsAtPrescribedPlaceAll();
    EXPECT_EQ(data().placement[9], 0);
    EXPECT_EQ(data().placement[7], -1);
    EXPECT_EQ(data().placement[2], -1);
    // Goods 4 has no window option, so the 0 in room and window comes from filling those two slots
    // when they are empty.
    EXPECT_EQ(data().placement[0], 0);
    EXPECT_EQ(data().placement[1], 0);
    EXPECT_TRUE(isPrescribedPlace());

    // Entries already chosen are kept.
    data().placement[0] = 3;
    data().placement[1] = 5;
    locateGoodsAtPrescribedPlaceAll();
    EXPECT_EQ(data().placement[0], 3);
    EXPECT_EQ(data().placement[1], 5);
}

TEST_F(GameDataTest, SanitizeBringsLoadedValuesIntoRange) {
    // The return value says whether anything had to be changed, and a fresh record is already in
    // range.
    EXPECT_FALSE(sanitizeGameData(data()));

    GameData loaded;
    // An index out of range goes back to 0, the first cat, and is not cut to 14. Counts and levels
    // are cut to the nearest limit, and a bad placement becomes an empty slot.
    loaded.currentCatIndex = 15;
    loaded.hairballNum = 300;
    loaded.placement[2] = 15;
    loaded.placement[3] = -2;
    loaded.placement[4] = 14;
    loaded.cats[2].level = 301;
    loaded.goods[1].level = -5;
    EXPECT_TRUE(sanitizeGameData(loaded));
    EXPECT_EQ(loaded.currentCatIndex, 0);
    EXPECT_EQ(loaded.hairballNum, 256);
    EXPECT_EQ(loaded.placement[2], -1);
    EXPECT_EQ(loaded.placement[3], -1);
    EXPECT_EQ(loaded.placement[4], -1) << "slot 4 offers options 0 to 2 only";
    EXPECT_EQ(loaded.cats[2].level, 300);
    EXPECT_EQ(loaded.goods[1].level, 0);

    // The record was repaired just before, so the second true can only come from these two
    // negative values.
    loaded.currentCatIndex = -1;
    loaded.hairballNum = -1;
    EXPECT_TRUE(sanitizeGameData(loaded));
    EXPECT_EQ(loaded.currentCatIndex, 0);
    EXPECT_EQ(loaded.hairballNum, 0);
}

}  // namespace
