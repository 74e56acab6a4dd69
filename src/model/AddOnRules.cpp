/*
 * Turns add-on flags into a production factor and a tapping switch, and lets a timed reward borrow
 * a flag.
 */
#include "model/AddOnRules.h"

#include "model/GameData.h"

float getHairballAdditionRate() {
    const GameData& data = readGameData();
    if (!data.isAddOn(GameData::AddOn::HairballAddition) || data.isAddOn(GameData::AddOn::HairballAdditionOff)) {
        return 1.0f;
    }
    const int n = getCatUnlockNum();
    // The factor jumps at the tier edges: 5 cats give 10, 6 give 24, 10 give 40 and 11 give 55.
    if (n <= 5) return static_cast<float>(2 * n);
    if (n <= 10) return static_cast<float>(4 * n);
    return static_cast<float>(5 * n);
}

bool isEnableAddOnTapInfinity() {
    const GameData& data = readGameData();
    return data.isAddOn(GameData::AddOn::TapInfinity) && !data.isAddOn(GameData::AddOn::TapInfinityOff);
}

void startTimedAddOn(GameData::AddOn flag) {
    GameData& data = getGameData();
    const auto i = static_cast<std::size_t>(flag);
    // Only the first of overlapping rewards records the flag. A second start would otherwise
    // record the true set by the first, and the flag would stay on after the end.
    if (!data.addOnBeforeTimedReward[i]) data.addOnBeforeTimedReward[i] = data.addOn[i];
    data.addOn[i] = true;
}

void endTimedAddOn(GameData::AddOn flag) {
    GameData& data = getGameData();
    const auto i = static_cast<std::size_t>(flag);
    // A flag the player held before the reward is theirs: only the reward's own switch-on ends.
    data.addOn[i] = data.addOnBeforeTimedReward[i].value_or(false);
    data.addOnBeforeTimedReward[i].reset();
}
