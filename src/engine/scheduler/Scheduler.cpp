/*
 * Runs per-frame node updates and keyed timers from two lists that update() walks by index while
 * the code it calls may change them. Removal during a tick only marks: a timer is flagged dead, an
 * update slot becomes null, and dirty_ records that compact() has work. Outside a tick the same
 * calls compact at once. Additions are appended, and add() first kills a live timer with the same
 * key and target, so a pair has at most one live timer.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Timer {
    SchedulerCallback callback;
    const void* target = nullptr;
    Node* node = nullptr;  // set when the target is a node
    std::string key;
    float interval = 0;
    float delay = 0;
    unsigned repeat = 0;
    unsigned executed = 0;
    float elapsed = 0;
    bool waitingForDelay = true;
    bool dead = false;

    // Calls the callback once; false when this was the last call (or it was unscheduled).
    bool fire(float dt) {
        // The call is counted before it is made, so a timer is already dead during its last
        // callback and isScheduled() no longer finds it. With repeat = 2 the third call makes
        // executed 3 and marks it. dead is read again after the callback, which may have
        // unscheduled its own timer.
        ++executed;
        if (repeat != kRepeatForever && executed > repeat) dead = true;
        callback(dt);
        return !dead;
    }

    // With delay 0.5, interval 0.2 and a tick of 1.0, the delay leaves 0.5: one call for the
    // delay, then two more from the loop, with about 0.1 carried to the next tick. Calls that the
    // loop makes get the interval as dt, not the tick's length.
    void advance(float dt) {
        elapsed += dt;
        if (waitingForDelay) {
            if (elapsed < delay) return;
            elapsed -= delay;
            waitingForDelay = false;
            if (!fire(interval > 0 ? interval : dt)) return;
            // Interval 0 must leave here: the loop below would never see elapsed fall under the
            // interval.
            if (interval <= 0) {
                elapsed = 0;
                return;
            }
        } else if (interval <= 0) {
            elapsed = 0;
            fire(dt);
            return;
        }
        while (elapsed >= interval) {
            if (node && !node->isRunning()) return;  // a call removed it: the rest waits
            elapsed -= interval;
            if (!fire(interval)) return;
        }
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerCallback callback, Node* target, float interval, unsigned repeat,
                         float delay, const std::string& key) {
    if (!target || !callback) {
        logError("Scheduler::schedule: \"%s\" needs a target and a callback", key.c_str());
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->node = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    // A negative delay would be subtracted from elapsed as extra time and cause a burst of
    // catch-up calls.
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    add(std::move(timer));
}

void Scheduler::scheduleForObject(SchedulerCallback callback, const void* owner, float interval,
                                  unsigned repeat, float delay, const std::string& key) {
    if (!owner || !callback) {
        logError("Scheduler::scheduleForObject: \"%s\" needs an owner and a callback", key.c_str());
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    // node stays null, so update() neither checks isRunning() nor holds a reference for this
    // timer.
    timer->target = owner;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    add(std::move(timer));
}

void Scheduler::add(std::unique_ptr<Timer> timer) {
    // Searched before the new timer is appended, or the search could return the new timer and kill
    // it. The replacement goes to the end of the order.
    if (Timer* old = findTimer(timer->key, timer->target)) {
        old->dead = true;
        dirty_ = true;
    }
    timers_.push_back(std::move(timer));
    if (!ticking_ && dirty_) compact();
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& timer : timers_) {
        if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->dead = true;
        dirty_ = true;
        if (!ticking_) compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
    // A second request for the same node is ignored, so it is updated once per tick and keeps its
    // place.
    if (!target || isUpdateScheduled(target)) return;
    updates_.push_back(target);
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (Node*& node : updates_) {
        if (node == target) {
            node = nullptr;
            dirty_ = true;
        }
    }
    if (!ticking_ && dirty_) compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::find(updates_.begin(), updates_.end(), target) != updates_.end();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target && !timer->dead) {
            timer->dead = true;
            dirty_ = true;
        }
    }
    for (Node*& node : updates_) {
        if (node && static_cast<const void*>(node) == target) {
            node = nullptr;
            dirty_ = true;
        }
    }
    if (!ticking_ && dirty_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->dead = true;
    for (Node*& node : updates_) node = nullptr;
    dirty_ = true;
    if (!ticking_) compact();
}

void Scheduler::update(float dt) {
    ticking_ = true;
    // Entries added during the tick sit past these counts and wait for the next tick.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        Node* node = updates_[i];
        if (!node || !node->isRunning()) continue;
        // The update may drop the last other reference to the node, which must outlive its own
        // call.
        RefPtr<Node> keepAlive(node);
        node->update(dt);
    }
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // A callback that schedules can reallocate timers_, but that moves only the owning
        // pointers. The Timer itself stays put, and compact() does not run until the tick ends.
        Timer* timer = timers_[i].get();
        // A skipped timer does not advance, so its delay and interval stand still while its node
        // is not running.
        if (timer->dead || (timer->node && !timer->node->isRunning())) continue;
        RefPtr<Node> keepAlive(timer->node);
        timer->advance(dt);
        // A timer that used up its calls marks itself dead without access to dirty_, so it is
        // noted here.
        if (timer->dead) dirty_ = true;
    }
    ticking_ = false;
    if (dirty_) compact();
}

void Scheduler::compact() {
    // Destroy the dead timers only once the list is whole again: a callback's captures may
    // hold the last reference to a node, whose destructor unschedules in here.
    std::vector<std::unique_ptr<Timer>> dead;
    std::size_t kept = 0;
    for (auto& timer : timers_) {
        if (timer->dead) {
            dead.push_back(std::move(timer));
        } else {
            // Survivors slide down in order: with A, dead B and C, C moves to slot 1 and kept ends
            // at 2. A timer with none dead before it is moved onto itself, which unique_ptr
            // allows.
            timers_[kept++] = std::move(timer);
        }
    }
    timers_.resize(kept);
    std::erase(updates_, nullptr);
    // Cleared before the dead timers are destroyed on return, so an unschedule from a destructor
    // can set it again and compact the list itself.
    dirty_ = false;
}

}  // namespace engine
