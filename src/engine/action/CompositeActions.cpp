/*
 * Builds actions out of other actions and drives them from one clock. A composite retains its
 * parts, gives them its target when it starts or when their turn comes, and turns its own progress
 * or time step into theirs. In the timed loops a part is sent its final 1 and then stopped before
 * its place is given up. A part may run code that stops the composite or removes its node, so
 * those loops remember target_ beforehand and leave at once when it has changed. Stopping a
 * composite passes the stop on to parts still running.
 */
#include "engine/action/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Runs before anything is allocated, so a refused list leaves no half-built composite behind, and
// create can then ask each part for its duration without a null test.
bool validParts(const std::vector<FiniteTimeAction*>& actions, const char* kind) {
    if (actions.empty()) {
        logError("%s::create: no actions", kind);
        return false;
    }
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        logError("%s::create: a null action", kind);
        return false;
    }
    return true;
}

}  // namespace

// --- Sequence -------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!validParts(actions, "Sequence")) return nullptr;
    auto* sequence = new Sequence();
    float total = 0;
    // ends_ holds running totals: parts of 1, 0 and 2 seconds give ends of 1, 1 and 3, and a total
    // of 3.
    for (FiniteTimeAction* action : actions) {
        sequence->actions_.emplace_back(action);
        total += action->getDuration();
        sequence->ends_.push_back(total);
    }
    return autoreleaseIf(sequence, sequence->initWithDuration(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Only rewinds. The first part is started by the first update, like every later one.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // At most one part runs at a time: those before current_ are already stopped and those after
    // it not yet started. After the last part current_ equals the size, hence the bounds test.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// One call passes through as many parts as the progress covers. With parts of 1, 0 and 2 seconds,
// a jump to t = 0.5 makes now 1.5: the first two are finished in order and the third gets (1.5 -
// 1) / 2 = 0.25.
void Sequence::update(float t) {
    Node* target = target_;
    if (!target) return;
    const float now = t * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* part = actions_[current_].get();
        // Started only when its turn comes, so that the part reads the node as the previous one
        // left it; a MoveTo measures its way from there.
        if (!currentStarted_) {
            part->startWithTarget(target);
            currentStarted_ = true;
        }
        const float start = current_ == 0 ? 0.0f : ends_[current_ - 1];
        // At t = 1 every remaining part is finished whatever now says, since rounding could leave
        // now just short of the last end.
        if (t < 1.0f && now < ends_[current_]) {
            part->update(std::clamp((now - start) / part->getDuration(), 0.0f, 1.0f));
            return;
        }
        // Finish this part before the next one starts.
        part->update(1.0f);
        if (target_ != target) return;  // the part stopped the sequence (or removed its node)
        part->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// --- Spawn ----------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!validParts(actions, "Spawn")) return nullptr;
    auto* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        spawn->actions_.emplace_back(action);
        // The longest part sets the length; shorter ones finish early in update.
        longest = std::max(longest, action->getDuration());
    }
    spawn->finished_.assign(actions.size(), false);
    return autoreleaseIf(spawn, spawn->initWithDuration(longest));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        finished_[i] = false;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // finished_ is still false before the first start, so the target test is what keeps an
        // unstarted part from being stopped.
        if (!finished_[i] && actions_[i]->getTarget()) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    Node* target = target_;
    if (!target) return;
    const float now = t * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* part = actions_[i].get();
        // Each part runs on its own duration. In a spawn of 1 and 3 seconds, t = 0.5 makes now
        // 1.5: the first part gets 1 and is stopped, the second gets 0.5. A part without length
        // gets 1 at once, which also avoids dividing by zero.
        float local = (t >= 1.0f || part->getDuration() <= 0) ? 1.0f
                                                              : std::min(1.0f, now / part->getDuration());
        part->update(local);
        if (target_ != target) return;
        if (local >= 1.0f) {
            part->stop();
            finished_[i] = true;
        }
    }
}

// --- Repeat ---------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logError("Repeat::create: a null action");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->inner_ = action;
    // A count of 0 runs once.
    repeat->times_ = std::max(1u, times);
    return autoreleaseIf(repeat,
                         repeat->initWithDuration(action->getDuration() * static_cast<float>(repeat->times_)));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (completed_ < times_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = target_;
    if (!target) return;
    // Progress counted in turns: with times_ at 4, t = 0.625 gives 2.5, so two turns are brought
    // to their end if they are not there yet and the third gets 0.5.
    const float turns = t * static_cast<float>(times_);
    while (completed_ < times_) {
        // The previous turn ended with a stop, so the action starts afresh; a MoveBy then goes on
        // from where the node is now.
        if (!inner_->getTarget()) inner_->startWithTarget(target);
        if (t < 1.0f && turns < static_cast<float>(completed_ + 1)) {
            inner_->update(turns - static_cast<float>(completed_));
            return;
        }
        inner_->update(1.0f);
        if (target_ != target) return;
        inner_->stop();
        ++completed_;
    }
}

// The finished turns alone are enough to end the repeat, whatever the base class says.
bool Repeat::isDone() const { return completed_ >= times_ || ActionInterval::isDone(); }

// --- RepeatForever --------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logError("RepeatForever::create: a null action");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->inner_ = action;
    return autoreleaseIf(repeat, true);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

// Passes on time rather than progress, as an endless action has no length to measure progress
// against.
void RepeatForever::step(float dt) {
    Node* target = target_;
    if (!target) return;
    inner_->step(dt);
    if (target_ != target || !inner_->isDone()) return;
    // Carry the time past the end into the next turn (at most one turn per frame).
    float over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target);
    // A 1 second action found at 2.3 seconds is 1.3 over, and fmod leaves 0.3: the skipped whole
    // turn is dropped but the rhythm is kept. Without a length there is nothing to carry, and fmod
    // by zero would give NaN.
    if (inner_->getDuration() > 0) {
        inner_->step(std::fmod(std::max(0.0f, over), inner_->getDuration()));
    }
}

// --- EaseOut --------------------------------------------------------------------------------

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) {
        logError("EaseOut::create: a null action");
        return nullptr;
    }
    auto* ease = new EaseOut();
    ease->inner_ = action;
    // update divides by the rate, so zero or less falls back to 1, which leaves the progress
    // unchanged.
    ease->rate_ = rate > 0 ? rate : 1.0f;
    return autoreleaseIf(ease, ease->initWithDuration(action->getDuration()));
}

void EaseOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseOut::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

// With a rate of 2, t = 0.25 becomes 0.5. 0 and 1 map to themselves, so the inner action still
// gets its exact end.
void EaseOut::update(float t) { inner_->update(std::pow(t, 1.0f / rate_)); }

}  // namespace engine
