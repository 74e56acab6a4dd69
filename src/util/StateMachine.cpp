/*
 * Keeps one current and one pending pointer into the state list; a request fills the pending one,
 * and the next update performs the switch before it runs the current state.
 */
#include "util/StateMachine.h"

#include "engine/base/Log.h"

namespace util {

StateMachine::State* StateMachine::createState(int id) {
    states_.emplace_back(id);
    return &states_.back();
}

StateMachine::State* StateMachine::getState(int id) {
    for (State& state : states_) {
        if (state.id == id) return &state;
    }
    return nullptr;
}

bool StateMachine::setNext(int id) {
    if (pending_ != nullptr) return false;
    if (current_ != nullptr && current_->id == id) return false;
    pending_ = getState(id);
#ifndef NDEBUG
    if (pending_ == nullptr) engine::logError("StateMachine::setNext(%d) does not exist.", id);
#endif
    return true;
}

void StateMachine::update(float dt) {
    if (pending_ != nullptr) {
        if (current_ != nullptr) current_->onExit();
        pending_->onEnter(current_);
        current_ = pending_;
        // Cleared only after onExit and onEnter have run, so a setNext made inside either handler
        // is refused.
        pending_ = nullptr;
    }
    if (current_ != nullptr) current_->onUpdate(dt);
}

}  // namespace util
