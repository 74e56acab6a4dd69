/*
 * Turns scripted input into director calls and runs the frames between them. Every frame passes
 * through stepBy, which asks the gate, moves the clock and then steps the director, so the
 * director already sees the new time. The gestures are built from touch calls, which run no frame
 * themselves, and from the stepping methods. A stop is permanent and passes up as false, ending
 * the gesture at that point.
 */
#include "engine/headless/InputPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"

namespace engine::headless {

InputPlayer::InputPlayer(Director& director, ManualClock& clock) : director_(director), clock_(clock) {}

bool InputPlayer::canRunFrame() {
    // Once stopped, the gate is not asked again, so a later yes cannot restart the player.
    if (!stopped_ && gate_ && !gate_()) stopped_ = true;
    return !stopped_;
}

bool InputPlayer::stepBy(double dt) {
    if (!canRunFrame()) return false;
    // A reading other than the one set here last means someone else moved the clock, as away does,
    // so counting restarts from the new time. The initial -1 makes a first step from a clock at 0
    // take this path too.
    if (clock_.now() != lastClockReading_) {
        clockBase_ = clock_.now();
        elapsedSinceBase_ = 0;
    }
    elapsedSinceBase_ += dt;
    lastClockReading_ = clockBase_ + elapsedSinceBase_;
    clock_.set(lastClockReading_);
    director_.stepFrame(static_cast<float>(dt));
    return true;
}

bool InputPlayer::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!stepBy(director_.getAnimationInterval())) return false;
    }
    return true;
}

bool InputPlayer::advance(double seconds) {
    const double interval = director_.getAnimationInterval();
    // The small threshold keeps rounding residue from adding a nearly empty frame. With an
    // interval of 1/60, 0.04 s runs two full frames and one of about 0.0067 s.
    for (double left = seconds; left > 1e-9;) {
        const double dt = std::min(left, interval);
        if (!stepBy(dt)) return false;
        left -= dt;
    }
    return true;
}

bool InputPlayer::runFrames(double seconds, bool atLeastOne) {
    // Rounds where advance would split: with an interval of 1/60, 0.04 s is 2.4 frames and runs 2,
    // each of full length.
    long count = std::lround(seconds / director_.getAnimationInterval());
    if (atLeastOne) count = std::max(count, 1L);
    for (long i = 0; i < count; ++i) {
        if (!step()) return false;
    }
    return true;
}

void InputPlayer::touches(EventTouch::EventCode code, const std::vector<TouchPoint>& points) {
    std::vector<TouchInput> inputs;
    inputs.reserve(points.size());
    const DesignResolution& resolution = director_.getDesignResolution();
    for (const TouchPoint& point : points) {
        const Vec2 pixel = resolution.designToFrame(point.point);
        inputs.push_back({point.id, pixel.x, pixel.y});
    }
    switch (code) {
        case EventTouch::EventCode::Began: director_.handleTouchesBegan(inputs); break;
        case EventTouch::EventCode::Moved: director_.handleTouchesMoved(inputs); break;
        case EventTouch::EventCode::Ended: director_.handleTouchesEnded(inputs); break;
        case EventTouch::EventCode::Cancelled: director_.handleTouchesCancelled(inputs); break;
    }
}

bool InputPlayer::tap(Vec2 point, int id) {
    touch(EventTouch::EventCode::Began, point, id);
    // The frame between down and up lets the scene run once with the finger down.
    if (!step()) return false;
    touch(EventTouch::EventCode::Ended, point, id);
    return step();
}

InputPlayer::TapNodeResult InputPlayer::tapNode(std::string_view name, int ordinal) {
    Node* node = findShownNode(director_.getRunningScene(), name, ordinal);
    if (!node) return TapNodeResult::NotShown;
    // The centre is worked out once, before the touch, so the up lands on the same point even if
    // the node moves during the frame.
    return tap(worldCentreOf(*node)) ? TapNodeResult::Tapped : TapNodeResult::Stopped;
}

bool InputPlayer::swipe(Vec2 from, Vec2 to, double seconds, int steps, int id) {
    if (steps < 1) steps = int(std::max(1L, std::lround(seconds / director_.getAnimationInterval())));
    touch(EventTouch::EventCode::Began, from, id);
    for (int i = 1; i <= steps; ++i) {
        // Time passes before each move, so the finger rests at `from` for the first share. With 4
        // steps over 1 s, the moves come at 0.25, 0.5, 0.75 and 1 s.
        if (!advance(seconds / steps)) return false;
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        touch(EventTouch::EventCode::Moved, from + (to - from) * share, id);
    }
    touch(EventTouch::EventCode::Ended, to, id);
    return step();
}

bool InputPlayer::hold(Vec2 point, double seconds, int id) {
    touch(EventTouch::EventCode::Began, point, id);
    if (!runFrames(seconds, true)) return false;
    touch(EventTouch::EventCode::Ended, point, id);
    return step();
}

void InputPlayer::pressKey(KeyCode key) {
    director_.handleKeyPressed(key);
    director_.handleKeyReleased(key);
}

void InputPlayer::enterBackground() { director_.enterBackground(); }

void InputPlayer::enterForeground() { director_.enterForeground(); }

void InputPlayer::away(double seconds) {
    enterBackground();
    // The clock moves between the two calls, so the director finds the time already passed when it
    // returns to the foreground.
    clock_.set(clock_.now() + seconds);
    enterForeground();
}

}  // namespace engine::headless
