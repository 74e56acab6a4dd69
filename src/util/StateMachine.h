#pragma once
// util::StateMachine: a small set of numbered states, each with optional enter, update and exit
// handlers, driven by its owner's per-frame update.
//
// Requests to change state (setNext) are recorded and carried out at the start of the next
// update(), where the state left gets onExit, the state entered gets onEnter with the state left
// (null the first time), and then the current state gets onUpdate in the same call. The machine
// owns its states by value in creation order: a pointer from createState stays valid only until
// the next createState, so the owner creates every state before the first setNext.
// Engine-independent and single-threaded.

#include <functional>
#include <vector>

namespace util {

class StateMachine {
public:
    class State {
    public:
        State() = default;
        explicit State(int stateId) : id(stateId) {}

        void onEnter(State* previous) const {
            if (onEnterFunc) onEnterFunc(previous);
        }
        void onUpdate(float dt) const {
            if (onUpdateFunc) onUpdateFunc(dt);
        }
        void onExit() const {
            if (onExitFunc) onExitFunc();
        }

        int id = -1;
        std::function<void(State* previous)> onEnterFunc;
        std::function<void(float dt)> onUpdateFunc;
        std::function<void()> onExitFunc;
    };

    StateMachine() = default;

    // Appends a state with empty handlers; the pointer is valid until the next createState.
    State* createState(int id);
    // The first state created with this id, or null.
    State* getState(int id);
    State* currentState() const { return current_; }
    State* nextState() const { return pending_; }

    // Requests state id for the next update. Refused (false) while a request is pending or when
    // id is the current state's. An unknown id is the owner's error: logged in debug builds,
    // nothing becomes pending, and the call still answers true.
    bool setNext(int id);
    // Carries out a pending request, then updates the current state.
    void update(float dt);

private:
    std::vector<State> states_;
    State* current_ = nullptr;
    State* pending_ = nullptr;
};

}  // namespace util
