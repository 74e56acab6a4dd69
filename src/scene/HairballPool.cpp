/*
 * Hands out hairballs, counts them by state, and picks their places and drawing depth within the
 * floor area. The pool makes new sprites until it reaches its capacity and from then on reuses
 * those that have become Free.
 */
#include "scene/HairballPool.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FirstReport.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"

namespace {

constexpr float kScaleMin = 0.95f;
constexpr float kScaleMax = 1.05f;

}  // namespace

HairballPool::HairballPool() { hairballs_.reserve(kCapacity); }

// Returns null when creation fails or when the pool is full and none is free, so callers must
// check. A reused hairball keeps its old value, kind, image and position; just the state,
// visibility and scale are renewed here.
Hairball* HairballPool::obtain() {
    Hairball* hairball = nullptr;
    if (hairballs_.size() < std::size_t(kCapacity)) {
        hairball = Hairball::create();
        if (!hairball) return nullptr;
        hairballs_.emplace_back(hairball);
    } else {
        const auto free = std::find_if(hairballs_.begin(), hairballs_.end(),
                                       [](const auto& h) { return h->getState() == Hairball::State::Free; });
        if (free == hairballs_.end()) return nullptr;
        hairball = free->get();
        // Leaving the Free state keeps the next call from handing out the same sprite.
        hairball->setState(Hairball::State::Appearing);
        // Undoes the Hide that ended its last flight.
        hairball->setVisible(true);
    }
    hairball->setScale(engine::random().nextFloat(kScaleMin, kScaleMax));
    return hairball;
}

int HairballPool::activeCount() const {
    return int(std::count_if(hairballs_.begin(), hairballs_.end(),
                             [](const auto& h) { return h->getState() != Hairball::State::Free; }));
}

int HairballPool::floorCount() const {
    return int(std::count_if(hairballs_.begin(), hairballs_.end(),
                             [](const auto& h) { return h->getState() == Hairball::State::OnFloor; }));
}

engine::Vec2 HairballPool::randomPoint() const {
    engine::Random& random = engine::random();
    // Bounds are floored to whole points: 10.6 to 20.4 becomes 10 to 20.
    const int x = random.nextInt(int(std::floor(area_.getMinX())), int(std::floor(area_.getMaxX())));
    const int y = random.nextInt(int(std::floor(area_.getMinY())), int(std::floor(area_.getMaxY())));
    return {float(x), float(y)};
}

int HairballPool::depthZOrder(float y) const {
    const float height = area_.getMaxY() - area_.getMinY();
    if (height <= 0) {
        if (engine::isFirstReport("hairball_area without height")) {
            engine::logError("hairball_area has no height: every hairball lies at one depth");
        }
        return 120;
    }
    // Runs from 120 at the bottom edge to 20 at the top, so lower hairballs are drawn in front. In
    // an area 200 high, 50 above the bottom gives 120 - 25 = 95.
    return int(std::floor(120.0f - (y - area_.getMinY()) / height * 100.0f));
}
