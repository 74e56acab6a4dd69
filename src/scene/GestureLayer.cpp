/*
 * Follows each touch from down to up and decides from its record which gesture hook to call. The
 * touch handlers append points and set the moved flag, while the repeating timer sets the held
 * flag on touches that stay put. Whichever flag comes first shapes the rest: a touch that moves
 * first scrolls and ends as a flick or swipe, one that is held first drags. Pinch tracking runs
 * beside this with two id slots and takes over the moves of its two fingers. Ended records stay in
 * the map, and the delayed single tap reads its position from there.
 */
#include "scene/GestureLayer.h"

#include <cmath>

#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

using engine::Touch;
using engine::Vec2;

namespace {

constexpr const char* kHoldTimerKey = "GestureLayer::scheduleHoldHandler";
// Separate keys let tapActionHandler() cancel the single-tap wait without stopping the hold check.
constexpr const char* kSingleTapTimerKey = "GestureLayer::scheduleSingleTapHandler";

float windowDiagonalTenth() {
    engine::Director* director = engine::Director::getInstance();
    // A 600 x 800 window gives a diagonal of 1000 and so a threshold of 100. Without a director
    // the size is empty, the threshold is 0 and the slightest shift counts as a move.
    engine::Size size = director ? director->getWinSize() : engine::Size();
    return std::sqrt(size.width * size.width + size.height * size.height) / 10.0f;
}

}  // namespace

// --- TouchInfo ------------------------------------------------------------------------------

GestureLayer::TouchInfo* GestureLayer::TouchInfo::create(Touch* touch) {
    auto* info = new TouchInfo();
    if (touch) {
        info->touchId_ = touch->getId();
        info->pointHistory_.push_back(touch->getLocation());
    }
    info->startTime_ = engine::steadyNow();
    return engine::autoreleaseIf(info, true);
}

Vec2 GestureLayer::TouchInfo::getPointHistory(std::size_t index) const {
    return index < pointHistory_.size() ? pointHistory_[index] : Vec2();
}

Vec2 GestureLayer::TouchInfo::getLastPointHistory() const {
    return pointHistory_.empty() ? Vec2() : pointHistory_.back();
}

int GestureLayer::TouchInfo::getDirection(float threshold) const {
    if (pointHistory_.empty()) return 0;
    const Vec2 first = pointHistory_.front();
    const Vec2 last = pointHistory_.back();
    const float dx = last.x - first.x;
    const float dy = last.y - first.y;
    int direction = 0;
    // The dx != 0 test matters when the threshold is 0: a touch with no sideways travel would
    // otherwise get both the left and the right bit. The vertical bits ignore the threshold, so
    // with a threshold of 100 a travel of (-120, 5) gives left and up, 4 | 1 = 5.
    if (dx != 0 && dx <= -threshold) direction |= kDirectionLeft;
    if (dx != 0 && dx >= threshold) direction |= kDirectionRight;
    if (dy < 0) direction |= kDirectionDown;
    if (dy > 0) direction |= kDirectionUp;
    return direction;
}

float GestureLayer::TouchInfo::getTotalDistance() const {
    float total = 0;
    // Adds up the segments, so a finger that goes 50 out and 50 back has covered 100; a history of
    // one point gives 0.
    for (std::size_t i = 1; i < pointHistory_.size(); ++i) total += pointHistory_[i - 1].distance(pointHistory_[i]);
    return total;
}

// --- GestureLayer ---------------------------------------------------------------------------

GestureLayer::GestureLayer() : moveThreshold_(windowDiagonalTenth()) {}

GestureLayer* GestureLayer::create() {
    auto* layer = new GestureLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool GestureLayer::init() {
    if (!Layer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    if (!director) return false;
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& t, engine::Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& t, engine::Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& t, engine::Event* e) { onTouchesEnded(t, e); };
    listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, engine::Event* e) {
        onTouchesCancelled(t, e);
    };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;
    schedule([this](float dt) { scheduleHoldHandler(dt); }, holdCheckInterval_, kHoldTimerKey);
    return true;
}

GestureLayer::~GestureLayer() {
    // The listener's lambdas capture this, so it has to leave the dispatcher before the layer is
    // gone.
    if (touchListener_) {
        if (engine::Director* director = engine::Director::getInstance()) {
            director->getEventDispatcher().removeEventListener(touchListener_.get());
        }
        touchListener_.reset();
    }
    clearTouchInfos();
}

void GestureLayer::onSingleTap(Vec2) {}
void GestureLayer::onDoubleTap(Vec2) {}
void GestureLayer::onDown(Vec2, int) {}
void GestureLayer::onHold(Vec2, int) {}
void GestureLayer::onTap(Vec2, int) {}
void GestureLayer::onCancelled(Vec2, int) {}
void GestureLayer::onMove(Vec2, int) {}
void GestureLayer::onScroll(Vec2, int) {}
void GestureLayer::onFlick(Vec2, int, int) {}
void GestureLayer::onSwipe(Vec2, int, int) {}
void GestureLayer::onDrag(Vec2, int) {}
void GestureLayer::onDragEnded(Vec2, int) {}
void GestureLayer::onPinchIn(float, int, int) {}
void GestureLayer::onPinchOut(float, int, int) {}
void GestureLayer::onPinchAction(float, int, int) {}
void GestureLayer::onPinchEnded(float, int, int) {}

// With multi-touch off, the touch with id 0 is the one handled and the others are ignored in every
// phase.
bool GestureLayer::skips(const Touch* touch) const { return !multiTouchEnabled_ && touch->getId() != 0; }

engine::RefPtr<GestureLayer::TouchInfo> GestureLayer::recordOf(const Touch* touch) const {
    // Held by the caller: a hook may clear or replace the records.
    return skips(touch) ? nullptr : findTouchInfo(touch->getId());
}

// The pointer is borrowed from the map; code that calls hooks while using it should hold it in a
// RefPtr, as recordOf() does.
GestureLayer::TouchInfo* GestureLayer::findTouchInfo(int touchId) const {
    auto it = touchInfos_.find(touchId);
    return it == touchInfos_.end() ? nullptr : it->second;
}

const GestureLayer::TouchInfo* GestureLayer::getTouchInfo(int touchId) const { return findTouchInfo(touchId); }

void GestureLayer::onTouchesBegan(const std::vector<Touch*>& touches, engine::Event*) {
    for (Touch* touch : touches) {
        if (skips(touch)) continue;
        const int id = touch->getId();
        TouchInfo* info = TouchInfo::create(touch);
        // A finished touch leaves its record behind, so an id that comes round again finds the old
        // one here; its reference is given back before the slot is reused.
        if (auto it = touchInfos_.find(id); it != touchInfos_.end()) {
            it->second->release();
            touchInfos_.erase(it);
        }
        // create() returns an autoreleased record. This reference belongs to the map and is
        // balanced by the release on replacement or in clearTouchInfos().
        info->retain();
        touchInfos_[id] = info;
        // The record is already in the map at this point, so onDown() can look it up and the pinch
        // step below can measure from its point.
        onDown(touch->getLocation(), id);
        if (pinchEnabled_) pinchActionHandler(touch, false);
    }
}

void GestureLayer::onTouchesMoved(const std::vector<Touch*>& touches, engine::Event*) {
    for (Touch* touch : touches) {
        engine::RefPtr<TouchInfo> info = recordOf(touch);
        if (!info) continue;
        const int id = touch->getId();
        const Vec2 location = touch->getLocation();
        // Measured from the first point, not the previous one, so a slow drift adds up until it
        // passes the threshold. The flag is not taken back: a finger that returns to its start
        // still counts as moved.
        if (!info->isMoved() && info->getPointHistory(0).distance(location) > moveThreshold_) info->setMoved();
        // Appended before the pinch step, which takes its distance from the last points of both
        // records.
        info->addPointHistory(location);
        onMove(location, id);
        // True for a finger of a complete pair, whose move then is not also a scroll or drag. A
        // lone finger or a third one gets false and goes on below.
        if (pinchEnabled_ && pinchActionHandler(touch, false)) continue;
        if (info->isMoved()) {
            if (info->isHeld()) {
                onDrag(location, id);
            } else {
                onScroll(location, id);
            }
        }
    }
}

void GestureLayer::onTouchesEnded(const std::vector<Touch*>& touches, engine::Event*) {
    for (Touch* touch : touches) {
        engine::RefPtr<TouchInfo> info = recordOf(touch);
        if (!info) continue;
        const int id = touch->getId();
        const Vec2 location = touch->getLocation();
        info->addPointHistory(location);
        // Keeps the hold check from reporting onHold() for a record that stays in the map after
        // the finger has left.
        info->setEnded();
        // A held touch finishes with onDragEnded(), even if it never passed the move threshold,
        // and is not judged as a tap, flick or swipe.
        if (info->isHeld()) {
            onDragEnded(location, id);
            continue;
        }
        // The ended form returns false, so this call matters for what it does: it reports the end
        // of a pair and frees the finger's slot.
        if (pinchEnabled_ && pinchActionHandler(touch, true)) continue;
        // A slot still taken means another pinch finger is down, so the lifted one is not judged.
        // With fingers 0 and 1 pinching, lifting 1 leaves {0, -1} and reports nothing more;
        // lifting 0 then leaves {-1, -1} and lets it end as a swipe, flick or tap.
        if (pinchTouchIds_[0] != -1 || pinchTouchIds_[1] != -1) continue;
        if (info->isMoved()) {
            const double elapsed = engine::steadyNow() - info->getStartTime();
            const int direction = info->getDirection(moveThreshold_);
            // The time runs from touch down to touch up: 0.2 s makes a flick, 0.3 s a swipe.
            if (elapsed < flickTime_) {
                onFlick(location, id, direction);
            } else {
                onSwipe(location, id, direction);
            }
        } else {
            // onTap() comes at once for each tap, while the single or double verdict is left to
            // tapActionHandler(). Two quick taps on one spot give onTap() twice and onDoubleTap()
            // once, without onSingleTap().
            onTap(location, id);
            tapActionHandler(touch);
        }
    }
}

void GestureLayer::onTouchesCancelled(const std::vector<Touch*>& touches, engine::Event*) {
    for (Touch* touch : touches) {
        engine::RefPtr<TouchInfo> info = recordOf(touch);
        if (!info) continue;
        const int id = touch->getId();
        const Vec2 location = touch->getLocation();
        info->addPointHistory(location);
        info->setEnded();
        onCancelled(location, id);
        // Runs after onCancelled(), so a hook sees the cancel first and then onPinchEnded() if the
        // pair was complete.
        if (pinchEnabled_) pinchActionHandler(touch, true);
    }
}

float GestureLayer::getTotalDistance(int touchId) const {
    const TouchInfo* info = findTouchInfo(touchId);
    return info ? info->getTotalDistance() : 0.0f;
}

float GestureLayer::getDistanceBetweenTwoTouch(int touchIdA, int touchIdB) const {
    const TouchInfo* a = findTouchInfo(touchIdA);
    const TouchInfo* b = findTouchInfo(touchIdB);
    if (!a || !b) return 0.0f;
    return a->getLastPointHistory().distance(b->getLastPointHistory());
}

void GestureLayer::clearPendingTap() {
    lastTapTouchId_ = -1;
    lastTapTime_ = 0;
    lastTapPosition_ = Vec2();
}

void GestureLayer::tapActionHandler(Touch* touch) {
    // Stops the confirmation of the previous tap, so that it cannot fire while this tap is being
    // judged.
    unschedule(kSingleTapTimerKey);
    const double now = engine::steadyNow();
    const Vec2 location = touch->getLocation();
    // A double tap needs the same touch id, a gap of at most 0.2 s between the two tap ends, and
    // positions within the move threshold. Ends at 5.00 s and 5.15 s qualify; one at 5.25 s begins
    // a new wait.
    if (touch->getId() == lastTapTouchId_ && now - lastTapTime_ <= doubleTapInterval_ &&
        lastTapPosition_.distance(location) <= moveThreshold_) {
        onDoubleTap(location);
        // Forgetting the pair makes a third quick tap start a new wait instead of counting as
        // another double tap.
        clearPendingTap();
        return;
    }
    lastTapTouchId_ = touch->getId();
    lastTapTime_ = now;
    lastTapPosition_ = location;
    scheduleOnce([this](float dt) { scheduleSingleTapHandler(dt); }, static_cast<float>(doubleTapInterval_),
                 kSingleTapTimerKey);
}

void GestureLayer::scheduleSingleTapHandler(float) {
    if (lastTapTouchId_ >= 0) {
        if (const TouchInfo* info = findTouchInfo(lastTapTouchId_)) onSingleTap(info->getLastPointHistory());
    }
    clearPendingTap();
}

void GestureLayer::scheduleHoldHandler(float) {
    const double now = engine::steadyNow();
    const bool pinching = pinchTouchIds_[0] != -1 && pinchTouchIds_[1] != -1;
    // Copy the records: a hook may start or replace touches.
    std::vector<engine::RefPtr<TouchInfo>> infos;
    for (auto& [id, info] : touchInfos_) infos.emplace_back(info);
    for (auto& info : infos) {
        const int id = info->getTouchId();
        // An id of -1 belongs to a record made without a touch. The held test makes onHold() come
        // once per touch.
        if (id == -1 || info->isMoved() || info->isHeld() || info->isEnded()) continue;
        // Fingers of a complete pinch are not held, however still they rest; a finger waiting
        // alone in a slot can be.
        if (pinching && (id == pinchTouchIds_[0] || id == pinchTouchIds_[1])) continue;
        // The check runs every 0.1 s, so a finger put down at 10.00 s is reported at the first
        // check after 11.00 s.
        if (now - info->getStartTime() > holdTime_) {
            info->setHeld();
            onHold(info->getLastPointHistory(), id);
        }
    }
}

float GestureLayer::currentPinchDistance() const {
    return std::fabs(getDistanceBetweenTwoTouch(pinchTouchIds_[0], pinchTouchIds_[1]));
}

float GestureLayer::pinchScaleAt(float distance) const {
    // A start distance of 0 means no pair is measured yet or both fingers began on one point; 1
    // then stands for no change. Otherwise a start of 100 and a distance of 150 give 1.5.
    return pinchStartDistance_ == 0 ? 1.0f : distance / pinchStartDistance_;
}

bool GestureLayer::pinchActionHandler(Touch* touch, bool ended) {
    const int id = touch->getId();
    if (!ended) {
        bool newPair = false;
        // A finger not yet in the pair takes the first free slot. With both slots taken it is left
        // out of the pinch.
        if (pinchTouchIds_[0] != id && pinchTouchIds_[1] != id) {
            if (pinchTouchIds_[0] == -1) {
                pinchTouchIds_[0] = id;
            } else if (pinchTouchIds_[1] == -1) {
                pinchTouchIds_[1] = id;
            } else {
                return false;
            }
            newPair = true;
        }
        if (pinchTouchIds_[0] == -1 || pinchTouchIds_[1] == -1) return false;
        const float distance = currentPinchDistance();
        // The baseline is set when the second finger completes the pair. Fingers landing 200 apart
        // first report scale 1 through onPinchAction() and onPinchOut(), since an unchanged
        // distance counts as out; at 180 apart they report 0.9 through onPinchIn().
        if (newPair) pinchStartDistance_ = pinchLastDistance_ = distance;
        const float scale = pinchScaleAt(distance);
        onPinchAction(scale, pinchTouchIds_[0], pinchTouchIds_[1]);
        if (distance < pinchLastDistance_) {
            onPinchIn(scale, pinchTouchIds_[0], pinchTouchIds_[1]);
        } else {
            onPinchOut(scale, pinchTouchIds_[0], pinchTouchIds_[1]);
        }
        pinchLastDistance_ = distance;
        return true;
    }
    if (pinchTouchIds_[0] != id && pinchTouchIds_[1] != id) return false;
    // Reported before the slot is freed, because the final distance needs both ids.
    if (pinchTouchIds_[0] != -1 && pinchTouchIds_[1] != -1) {
        onPinchEnded(pinchScaleAt(currentPinchDistance()), pinchTouchIds_[0], pinchTouchIds_[1]);
    }
    if (pinchTouchIds_[0] == id) {
        pinchTouchIds_[0] = -1;
    } else {
        pinchTouchIds_[1] = -1;
    }
    // The finger left behind keeps its slot, and the next one to join sets a new baseline.
    pinchStartDistance_ = 0;
    pinchLastDistance_ = 0;
    return false;
}

// Resets taps, pinch and records together. A single-tap timer still running afterwards finds the
// id -1 and reports nothing.
void GestureLayer::clearTouchInfos() {
    clearPendingTap();
    pinchTouchIds_[0] = pinchTouchIds_[1] = -1;
    pinchStartDistance_ = 0;
    pinchLastDistance_ = 0;
    for (auto& [id, info] : touchInfos_) info->release();
    touchInfos_.clear();
}
