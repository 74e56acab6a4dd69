/*
 * Moves a hairball through its life by chaining engine actions, with callback steps that switch
 * its state at the right moment. A thrown or dream hairball stays in its current state until the
 * jump lands, while one from the side is on the floor from the start. Gathering may interrupt
 * these motions and ends in the Free state, which lets HairballPool hand the sprite out again.
 */
#include "scene/Hairball.h"


#include "engine/action/Actions.h"
#include "engine/base/FirstReport.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"

namespace {

constexpr float kSideDuration = 1.0f;
constexpr float kSideEaseRate = 1.5f;
constexpr float kThrowDuration = 1.0f;
constexpr float kThrowHeight = 256.0f;
constexpr float kDreamDuration = 2.0f;
constexpr float kDreamHeight = 512.0f;
constexpr float kDreamEaseRate = 1.4f;
constexpr float kLandingShortfall = 24.0f;
constexpr float kRollDuration = 0.25f;
constexpr float kRollDegrees = 90.0f;
constexpr float kGatherDelayMax = 0.1f;
constexpr float kGatherDuration = 0.9f;
constexpr int kFallbackFrameId = 11;  // the first cat's first variant

}  // namespace

std::string hairballFrameName(int frameId) {
    // 332 splits into 33 and 2 and gives "kedama_rare_2.png"; 11 gives "kedama01_1.png".
    if (frameId / 10 == Hairball::kRareImageNumber) return engine::formatString("kedama_rare_%d.png", frameId % 10);
    return engine::formatString("kedama%02d_%d.png", frameId / 10, frameId % 10);
}

Hairball* Hairball::create() {
    auto* hairball = new Hairball();
    hairball->setName(kNodeName);
    return engine::autoreleaseIf(hairball, hairball->init());
}

void Hairball::setFrameId(int frameId) {
    frameId_ = frameId;
    const std::string name = hairballFrameName(frameId);
    if (setSpriteFrame(name)) return;
    if (engine::isFirstReport("hairball sprite frame " + name)) {
        engine::logError("image_ext/kedama/sprites.plist: no sprite frame \"%s\"; the first cat's is shown",
                         name.c_str());
    }
    // Without an image it would have no size, and no finger could gather it.
    setSpriteFrame(hairballFrameName(kFallbackFrameId));
}

void Hairball::actionAddedFromSide(engine::Vec2 start, engine::Vec2 target) {
    setPosition(start);
    const float turn = start.x < target.x ? 360.0f : -360.0f;
    state_ = State::OnFloor;
    runAction(engine::EaseOut::create(
        engine::Spawn::create(engine::MoveTo::create(kSideDuration, target),
                              engine::RotateBy::create(kSideDuration, turn)),
        kSideEaseRate));
}

void Hairball::actionAddedFromTarget(engine::Vec2 from, engine::Vec2 target, Callback landed) {
    actionThrown(from, target, kThrowDuration, kThrowHeight, 0.0f, std::move(landed));
}

void Hairball::actionAddedFromDream(engine::Vec2 from, engine::Vec2 target, Callback landed) {
    actionThrown(from, target, kDreamDuration, kDreamHeight, kDreamEaseRate, std::move(landed));
}

void Hairball::actionThrown(engine::Vec2 from, engine::Vec2 target, float duration, float height, float easeRate,
                            Callback landed) {
    setPosition(from);
    const float side = from.x < target.x ? 1.0f : -1.0f;
    // The jump ends 24 short on the side it came from, and the roll covers the rest. For a target
    // at x = 300 it lands at 276 from the left and at 324 from the right; an equal x counts as
    // from the right.
    engine::ActionInterval* jump =
        engine::JumpTo::create(duration, target + engine::Vec2(-kLandingShortfall * side, 0), height, 1);
    // A rate of 0, as for a normal throw, leaves the jump without easing.
    if (easeRate > 0) jump = engine::EaseOut::create(jump, easeRate);
    auto* land = engine::CallFunc::create([this, landed = std::move(landed)] {
        // Set before the callback, so `landed` already sees the hairball on the floor; the roll
        // follows afterwards.
        state_ = State::OnFloor;
        if (landed) landed(this);
    });
    auto* roll = engine::Spawn::create(engine::MoveTo::create(kRollDuration, target),
                                       engine::RotateBy::create(kRollDuration, kRollDegrees * side));
    runAction(engine::Sequence::create(jump, land, roll));
}

void Hairball::actionGater(engine::Vec2 target, Callback arrived) {
    state_ = State::Flying;
    // Ends a slide or roll still running, which would otherwise compete with the curve for the
    // position. A landing step not yet reached is dropped with its callback.
    stopAllActions();
    engine::Random& random = engine::random();
    const float delay = random.nextFloat(0.0f, kGatherDelayMax);
    const engine::Vec2 position = getPosition();
    // The offset lies between -64 and 0 sideways and between 600 and 800 upward, so flights differ
    // from one another.
    const engine::Vec2 bend(random.nextFloat(-32.0f, 32.0f) - 32.0f, random.nextFloat(-100.0f, 100.0f) + 700.0f);
    const engine::BezierConfig curve{position, position + bend, target};
    auto* arrive = engine::CallFunc::create([this, arrived = std::move(arrived)] {
        state_ = State::Free;
        if (arrived) arrived(this);
    });
    // Hidden before it becomes free, and free before `arrived` runs, so the callback could already
    // get this sprite back from the pool. The whole flight takes 0.9 to 1.0 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::BezierTo::create(kGatherDuration, curve),
                                       engine::Hide::create(), arrive));
}
