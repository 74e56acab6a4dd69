#pragma once
// Per-frame updates and timers. Owned by the director; a tick runs every per-frame update (in
// order of scheduling), then every timer (in order of scheduling). A timer or update of a node
// runs only while the node is running and the director is not paused. Timers scheduled during
// a tick first run on the next tick; timers unscheduled during a tick do not run again.
//
// A timer calls its callback repeat + 1 times (forever with kRepeatForever): the first time
// once `delay` has passed, then every `interval` seconds (0: every tick). A long tick makes up
// for the calls it spans. Scheduling a key a target already uses replaces that timer.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

using SchedulerCallback = std::function<void(float dt)>;
constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // A timer of a node (runs while the node is running; the node is kept alive during a call).
    void schedule(SchedulerCallback callback, Node* target, float interval, unsigned repeat,
                  float delay, const std::string& key);
    // A timer of an object that is not a node (runs whenever the scheduler runs). The owner
    // unschedules its timers before it goes.
    void scheduleForObject(SchedulerCallback callback, const void* owner, float interval,
                           unsigned repeat, float delay, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Calls target->update(dt) every tick while it is running.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(const Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Timers and the update of a target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void update(float dt);

private:
    struct Timer;
    void add(std::unique_ptr<Timer> timer);
    Timer* findTimer(const std::string& key, const void* target) const;
    void compact();

    std::vector<Node*> updates_;  // null marks a removed entry
    std::vector<std::unique_ptr<Timer>> timers_;
    bool ticking_ = false;
    bool dirty_ = false;
};

}  // namespace engine
