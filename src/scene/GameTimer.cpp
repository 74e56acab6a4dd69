/*
 * Measures elapsed time as a difference of steady-clock readings, cached by update().
 */
#include "scene/GameTimer.h"

#include <algorithm>

#include "engine/base/TimeAndChance.h"

void GameTimer::restart(double offset) {
    start_ = engine::steadyNow();
    elapsed_ = 0;
    offset_ = offset;
    update();
}

void GameTimer::update() { elapsed_ = offset_ + (engine::steadyNow() - start_); }

void GameTimer::startAtClockTime(double clockSeconds) {
    // A start 30 s ago becomes steadyNow() - 30; elapsed_ stays stale until update().
    start_ = engine::steadyNow() - std::max(0.0, engine::clockNow() - clockSeconds);
}

double GameTimer::startClockTime() const { return engine::clockNow() - (engine::steadyNow() - start_); }
