#pragma once
// GameRules: the game scene's production values and timers, one plain object owned by the
// scene root and shared by pointer with the room (which outlives neither). The production
// values are recomputed before each batch of hairballs; the timers are read and restarted by
// the scene root (boost, tap recovery) and the room's dream sequence (countdown, omen,
// balloon). The record keeps what must survive the app going away; these only run.

#include "model/BigInt.h"
#include "model/GameData.h"
#include "scene/GameTimer.h"

struct GameRules {
    // One automatic or resume hairball.
    BigInt autoHairballValue;
    // One tap or grooming hairball.
    BigInt tapHairballValue;
    // One dream hairball.
    BigInt dreamHairballValue;

    GameTimer boostTimer;
    GameTimer tapRecoveryTimer;
    GameTimer dreamCountdownTimer;
    GameTimer omenTimer;
    GameTimer balloonTimer;

    // Set when a hairball reaches the counter; the scene plays one gather sound a frame at most.
    bool isGatherSoundRequested = false;
    // Set when the boost music was started (it plays once, then the normal music comes back).
    bool isBoostMusicPlaying = false;
};

// Recompute a production value from the unlocked cats, the goods and the running boost; the
// automatic and tap values are also written into the record's statistics.
void recomputeAutoHairballValue(GameRules& rules);
void recomputeTapHairballValue(GameRules& rules);
// From the current automatic value: recompute that first.
void recomputeDreamHairballValue(GameRules& rules);

// Updates the tap recovery timer and, once it is done, refills the stock for the whole
// intervals that passed (at most a full stock at once, never above the maximum) and restarts
// it; the part of an interval already run is dropped. Returns how much was added.
int refillTapHairballStock(GameRules& rules, GameData::GameRulesData& record);
