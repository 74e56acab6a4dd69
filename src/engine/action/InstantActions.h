#pragma once
// Actions that happen at once: showing, hiding, removing the node, calling a function.

#include <functional>

#include "engine/action/Action.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;

private:
    Hide() = default;
};

// Removes the node from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    RemoveSelf() = default;
    bool cleanup_ = true;
};

// The function may stop, remove or destroy the node it runs on.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    CallFunc() = default;
    std::function<void()> function_;
};

}  // namespace engine
