/*
 * Actions whose whole effect is a single call made from update, whatever progress is passed in.
 * The ones that act on the node do nothing while target_ is null.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return autoreleaseIf(new Show(), true); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleaseIf(new Hide(), true); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return autoreleaseIf(action, true);
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    return autoreleaseIf(action, true);
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action created without a function does
    // nothing.
    if (function_) function_();
}

}  // namespace engine
