/*
 * Changes one property of a node over time, apart from the plain delay. create stores the wanted
 * end or change, startWithTarget reads the node's present state, and update turns progress from 0
 * to 1 into a value. Because the start is read when the action starts and not when it is created,
 * a repeated action sets out from wherever the node then is. Moves, jumps and curves go through
 * stackedPosition and so keep position changes made by others; scale, rotation and opacity are
 * overwritten, so the last writer wins.
 */
#include "engine/action/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Movement actions add their own change to whatever else moved the node since their last
// step, so a jump and a move running together both take effect.
Vec2 stackedPosition(Node* target, Vec2& start, Vec2& previous, Vec2 offset) {
    // previous is where this action last put the node, so current - previous is what others added
    // since. In one coordinate, with start 0, previous 10 and the node found at 13, start becomes
    // 3 and an offset of 20 puts the node at 23.
    Vec2 current = target->getPosition();
    start += current - previous;
    Vec2 next = start + offset;
    target->setPosition(next);
    previous = next;
    return next;
}

}  // namespace

// --- Move -----------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* action = new MoveBy();
    action->delta_ = delta;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin at the same point, so the first update counts only what moved the node after the
    // start.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // The offset is the whole way covered so far, not the step since the last frame, so a long
    // frame needs no special care.
    if (target_) stackedPosition(target_, start_, previous_, delta_ * t);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* action = new MoveTo();
    action->end_ = position;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Turning the end into a change lets MoveBy::update do the work. Movement added by others on
    // the way is kept, so the node then ends that much away from end_.
    delta_ = end_ - target->getPosition();
}

// --- Scale ----------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // update works from start and change alone, which lets ScaleBy reuse it with a change worked
    // out differently.
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->endX_ = scaleX;  // factors until started
    action->endY_ = scaleY;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // endX_ and endY_ stay factors and are not overwritten, so each run multiplies again: a scale
    // of 2 with a factor of 1.5 gets a change of 1 and ends at 3, and a second run ends at 4.5.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

// --- Rotate ---------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* action = new RotateBy();
    action->delta_ = deltaDegrees;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped, so a change of 720 makes two full turns.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->end_ = degrees;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // From 350 to 10 the difference of -340 becomes 20, so the node turns on through 360 and ends
    // at 370. fmod keeps the difference within one turn either way, which is why a single
    // correction of 360 is enough. A difference of exactly 180 keeps its sign.
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

// --- Fade -----------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo();
    action->to_ = opacity;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Worked out in float because the change may be negative: from 200 to 100 at t = 0.25 gives
    // 175. The result is rounded, as a bare cast would cut 254.9 down to 254.
    float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    // Only the end is fixed. The fade begins at the opacity the node has when it starts, so an
    // already opaque node shows no change.
    action->to_ = 255;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->to_ = 0;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

// --- Jump -----------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->delta_ = delta;
    action->height_ = height;
    // With no hop at all the height would have no effect, so at least one is made.
    action->jumps_ = std::max(1, jumps);
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola 4h * f * (1 - f) over its share of the time.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    if (t >= 1.0f) hop = 0;
    // With two jumps, t = 0.25 is the middle of the first hop: hop is 0.5 and y is the full
    // height_. At t = 0.5 hop is back to 0 and the node touches the straight line along delta_.
    float y = height_ * 4 * hop * (1 - hop);
    stackedPosition(target_, start_, previous_, Vec2(delta_.x * t, delta_.y * t + y));
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    auto* action = new JumpTo();
    action->end_ = position;
    action->height_ = height;
    action->jumps_ = std::max(1, jumps);
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The hops are laid over the straight way to end_, so the node lands there unless something
    // else moves it.
    delta_ = end_ - target->getPosition();
}

// --- Bezier ---------------------------------------------------------------------------------

namespace {

float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    action->config_ = config;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    // The first point is 0 because the curve is an offset from the start, which stackedPosition
    // adds.
    Vec2 offset(cubic(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t),
                cubic(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t));
    stackedPosition(target_, start_, previous_, offset);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    action->absolute_ = config;
    return autoreleaseIf(action, action->initWithDuration(duration));
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 from = target->getPosition();
    // config_ is worked out again from the untouched absolute_ at every start, so a second run
    // from another place still aims at the same points.
    config_.controlPoint1 = absolute_.controlPoint1 - from;
    config_.controlPoint2 = absolute_.controlPoint2 - from;
    config_.endPosition = absolute_.endPosition - from;
}

// Only the duration matters: in a Sequence it holds back the parts that follow.
DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleaseIf(action, action->initWithDuration(duration));
}

}  // namespace engine
