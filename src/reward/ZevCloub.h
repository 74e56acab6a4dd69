#pragma once
// ZevCloub: the cloud that drifts across the room when the player's tap stock runs out and,
// tapped, offers unlimited tapping for an ad (a ZevAdLayer whose yes sends "CloubShowAD").
//
// It flies in from the right, waits 10 s in the middle, flies out to the left and parks off
// screen on the right, bobbing up and down all the while. The room makes it once and the reward
// manager keeps it (Zevmanager::setCloub); later offers restart the same cloud. It flies over the
// room only: while a menu or a popup covers the room, the cloud is hidden and waits.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class ZevCloub final : public engine::Node {
public:
    enum State { kParked = 0, kFlyingIn = 1, kWaiting = 2, kFlyingOut = 3, kReturning = 4 };
    // The name of the cloud's node (scripted sessions tap it by that name).
    static constexpr const char* kNodeName = "ZevCloub";
    // The event the offer's yes dispatches.
    static constexpr const char* kShowAdEvent = "CloubShowAD";

    // Null (logged) when its pictures are missing.
    static ZevCloub* create();

    // Off screen on the right, flying in.
    void StartCloub();
    // Off screen on the right, parked.
    void BackCloub();
    int getState() const { return state_; }
    // Covered, the cloud is hidden and holds still (no flight, no wait, no bobbing, no tap);
    // uncovered it goes on from where it was.
    void setCovered(bool covered);
    bool isCovered() const { return covered_; }

    void update(float dt) override;

protected:
    bool init() override;

private:
    ZevCloub() = default;
    void onTapped();
    void bob(float dt);

    int state_ = kParked;
    bool covered_ = false;
    float waitTimer_ = 0;
    int waitTime_ = 10;
    bool bobUp_ = false;
    float bobTimer_ = 0;
    float bobHalfPeriod_ = 1.0f;
    engine::Size visible_;
};
