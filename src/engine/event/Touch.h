#pragma once
// One finger (or the mouse) on the screen. The director keeps a touch alive from its began to
// its ended or cancelled; listeners may retain it longer. Locations are design points with the
// origin at the bottom left.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // Moves the touch (the director does this as input arrives).
    void moveTo(Vec2 location);

private:
    friend class EventDispatcher;
    Touch() = default;
    int id_ = 0;
    bool swallowed_ = false;  // taken by a swallowing listener at its start
    Vec2 location_, previous_, start_;
};

}  // namespace engine
