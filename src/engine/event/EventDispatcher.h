#pragma once
// The one event dispatcher, owned by the director.
//
// Order of delivery: fixed priorities below 0 (lowest first), then scene-graph listeners (the
// node drawn on top first), then fixed priorities above 0 (lowest first); equal priorities in
// order of registration. A scene-graph listener hears only while its node is running.
// Listeners added during a dispatch hear from the next event on; listeners removed during a
// dispatch hear nothing more, also within the current event. A listener and its node are kept
// alive while its handler runs, so a handler may remove (and so destroy) its own node.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // The listener goes with the node: it is removed when the node is cleaned up or destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `fixedPriority` must not be 0 (that is the scene graph's place).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener with fixed priority 1; returns it (owned by the dispatcher).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    // Safe with a handle whose listener is already gone (removed with its node): then nothing
    // happens.
    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    // Every listener of the node (and of its subtree when recursive).
    void removeEventListenersForTarget(const Node* target, bool recursive = false);
    void removeAllEventListeners();

    void dispatchCustomEvent(const std::string& eventName, const std::string& data = {});
    void dispatchEvent(Event& event);

    // Registered listeners (removed ones excluded), for tests and the debug view.
    std::size_t getListenerCount() const;
    bool hasListenersFor(const Node* target) const;

private:
    void add(EventListener* listener);
    void collect(EventListener::Kind kind, std::vector<EventListener*>& out);
    void appendSceneGraphListeners(EventListener::Kind kind, std::vector<EventListener*>& out);
    void dispatchTouch(EventTouch& event);
    void dispatchKeyboard(EventKeyboard& event);
    void dispatchMouse(EventMouse& event);
    // Calls `call` on each listener of the kind in delivery order until one that was called
    // (call returned true) stopped the event.
    template <typename Listener, typename Call>
    void dispatchInOrder(EventListener::Kind kind, Event& event, Call call);
    void dispatchCustom(EventCustom& event);
    void beginDispatch() { ++dispatching_; }
    void endDispatch();
    static bool hears(const EventListener* listener);

    std::vector<EventListener*> listeners_;  // retained
    std::vector<EventListener*> pending_;    // added while dispatching, retained
    unsigned nextOrder_ = 0;
    int dispatching_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
