#include "model/AddOnRules.h"

#include "model/GameData.h"

float getHairballAdditionRate() {
    const GameData& data = readGameData();
    if (!data.isAddOn(GameData::AddOn::HairballAddition) || data.isAddOn(GameData::AddOn::HairballAdditionOff)) {
        return 1.0f;
    }
    const int n = getCatUnlockNum();
    if (n <= 5) return static_cast<float>(2 * n);
    if (n <= 10) return static_cast<float>(4 * n);
    return static_cast<float>(5 * n);
}

bool isEnableAddOnTapInfinity() {
    const GameData& data = readGameData();
    return data.isAddOn(GameData::AddOn::TapInfinity) && !data.isAddOn(GameData::AddOn::TapInfinityOff);
}
