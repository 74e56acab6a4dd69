#pragma once
// GameData: the one global game record and its fixed tables.
//
// All game state lives in one record, built once before the app starts and reached through
// getGameData(); a load or a reset of the save data replaces its content. Code that only reads
// takes it through readGameData(), so a search for getGameData() finds every place that may
// change game state. The scenes read it freely and change it through the rule functions (CatGoodsRules.h, BoostInducementRules.h,
// DreamRules.h, AddOnRules.h) and the level setters (LevelData.h). The record has room for 32
// cats, goods and stories, but every rule and screen uses the first 15 of each
// (kActiveEntryCount).
//
// Accessors taking an index log an error and hand out a scratch element (reset on every such
// call) for an index outside the arrays, so a bad index never touches real state or memory
// beyond the record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/BigInt.h"

struct GameData {
    static constexpr int kCatCapacity = 32;
    static constexpr int kGoodsCapacity = 32;
    static constexpr int kStoryCapacity = 32;
    static constexpr int kHairballCapacity = 256;
    static constexpr int kPlacementSlotCount = 12;
    static constexpr int kPlacementOptionMax = 15;
    static constexpr int kSavedFlagCount = 50;
    static constexpr int kAddOnCount = 20;
    // Cats, goods and stories that rules and screens use: indices 0 to 14.
    static constexpr int kActiveEntryCount = 15;
    static constexpr int kCatLevelMax = 300;
    static constexpr int kGoodsLevelMax = 100;
    // Steps 1 to 4 each show a tutorial; 5 means all of them have been shown.
    static constexpr int kTutorialStepMax = 5;

    struct CatData {
        bool isUnlocked = false;
        std::int32_t level = 0;
        BigInt price;
        BigInt effectedPrice;
        BigInt autoHairballNum;
        BigInt tapHairballNum;
        // 0 normal, 1 the second mood, 2 about to leave.
        std::int32_t status = 0;
        bool isNew = false;
        double selectTime = 0.0;
    };

    struct GoodsData {
        enum class Effect : std::int32_t {
            None = 0,
            AutoProduction = 1,
            TapProduction = 2,
            Boost = 3,
            CatPriceDown = 4,
            GoodsPriceDown = 5,
            DreamProduction = 6,
            DreamTapAppear = 7,
        };

        bool isUnlocked = false;
        // Also the number of times it was made.
        std::int32_t level = 0;
        BigInt price;
        BigInt effectedPrice;
        double makeStartTime = 0.0;
        // 0 when nothing is being made.
        double makeTime = 0.0;
        Effect effect = Effect::None;
        // Percent at the current level.
        float effectValue = 0.0f;
        bool isNew = false;
        bool isChanged = false;
        bool isAnnounced = false;
    };

    struct StoryData {
        bool isOpened = false;
    };

    struct HairballData {
        std::int32_t kind = 0;
        BigInt amount;
        std::int32_t param = 0;
    };

    struct GameRulesData {
        bool isBoost = false;
        double boostElapsedTime = 0.0;
        double lastTapTime = 0.0;
        std::int32_t tapHairballStock = 200;
        double tapRecoveryStartTime = 0.0;
        bool isDreamTimerStarted = false;
        double dreamElapsedTime = 0.0;
        double dreamAppearTime = 0.0;
        bool isDreamAppearTimeRenew = false;
        double rulesResetTime = 0.0;
        std::int32_t dreamHairballNum = 0;
        std::int32_t dreamImageIndex = 0;
        std::int32_t dreamTapHairballCount = 0;
        bool isDreamTapAppear = false;
    };

    struct RecordData {
        BigInt tapCountTotal;
        BigInt kindOneHairballTotal;
        BigInt hairballTotal;
        BigInt hairballMax;
        BigInt tapProduction;
        BigInt autoProduction;
        // Seconds since the epoch when play began, unsigned 32 bits: good until 2106.
        std::uint32_t startTime = 0;
    };

    struct SettingData {
        bool isBGM = true;
        bool isSE = true;
        bool isNotification = true;
    };

    // The tutorial's progress is the record's tutorialStep.
    struct TutorialData {};

    // Index into addOn. Indices 3, 4 and 7 to 19 are kept and saved but mean nothing.
    enum class AddOn : std::int32_t {
        AdFree = 0,
        HairballAddition = 1,
        TapInfinity = 2,
        HairballAdditionOff = 5,
        TapInfinityOff = 6,
    };

    static constexpr float kHairballProductionBaseRate = 1.2f;
    static constexpr float kBoostTime = 30.0f;
    static constexpr double kGoodsMakeTime = 30.0;
    static constexpr float kBoostInducementHurryUpTime = 7.0f;
    static constexpr float kBoostInducementTime = 10.0f;
    static constexpr float kResumeAddNumPerCount = 0.5555556f;
    static constexpr float kResumeMaxAddCount = 360.0f;
    static constexpr float kResumeHairballRate = 0.8f;
    static constexpr float kResumeHairballMaxTime = 10800.0f;
    static constexpr int kDreamTapAppearHairballNum = 100;
    static constexpr float kDreamWaitTime = 30.0f;
    static constexpr float kDreamAppearTimeMax = 900.0f;
    static constexpr float kDreamAppearTimeMin = 600.0f;
    static constexpr float kDreamFirstAppearTimeMax = 120.0f;
    static constexpr float kDreamFirstAppearTimeMin = 60.0f;
    static constexpr float kDreamOmenPreviousTime = 5.0f;
    static constexpr float kGroomingFootInterval = 0.2f;
    static constexpr float kGroomingArmInterval = 0.5f;
    static constexpr int kGroomingHairballNumMax = 6;
    static constexpr int kGroomingHairballNumMin = 5;
    static constexpr float kTapHairballRecoveryTime = 30.0f;
    static constexpr int kTapHairballRecoveryNum = 20;
    static constexpr int kTapHairballOnceMaxNum = 4;
    static constexpr int kTapHairballMax = 200;
    static constexpr int kAutoHairballNum = 20;
    static constexpr float kAutoHairballOneInterval = 0.05f;
    static constexpr float kAutoHairballInterval = 30.0f;
    static constexpr int kAutoGatherHairballNum = 20;
    static constexpr int kAutoGatherHairballThreshold = 180;
    static constexpr int kActiveHairballMax = 200;
    static constexpr int kContinueDatesMax = 999;
    static inline const BigInt kTapCountMax{std::int64_t{999999999999999999}};
    static inline const BigInt kProductionCountMax{std::int64_t{999999999999999999}};

    // Defaults as listed on the fields; goods effects from the fixed table; placement all -1.
    GameData();

    std::array<CatData, kCatCapacity> cats{};
    std::array<GoodsData, kGoodsCapacity> goods{};
    std::array<StoryData, kStoryCapacity> stories{};
    std::array<HairballData, kHairballCapacity> hairballs{};
    // How many of hairballs are in use.
    std::int32_t hairballNum = 0;
    GameRulesData rules;
    RecordData record;
    SettingData setting;
    // The selected cat, 0-based.
    std::int32_t currentCatIndex = 0;
    BigInt hairball;
    std::array<bool, kSavedFlagCount> savedFlags{};
    // 0 none, 1 the ad offer (2 is drawn as a sharing offer but set by nothing).
    std::int32_t boostInducementType = 0;
    bool isGoodsBoostInducement = false;
    // 0 none, 1 ad.
    std::int32_t boostInducementRequest = 0;
    bool isGoodsBoostInducementRequest = false;
    double boostInducementStartTime = 0.0;
    double goodsBoostInducementStartTime = 0.0;
    std::int32_t tutorialStep = 0;
    double suspendTime = 0.0;
    std::int32_t tapCount = 0;
    double adBoostInducementBaseTime = 0.0;
    std::int32_t tapHairballEmptyCount = 0;
    bool isShowData = false;
    // Chosen option per placement slot; -1 none.
    std::array<std::int32_t, kPlacementSlotCount> placement{};
    std::array<bool, kAddOnCount> addOn{};
    // While a timed reward holds a flag: the value the flag had before the reward, which is
    // what a save keeps, so a restart never makes the reward permanent. Not saved itself.
    std::array<std::optional<bool>, kAddOnCount> addOnBeforeTimedReward{};

    bool isAddOn(AddOn flag) const { return addOn[static_cast<std::size_t>(flag)]; }
    void setAddOn(AddOn flag, bool on) { addOn[static_cast<std::size_t>(flag)] = on; }
    // The flag as a save stores it: without any timed reward that holds it.
    bool getSavedAddOn(std::size_t i) const { return addOnBeforeTimedReward[i].value_or(addOn[i]); }
};

// The global record, for the code that changes it.
GameData& getGameData();
// The same record, for the code that only reads it.
const GameData& readGameData();

GameData::CatData& getCatData(int i);
GameData::GoodsData& getGoodsData(int i);
GameData::StoryData& getStoryData(int i);
GameData::HairballData& getHairballData(int i);
// The cat at currentCatIndex.
GameData::CatData& getCurrentCatData();

// 1-based index of the selected cat.
int getCurrentCatIndex();
// Cat number (names the cat's assets) of the selected cat.
int getCurrentCatNo();

// Whether i is a cat, goods or story index that rules and screens use (0 to 14); logs an error
// naming `what` (the rule or setter asked) when it is not.
bool isActiveIndex(int i, const char* what);

// i + 1.
int arrayIndexToIndex(int i);
// Cat number of cat index 0 to 14; 0 (with a logged error) for any other index.
int catArrayIndexToCatNo(int i);

// How many of the first 15 are unlocked or opened.
int getCatUnlockNum();
int getGoodsUnlockNum();
int getStoryUnlockNum();
// Whether any of the 32 carries the new-mark.
bool isExistNewCat();
bool isExistNewGoods();

// Thresholds of the tutorial steps.
int getTutorialTapCount();
int getTutorialHairballEmptyCount();

// Placement. Slot 0 is the room (wallpaper), slot 1 the window, slots 2 to 11 places for goods.
// The slot's entry of placement, for reading and writing (a scratch entry for a bad slot).
std::int32_t& getPlacementObjectIndex(int slot);
// Object type of an option: room number, window number or goods number (goods index + 1);
// 0 when the slot has no such option.
int getPlacementObjectType(int slot, int option);
bool isExistPlacementObject(int slot, int option);
// Which of the slots with the same options this one is, counted from 1; 0 for a bad slot.
int getInstallationPlaceIndex(int slot);
int getPlacementObjectRoomIndex();
int getPlacementObjectWindowIndex();
// Where goods g goes when it first appears; -1 for a bad goods index.
int getPrescribedPlace(int g);
// The window slot's entry is not -1.
bool isPrescribedPlace();
// Puts goods g into its prescribed slot and, when the window offers it, into the window.
void locateGoodsAtPrescribedPlace(int g);
// Places every unlocked goods whose story is opened; then room and window are never -1.
void locateGoodsAtPrescribedPlaceAll();

// Brings a record filled from outside (a loaded save) back into its valid ranges: the selected
// cat (0 to 14, else 0), the number of stored hairballs (0 to 256), levels, the tutorial step,
// the tap stock (0 to kTapHairballMax), the dream-by-tapping counter (0 to
// kDreamTapAppearHairballNum), negative amounts (0), times that are not finite numbers (the
// value a reset gives them), clock times outside the epoch to now (the nearer end), lengths of
// time outside 0 to the longest the game runs them (the nearer end), the kinds and frame ids of the stored hairballs in use, and
// placement entries that name no option of their slot (room: its first wallpaper; window and
// goods places: -1, so that the window gets its prescribed place at load). Logs each kind of
// repair once; returns whether anything had to be repaired.
bool sanitizeGameData(GameData& data);
