#include "scene/GameTimer.h"

#include <algorithm>

#include "engine/base/TimeAndChance.h"

void GameTimer::restart(double offset) {
    // Two readings, the smaller kept: a clock that steps between them never starts us late.
    const double first = engine::clockNow();
    const double second = engine::clockNow();
    start_ = std::min(first, second);
    elapsed_ = 0;
    offset_ = offset;
    update();
}

void GameTimer::update() { elapsed_ = offset_ + (engine::clockNow() - start_); }
