#pragma once
// HairballPool: the room's hairballs. It makes up to 256, keeps every one it made (the list
// only grows) and, once full, hands out the first free one again; when none is free nothing is
// handed out and that hairball is simply not produced. It also knows the floor's area: where a
// hairball may land and how deep it then lies (lower on screen = in front).
//
// The pool retains its hairballs; the room adds them to its tree as they come out. Handles stay
// valid while the pool lives.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "scene/Hairball.h"

class HairballPool {
public:
    static constexpr int kCapacity = 256;
    // The z of a hairball (or the cat) in flight over the floor.
    static constexpr int kFlightZOrder = 125;

    HairballPool();

    void setArea(const engine::Rect& area) { area_ = area; }
    const engine::Rect& getArea() const { return area_; }

    // A hairball ready to come out (state appearing, visible, a random scale of 0.95 to 1.05);
    // null when all 256 are in use.
    Hairball* obtain();

    // Hairballs that are not free.
    int activeCount() const;
    // Hairballs lying on the floor (gatherable).
    int floorCount() const;
    int size() const { return int(hairballs_.size()); }
    // In order of creation.
    const std::vector<engine::RefPtr<Hairball>>& hairballs() const { return hairballs_; }

    // A point of the area with whole coordinates.
    engine::Vec2 randomPoint() const;
    // The room's one depth rule, for a landed hairball and for the cat standing among them:
    // 120 at the area's bottom edge down to 20 at its top.
    int depthZOrder(float y) const;

private:
    std::vector<engine::RefPtr<Hairball>> hairballs_;
    engine::Rect area_;
};
