/*
 * Creates touches and moves them, keeping the last two positions for getDelta().
 */
#include "engine/event/Touch.h"

namespace engine {

Touch* Touch::create(int id, Vec2 location) {
    auto* touch = new Touch();
    touch->id_ = id;
    touch->location_ = touch->previous_ = touch->start_ = location;
    return autoreleaseIf(touch, true);
}

void Touch::moveTo(Vec2 location) {
    // Saved first, or getDelta() would be zero.
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
