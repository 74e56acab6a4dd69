#pragma once
// The add-on flags that change production and tapping (flags in GameData::addOn).

// Production factor: with HairballAddition on (and HairballAdditionOff off), n unlocked cats
// give 2n up to five cats, 4n up to ten, 5n beyond; otherwise exactly 1.
float getHairballAdditionRate();

// TapInfinity is set and TapInfinityOff is not: taps do not use up the tap stock.
bool isEnableAddOnTapInfinity();
