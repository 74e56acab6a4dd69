/*
 * Holds the single game record and the fixed tables that go with it, and gives checked access to
 * both. The accessors, counters and placement functions all work on the one object behind
 * getGameData(), so a change made through a returned reference is seen by every later reader.
 * Placement stores option numbers, not goods: kPlacementOptions turns a slot and an option into an
 * object type, and the functions at the end search it the other way round to put goods in their
 * places.
 */
#include "model/GameData.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

using Effect = GameData::GoodsData::Effect;

// By goods index. Only the constructor reads it, and goods 15 to 31 keep Effect::None.
constexpr std::array<Effect, GameData::kActiveEntryCount> kGoodsEffects = {
    Effect::AutoProduction, Effect::TapProduction, Effect::CatPriceDown,    Effect::Boost,
    Effect::GoodsPriceDown, Effect::CatPriceDown,  Effect::Boost,           Effect::GoodsPriceDown,
    Effect::TapProduction,  Effect::AutoProduction, Effect::DreamProduction, Effect::DreamTapAppear,
    Effect::AutoProduction, Effect::TapProduction, Effect::Boost,
};

// By cat index: index 0 is cat number 5, index 2 is number 1. Each number from 1 to 15 appears
// once.
constexpr std::array<int, GameData::kActiveEntryCount> kCatNumbers = {5, 6,  1,  3,  9,  7,  2, 4,
                                                                      8, 10, 11, 12, 13, 14, 15};

using OptionRow = std::array<int, GameData::kPlacementOptionMax>;
// Rows shorter than kPlacementOptionMax are filled up with 0, which stands for "no such option"; a
// real type must therefore never be 0. From slot 2 on a type is the goods index + 1, so slot 2
// offers goods 3 and 11.
constexpr std::array<OptionRow, GameData::kPlacementSlotCount> kPlacementOptions = {{
    {1, 2, 3, 4, 5, 6},
    {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {4, 12},
    {10, 13},
    {3, 9, 15},
    {3, 9, 15},
    {1, 2, 11},
    {1, 2, 11},
    {5, 6, 7, 8, 14},
    {5, 6, 7, 8, 14},
    {5, 6, 7, 8, 14},
    {5, 6, 7, 8, 14},
}};

// Slots 8 to 11 share one option list and so count 1, 2, 3, 4; a slot with a list of its own has
// 1.
constexpr std::array<int, GameData::kPlacementSlotCount> kInstallationPlaceIndex = {1, 1, 1, 1, 1, 2,
                                                                                    1, 2, 1, 2, 3, 4};

// By goods index. Each slot named here must list the type g + 1 in kPlacementOptions, or the goods
// would not be placed. Some goods share a slot: 3 and 11 both go to slot 2.
constexpr std::array<int, GameData::kActiveEntryCount> kPrescribedPlace = {7, 6, 4,  2,  9, 10, 11, 8,
                                                                           5, 3, 6, 2, 3, 10, 4};

constexpr int kRoomSlot = 0;
constexpr int kWindowSlot = 1;

template <typename T>
T& scratch() {
    // One element per type, shared by all bad-index calls: a second such call clears what the
    // first reference points to, so nothing written there lasts.
    static T element;
    element = T{};
    return element;
}

bool isIndexIn(int i, int capacity, const char* what) {
    if (i >= 0 && i < capacity) return true;
    engine::logError("%s: index %d is outside 0 to %d", what, i, capacity - 1);
    return false;
}

}  // namespace

GameData::GameData() {
    for (std::size_t i = 0; i < kGoodsEffects.size(); ++i) goods[i].effect = kGoodsEffects[i];
    // Value-initialized entries would be 0, which is a valid choice (the first option), so "none"
    // has to be set explicitly.
    placement.fill(-1);
}

GameData& getGameData() {
    // Built on the first call, so code that runs during static initialization also gets a complete
    // record.
    static GameData data;
    return data;
}

const GameData& readGameData() { return getGameData(); }

GameData::CatData& getCatData(int i) {
    if (!isIndexIn(i, GameData::kCatCapacity, "Cat")) return scratch<GameData::CatData>();
    return getGameData().cats[static_cast<std::size_t>(i)];
}

GameData::GoodsData& getGoodsData(int i) {
    if (!isIndexIn(i, GameData::kGoodsCapacity, "Goods")) return scratch<GameData::GoodsData>();
    return getGameData().goods[static_cast<std::size_t>(i)];
}

GameData::StoryData& getStoryData(int i) {
    if (!isIndexIn(i, GameData::kStoryCapacity, "Story")) return scratch<GameData::StoryData>();
    return getGameData().stories[static_cast<std::size_t>(i)];
}

GameData::HairballData& getHairballData(int i) {
    if (!isIndexIn(i, GameData::kHairballCapacity, "Hairball")) return scratch<GameData::HairballData>();
    return getGameData().hairballs[static_cast<std::size_t>(i)];
}

// A currentCatIndex outside the array yields the scratch cat, not an error the caller can test
// for.
GameData::CatData& getCurrentCatData() { return getCatData(getGameData().currentCatIndex); }

int getCurrentCatIndex() { return arrayIndexToIndex(getGameData().currentCatIndex); }

int getCurrentCatNo() { return catArrayIndexToCatNo(getGameData().currentCatIndex); }

bool isActiveIndex(int i, const char* what) { return isIndexIn(i, GameData::kActiveEntryCount, what); }

int arrayIndexToIndex(int i) { return i + 1; }

int catArrayIndexToCatNo(int i) {
    if (!isActiveIndex(i, __func__)) return 0;
    return kCatNumbers[static_cast<std::size_t>(i)];
}

// Counts the first 15 only, while the new-mark checks below look through all 32 entries.
int getCatUnlockNum() {
    const GameData& data = getGameData();
    return static_cast<int>(std::count_if(data.cats.begin(), data.cats.begin() + GameData::kActiveEntryCount,
                                          [](const GameData::CatData& cat) { return cat.isUnlocked; }));
}

int getGoodsUnlockNum() {
    const GameData& data = getGameData();
    return static_cast<int>(std::count_if(data.goods.begin(), data.goods.begin() + GameData::kActiveEntryCount,
                                          [](const GameData::GoodsData& goods) { return goods.isUnlocked; }));
}

int getStoryUnlockNum() {
    const GameData& data = getGameData();
    return static_cast<int>(std::count_if(data.stories.begin(), data.stories.begin() + GameData::kActiveEntryCount,
                                          [](const GameData::StoryData& story) { return story.isOpened; }));
}

bool isExistNewCat() {
    const auto& cats = getGameData().cats;
    return std::any_of(cats.begin(), cats.end(), [](const GameData::CatData& cat) { return cat.isNew; });
}

bool isExistNewGoods() {
    const auto& goods = getGameData().goods;
    return std::any_of(goods.begin(), goods.end(), [](const GameData::GoodsData& entry) { return entry.isNew; });
}

int getTutorialTapCount() { return 15; }

int getTutorialHairballEmptyCount() { return 13; }

std::int32_t& getPlacementObjectIndex(int slot) {
    // The cleared scratch value 0 would read as the first option, so it is set to -1, "none".
    if (!isIndexIn(slot, GameData::kPlacementSlotCount, "Placement slot")) return scratch<std::int32_t>() = -1;
    return getGameData().placement[static_cast<std::size_t>(slot)];
}

int getPlacementObjectType(int slot, int option) {
    // Out-of-range arguments give 0 without a log entry, so a caller may probe options past the
    // end of a slot's list.
    if (slot < 0 || slot >= GameData::kPlacementSlotCount) return 0;
    if (option < 0 || option >= GameData::kPlacementOptionMax) return 0;
    return kPlacementOptions[static_cast<std::size_t>(slot)][static_cast<std::size_t>(option)];
}

bool isExistPlacementObject(int slot, int option) { return getPlacementObjectType(slot, option) != 0; }

int getInstallationPlaceIndex(int slot) {
    if (!isIndexIn(slot, GameData::kPlacementSlotCount, "Placement slot")) return 0;
    return kInstallationPlaceIndex[static_cast<std::size_t>(slot)];
}

int getPlacementObjectRoomIndex() { return kRoomSlot; }

int getPlacementObjectWindowIndex() { return kWindowSlot; }

int getPrescribedPlace(int g) {
    if (!isActiveIndex(g, __func__)) return -1;
    return kPrescribedPlace[static_cast<std::size_t>(g)];
}

bool isPrescribedPlace() { return getGameData().placement[kWindowSlot] != -1; }

namespace {

// Chooses the option of the slot whose type is objectType; leaves the entry when none matches.
void chooseOptionOfType(int slot, int objectType) {
    // Looks up the option number for a type: type 12 in slot 2 is option 1. Types passed in are at
    // least 1, so the 0 padding never matches.
    for (int option = 0; option < GameData::kPlacementOptionMax; ++option) {
        if (getPlacementObjectType(slot, option) == objectType) {
            getGameData().placement[static_cast<std::size_t>(slot)] = option;
            return;
        }
    }
}

}  // namespace

void locateGoodsAtPrescribedPlace(int g) {
    const int slot = getPrescribedPlace(g);
    if (slot < 0) return;
    chooseOptionOfType(slot, g + 1);
    // The window lists no types 2 to 5, so goods 1 to 4 leave its entry as it was.
    chooseOptionOfType(kWindowSlot, g + 1);
}

void locateGoodsAtPrescribedPlaceAll() {
    GameData& data = getGameData();
    // Goods run in ascending order and overwrite earlier choices, so of two that share a slot the
    // higher index stays: with goods 3 and 11 both ready, slot 2 ends at option 1. The window
    // likewise ends with the last one it offers.
    for (int g = 0; g < GameData::kActiveEntryCount; ++g) {
        const auto index = static_cast<std::size_t>(g);
        if (data.goods[index].isUnlocked && data.stories[index].isOpened) locateGoodsAtPrescribedPlace(g);
    }
    // No goods has slot 0 as its prescribed place, so the room gets its first wallpaper here
    // unless a choice was already stored.
    if (data.placement[kRoomSlot] == -1) data.placement[kRoomSlot] = 0;
    if (data.placement[kWindowSlot] == -1) data.placement[kWindowSlot] = 0;
}
