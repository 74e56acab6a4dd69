/*
 * Draws a dream's hairball count and image from a tier set by story progress, and the delay before
 * the first dream.
 */
#include "model/DreamRules.h"

#include <array>

#include "engine/base/TimeAndChance.h"
#include "model/GameData.h"

namespace {

struct DreamTier {
    int hairballMin;
    int hairballMax;
    std::array<int, 4> images;
};

constexpr std::array<DreamTier, 3> kTiers = {{
    {5, 7, {0, 3, 6, 9}},
    {10, 12, {1, 4, 7, 10}},
    {15, 18, {2, 5, 8, 11}},
}};

int drawTier(int openedStories) {
    if (openedStories <= 3) return 0;
    const int roll = engine::random().nextInt(1, 100);
    // With 4 to 6 stories a roll of 70 stays in tier 0 and 71 gives tier 1. From 7 stories on, 90
    // gives tier 1 and 91 tier 2.
    if (openedStories <= 6) return roll > 70 ? 1 : 0;
    return roll > 90 ? 2 : 1;
}

}  // namespace

void setDreamParam() {
    GameData& data = getGameData();
    const DreamTier& tier = kTiers[static_cast<std::size_t>(drawTier(getStoryUnlockNum()))];
    data.rules.dreamHairballNum = engine::random().nextInt(tier.hairballMin, tier.hairballMax);
    data.rules.dreamImageIndex = tier.images[static_cast<std::size_t>(engine::random().nextInt(0, 3))];
}

float drawFirstDreamAppearTime() { return 60.0f + 60.0f * engine::random().nextFloat(0.0f, 1.0f); }
