#pragma once
// The add-on flags that change production and tapping (flags in GameData::addOn), and the
// timed rewards that hold some of them for a while.

#include "model/GameData.h"

// Production factor: with HairballAddition on (and HairballAdditionOff off), n unlocked cats
// give 2n up to five cats, 4n up to ten, 5n beyond; otherwise exactly 1.
float getHairballAdditionRate();

// TapInfinity is set and TapInfinityOff is not: taps do not use up the tap stock.
bool isEnableAddOnTapInfinity();

// A timed reward switches `flag` on; the save goes on keeping the value from before the first
// of overlapping rewards.
void startTimedAddOn(GameData::AddOn flag);
// The timed reward ran out: the flag goes back to the value it had before the reward.
void endTimedAddOn(GameData::AddOn flag);
