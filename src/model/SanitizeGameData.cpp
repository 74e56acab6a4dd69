// sanitizeGameData: a loaded record brought back into the ranges its readers may assume.
//
// Nothing here trusts the save: every value that indexes, counts or times something is checked,
// and a bad one gets the value a fresh start would give it.

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "model/DreamRules.h"
#include "model/GameData.h"

namespace {

enum HairballKind { kAutomatic = 0, kDream = 3, kLastKind = 4 };

// Frame ids are ten times a cat number (or 33, the rare image) plus a variant of 1 to 3.
constexpr int kRareImage = 33;
constexpr int kVariantMax = 3;

bool isHairballFrameId(int id) {
    const int image = id / 10;
    const int variant = id % 10;
    const bool catImage = image >= 1 && image <= GameData::kActiveEntryCount;
    return id > 0 && (catImage || image == kRareImage) && variant >= 1 && variant <= kVariantMax;
}

// Logs the first repair of each field; later repairs of that field are only counted, so a save
// with 256 bad hairballs yields one line, not 256.
class RepairLog {
public:
    void note(const std::string& field, const std::string& message) {
        repaired_ = true;
        for (const std::string& seen : fields_) {
            if (seen == field) return;
        }
        fields_.push_back(field);
        engine::logWarning("Loaded game record: %s", message.c_str());
    }
    bool repaired() const { return repaired_; }

private:
    std::vector<std::string> fields_;
    bool repaired_ = false;
};

// A clock time (seconds since the epoch) lies between the epoch and now: a stored time after now
// is what a clock set back leaves, and counts as now. Not a number: the reset's value.
void repairClockTime(double& time, double resetValue, double now, const char* field, RepairLog& log) {
    if (!std::isfinite(time)) {
        log.note(field, engine::formatString("%s is %f, not a time; using %.3f", field, time, resetValue));
        time = resetValue;
        return;
    }
    if (time >= 0.0 && time <= now) return;
    const double fixed = time < 0.0 ? 0.0 : now;
    log.note(field, engine::formatString("%s %.3f lies outside the epoch to now; using %.3f", field, time, fixed));
    time = fixed;
}

// A length of time lies within 0 and the longest the game runs it.
void repairDuration(double& time, double longest, const char* field, RepairLog& log) {
    if (time >= 0.0 && time <= longest) return;
    const double fixed = time > longest ? longest : 0.0;  // not a number counts as 0
    log.note(field, engine::formatString("%s %f lies outside 0 to %.1f; using %.1f", field, time, longest, fixed));
    time = fixed;
}

void repairAmount(BigInt& amount, const char* field, RepairLog& log) {
    if (!amount.isNegative()) return;
    log.note(field, engine::formatString("%s is negative; using 0", field));
    amount = BigInt();
}

void repairRange(std::int32_t& value, int low, int high, const char* field, RepairLog& log) {
    if (value >= low && value <= high) return;
    const int fixed = value < low ? low : high;
    log.note(field, engine::formatString("%s %d is outside %d to %d; using %d", field, value, low, high, fixed));
    value = fixed;
}

void repairTimes(GameData& data, RepairLog& log) {
    const double now = engine::clockNow();
    for (auto& cat : data.cats) repairClockTime(cat.selectTime, 0.0, now, "a cat's selectTime", log);
    for (auto& goods : data.goods) {
        repairClockTime(goods.makeStartTime, 0.0, now, "a goods' makeStartTime", log);
        repairDuration(goods.makeTime, GameData::kGoodsMakeTime, "a goods' makeTime", log);
    }
    GameData::GameRulesData& rules = data.rules;
    repairDuration(rules.boostElapsedTime, GameData::kBoostTime, "boostElapsedTime", log);
    repairClockTime(rules.lastTapTime, 0.0, now, "lastTapTime", log);
    repairClockTime(rules.tapRecoveryStartTime, now, now, "tapRecoveryStartTime", log);
    repairDuration(rules.dreamElapsedTime, GameData::kDreamAppearTimeMax, "dreamElapsedTime", log);
    if (!std::isfinite(rules.dreamAppearTime)) {  // drawn only when needed: a draw moves the random sequence
        log.note("dreamAppearTime", "dreamAppearTime is not a time; drawing a first wait");
        rules.dreamAppearTime = drawFirstDreamAppearTime();
    }
    repairDuration(rules.dreamAppearTime, GameData::kDreamAppearTimeMax, "dreamAppearTime", log);
    repairClockTime(rules.rulesResetTime, now, now, "rulesResetTime", log);
    repairClockTime(data.suspendTime, now, now, "suspendTime", log);
    repairClockTime(data.adBoostInducementBaseTime, now, now, "adBoostInducementBaseTime", log);
}

void repairStoredHairballs(GameData& data, RepairLog& log) {
    const int plainFrameId = 10 * catArrayIndexToCatNo(data.currentCatIndex) + 1;
    for (int i = 0; i < data.hairballNum; ++i) {
        GameData::HairballData& hairball = data.hairballs[static_cast<std::size_t>(i)];
        repairAmount(hairball.amount, "a stored hairball's amount", log);
        repairRange(hairball.kind, kAutomatic, kLastKind, "a stored hairball's kind", log);
        if (!isHairballFrameId(hairball.param)) {
            const int fixed = hairball.kind == kDream ? 10 * kRareImage + 1 : plainFrameId;
            log.note("frame id", engine::formatString("stored hairball %d has frame id %d, which names no image; "
                                                      "using %d", i, hairball.param, fixed));
            hairball.param = fixed;
        }
    }
}

bool repairPlacement(GameData& data) {
    bool repaired = false;
    for (int slot = 0; slot < GameData::kPlacementSlotCount; ++slot) {
        std::int32_t& entry = data.placement[static_cast<std::size_t>(slot)];
        if (entry == -1 || isExistPlacementObject(slot, entry)) continue;
        // The room's prescribed place is always its first wallpaper; a window at -1 gets its
        // prescribed place when the placement loads.
        const int fixed = slot == getPlacementObjectRoomIndex() ? 0 : -1;
        engine::logWarning("Placement slot %d holds option %d, which it does not offer; using %d", slot, entry, fixed);
        entry = fixed;
        repaired = true;
    }
    return repaired;
}

}  // namespace

bool sanitizeGameData(GameData& data) {
    RepairLog log;
    if (data.currentCatIndex < 0 || data.currentCatIndex >= GameData::kActiveEntryCount) {
        log.note("selected cat", engine::formatString("selected cat %d is outside 0 to %d; selecting cat 0",
                                                      data.currentCatIndex, GameData::kActiveEntryCount - 1));
        data.currentCatIndex = 0;
    }
    repairRange(data.hairballNum, 0, GameData::kHairballCapacity, "stored hairball count", log);
    for (auto& cat : data.cats) repairRange(cat.level, 0, GameData::kCatLevelMax, "cat level", log);
    for (auto& goods : data.goods) repairRange(goods.level, 0, GameData::kGoodsLevelMax, "goods level", log);
    repairRange(data.tutorialStep, 0, GameData::kTutorialStepMax, "tutorialStep", log);
    repairRange(data.rules.tapHairballStock, 0, GameData::kTapHairballMax, "tapHairballStock", log);
    repairRange(data.rules.dreamTapHairballCount, 0, GameData::kDreamTapAppearHairballNum, "dreamTapHairballCount",
                log);
    repairAmount(data.hairball, "hairball", log);
    GameData::RecordData& record = data.record;
    repairAmount(record.tapCountTotal, "tapCountTotal", log);
    repairAmount(record.kindOneHairballTotal, "kindOneHairballTotal", log);
    repairAmount(record.hairballTotal, "hairballTotal", log);
    repairAmount(record.hairballMax, "hairballMax", log);
    repairAmount(record.tapProduction, "tapProduction", log);
    repairAmount(record.autoProduction, "autoProduction", log);
    repairTimes(data, log);
    repairStoredHairballs(data, log);
    const bool placementRepaired = repairPlacement(data);
    return log.repaired() || placementRepaired;
}
