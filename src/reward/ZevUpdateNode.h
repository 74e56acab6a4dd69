#pragma once
// ZevUpdateNode: an invisible node of the game scene that drives the reward manager. Once
// initialised it runs Zevmanager::ZevmanagerUpdate every frame while it is on stage, and it
// recomputes the cool-downs from their stored starts (GetAllCD) when made and on every return
// to the foreground, since no frames count them down while the app is away.

#include "engine/scene/Node.h"

class ZevUpdateNode final : public engine::Node {
public:
    static ZevUpdateNode* create();
    void update(float dt) override;

protected:
    bool init() override;
};
