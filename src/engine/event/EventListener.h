#pragma once
// Listeners: function objects the dispatcher calls. Set the handlers before adding the
// listener. A listener is registered once, with a node (scene-graph priority) or with a fixed
// priority; the dispatcher retains it until it is removed or its node goes.
//
// One-by-one touch listeners see each touch separately: returning true from onTouchBegan
// claims the touch, and then this listener alone (among those that did not claim it) gets its
// moved, ended and cancelled calls. With swallowing on, a claimed touch is hidden from every
// listener after this one. All-at-once listeners get the touches that no swallowing listener
// took, as one batch per event, and only the touches whose start they got: a listener added
// while a finger is down never sees the rest of that touch, and a touch swallowed at its start
// stays hidden from them even when the listener that took it goes away meanwhile.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/Event.h"

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard, Mouse, Custom };

    Kind getKind() const { return kind_; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node of a scene-graph listener (null for fixed priorities or once the node went).
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned order_ = 0;  // order of registration among equal priorities
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // Touches this listener claimed and that have not ended.
    const std::vector<Touch*>& getClaimedTouches() const { return claimed_; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
    std::vector<Touch*> seen_;  // touches whose start this listener got and that have not ended
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

// Hears the mouse wheel; the first listener that stops the event's propagation takes it.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    std::function<void(EventMouse*)> onMouseScroll;

private:
    EventListenerMouse() : EventListener(Kind::Mouse) {}
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return eventName_; }

private:
    friend class EventDispatcher;
    EventListenerCustom() : EventListener(Kind::Custom) {}
    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

}  // namespace engine
