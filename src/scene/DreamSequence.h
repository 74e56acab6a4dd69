#pragma once
// DreamSequence: the room's dream. A countdown, an omen over the cat, a balloon that rises and
// waits, and its leaving (by itself after a while, or tapped, when the room pours out the
// dream's hairballs). Seven states of a state machine driven by the room's update; the
// balloon's end-of-animation moves the states that wait for it. The countdown's progress and
// the coming dream's parameters live in the record, so they survive the app going away.
//
// The room owns the sequence by value, loads its two layouts (balloon and omen) under the
// room root and binds them here; their handles stay valid while the room lives. The timers are
// the scene root's GameRules, shared by pointer. A missing layout is logged by the loader and
// the sequence runs on without showing it.

#include <functional>

#include "engine/layout/LayoutLoader.h"
#include "util/StateMachine.h"

class CatSlot;
struct GameRules;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class DreamSequence {
public:
    enum State {
        kDreamCountdown = 0,
        kDreamOmen = 1,
        kDreamBalloonIn = 2,
        kDreamBalloonWait = 3,
        kDreamBalloonOut = 4,
        kDreamBalloonTapped = 5,
        kDreamDone = 6,
    };
    // The cat the omen and the balloon hang over (its anchor nodes); null when none is loaded.
    using CurrentCat = std::function<const CatSlot*()>;

    DreamSequence() = default;
    // The states and the balloon's animation handler point at this object.
    DreamSequence(const DreamSequence&) = delete;
    DreamSequence& operator=(const DreamSequence&) = delete;

    // Takes the loaded balloon and omen (either may be empty) and the shared timers.
    void bind(engine::layout::LoadedLayout balloon, engine::layout::LoadedLayout omen, GameRules* rules,
              CurrentCat currentCat);
    // Creates the states; the countdown starts at the next update.
    void start();
    void update(float dt);

    // -1 before the first update.
    int getStateId() const;
    bool isCountingDown() const { return getStateId() == kDreamCountdown; }
    bool isBalloonWaiting() const { return getStateId() == kDreamBalloonWait; }
    // The balloon's touchable node; null while it is hidden or missing.
    const engine::Node* getShownBalloon() const;
    // The pressed look of the balloon under a finger.
    void setBalloonPressed(bool pressed);

    // The waiting balloon was tapped: it leaves by its tap animation.
    void leaveTapped();
    // Another cat takes the room: a waiting balloon leaves and the omen hides.
    void clearForCatChange();

private:
    void onBalloonAnimationEnd();
    void drawDreamAppearTime();

    GameRules* rules_ = nullptr;
    CurrentCat currentCat_;
    util::StateMachine machine_;
    engine::Node* balloonRoot_ = nullptr;
    engine::layout::Timeline* balloonTimeline_ = nullptr;
    engine::Node* balloon_ = nullptr;
    engine::Sprite* balloonImage_ = nullptr;
    engine::Node* omenRoot_ = nullptr;
    engine::layout::Timeline* omenTimeline_ = nullptr;
};
