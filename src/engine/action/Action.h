#pragma once
// Actions: changes of a node over time. An action is started on one node (Node::runAction),
// stepped by the action manager once a frame while the node is running, and released when it
// is done or stopped. An action is used on one node at a time; a composite (sequence, spawn,
// repeat) retains its parts. Callbacks inside actions may stop, remove or destroy their own
// node: the manager keeps the node and the action alive until the step returns.

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and resets its progress.
    virtual void startWithTarget(Node* target);
    // Detaches from the target; called by the manager when the action ends or is stopped.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t` in [0, 1].
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual std::string getDescription() const;

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action with a duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    FiniteTimeAction() = default;
    float duration_ = 0;
};

// Runs over its duration: step() accumulates time and calls update(elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

private:
    float elapsed_ = 0;
};

// Happens at once: the first step applies it and the action is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

}  // namespace engine
