#pragma once
// The root of a tree the director runs. Its content size is the visible size; it ignores its
// anchor for positioning, so its lower-left corner sits at the world origin.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    std::string getDescription() const override;

protected:
    Scene() = default;
    bool init() override;
};

}  // namespace engine
