/*
 * Keeps the registered listeners and calls them for each event passed in. A dispatch raises a
 * nesting count, collects a sorted snapshot of the listeners of the wanted kind, runs their
 * handlers and ends with endDispatch(). While the count is above zero, new listeners wait in
 * pending_ and removed ones stay in their list with registered_ false. The outermost endDispatch()
 * releases the removed ones and merges the waiting ones, so the raw pointers in a snapshot stay
 * valid through nested dispatches. Handlers can remove or disable listeners midway, which is why
 * hears() is asked again before each call.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers nodes in drawing order: children below z 0 first, then the node, then the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // The split at z 0 needs getChildren() sorted by local z, since the first loop stops at the
    // first child that is not negative. With children A at z -1 and B at z 0, A gets 0, the node 1
    // and B 2.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, next);
    }
    // Only nodes that carry a listener are in the map, but `next` counts every node walked, so the
    // stored numbers still compare correctly.
    auto it = order.find(node);
    if (it != order.end()) it->second = next;
    ++next;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    // A listener can outlive the dispatcher through another reference, so it is marked
    // unregistered and loses its node before the release.
    for (EventListener* listener : listeners_) {
        listener->registered_ = false;
        listener->node_ = nullptr;
        listener->release();
    }
    for (EventListener* listener : pending_) {
        listener->registered_ = false;
        listener->node_ = nullptr;
        listener->release();
    }
}

// The node is stored as a plain pointer without a retain, so the listener must be removed before
// the node is gone.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        logError("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    // Node, priority and order live in the listener itself, so a second registration would
    // overwrite the first.
    if (listener->registered_) {
        logError("EventDispatcher: the listener is already registered");
        return;
    }
    listener->node_ = node;
    // Clears a priority left over from an earlier fixed registration.
    listener->fixedPriority_ = 0;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || fixedPriority == 0) {
        logError("EventDispatcher: a fixed-priority listener needs a listener and a priority other than 0");
        return;
    }
    if (listener->registered_) {
        logError("EventDispatcher: the listener is already registered");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::add(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
    // The number grows with each registration, so a listener that is removed and added again goes
    // behind others of equal priority. Merging pending_ later does not change it.
    listener->order_ = nextOrder_++;
    (dispatching_ > 0 ? pending_ : listeners_).push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Only a listener still held here is touched: a handle kept by game code may outlive the
    // listener once its node was cleaned up.
    auto held = [listener](const std::vector<EventListener*>& list) {
        return std::find(list.begin(), list.end(), listener) != list.end();
    };
    // The order of these tests matters: registered_ may be read only after the address was found
    // in one of the lists.
    if (!listener || !(held(listeners_) || held(pending_)) || !listener->registered_) return;
    listener->registered_ = false;
    listener->node_ = nullptr;
    needsCompaction_ = true;
    // Outside a dispatch the count is 0 and the cleanup happens at once. Inside one, the flagged
    // listener stays in its list until the outermost dispatch ends.
    if (dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    auto matches = [&](EventListener* l) {
        // The kind is tested first because the cast is valid only for custom listeners.
        return l->kind_ == EventListener::Kind::Custom &&
               static_cast<EventListenerCustom*>(l)->eventName_ == eventName;
    };
    ++dispatching_;  // keep the lists still while walking them
    for (auto* list : {&listeners_, &pending_}) {
        for (EventListener* listener : *list) {
            if (listener->registered_ && matches(listener)) removeEventListener(listener);
        }
    }
    // Called from a handler, this takes the count from 2 back to 1, and the dispatch's own
    // endDispatch() does the cleanup.
    endDispatch();
}

void EventDispatcher::removeEventListenersForTarget(const Node* target, bool recursive) {
    // Fixed-priority listeners have a null node_, so a null target would match and remove them
    // all.
    if (!target) return;
    ++dispatching_;  // keep the lists still while walking them
    for (auto* list : {&listeners_, &pending_}) {
        for (EventListener* listener : *list) {
            if (listener->registered_ && listener->node_ == target) removeEventListener(listener);
        }
    }
    endDispatch();
    if (recursive) {
        // Each node of the subtree walks both lists again, so the cost grows with nodes times
        // listeners.
        for (const Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    // The raised count stops removeEventListener() from compacting the list this loop is walking.
    ++dispatching_;
    for (auto* list : {&listeners_, &pending_}) {
        for (EventListener* listener : *list) removeEventListener(listener);
    }
    endDispatch();
}

void EventDispatcher::endDispatch() {
    // removeEventListener() also calls this with the count already at 0, so it must not go below.
    if (dispatching_ > 0) --dispatching_;
    if (dispatching_ > 0) return;
    if (needsCompaction_) {
        auto dropRemoved = [](std::vector<EventListener*>& list) {
            std::vector<EventListener*> removed;
            std::erase_if(list, [&](EventListener* l) {
                if (l->registered_) return false;
                removed.push_back(l);
                return true;
            });
            // The references are dropped only after erase_if has finished, because a release may
            // destroy the listener and run its destructor, which must not meet a half-compacted
            // list.
            for (EventListener* l : removed) l->release();
        };
        dropRemoved(listeners_);
        dropRemoved(pending_);
        needsCompaction_ = false;
    }
    // Merging comes after the compaction, so a listener that was added and removed within the same
    // dispatch never reaches listeners_.
    if (!pending_.empty()) {
        listeners_.insert(listeners_.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
}

std::size_t EventDispatcher::getListenerCount() const {
    // Removed listeners can still sit in the lists until the outermost dispatch ends, so the flag
    // is counted and not the list sizes.
    auto registered = [](const EventListener* l) { return l->registered_; };
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), registered) +
                                    std::count_if(pending_.begin(), pending_.end(), registered));
}

bool EventDispatcher::hasListenersFor(const Node* target) const {
    for (auto* list : {&listeners_, &pending_}) {
        for (const EventListener* l : *list) {
            if (l->registered_ && l->node_ == target) return true;
        }
    }
    return false;
}

// Tells whether a listener may be called right now. The answer can change with every handler that
// runs, so a result from collect() must not be relied on later.
bool EventDispatcher::hears(const EventListener* listener) {
    if (!listener->registered_ || !listener->enabled_) return false;
    return listener->node_ ? listener->node_->isRunning() : listener->fixedPriority_ != 0;
}

// Builds the delivery order in three parts and appends it to `out`. With fixed priorities 3, -1
// and -5 and one scene-graph listener, the result is -5, -1, the scene-graph one, 3. It reads
// listeners_ only, which is what keeps pending listeners out of the current event.
void EventDispatcher::collect(EventListener::Kind kind, std::vector<EventListener*>& out) {
    std::vector<EventListener*> below, above;
    for (EventListener* l : listeners_) {
        if (l->kind_ != kind || !hears(l)) continue;
        if (l->node_) continue;
        (l->fixedPriority_ < 0 ? below : above).push_back(l);
    }
    auto byPriority = [](const EventListener* x, const EventListener* y) {
        return x->fixedPriority_ != y->fixedPriority_ ? x->fixedPriority_ < y->fixedPriority_
                                                      : x->order_ < y->order_;
    };
    std::sort(below.begin(), below.end(), byPriority);
    std::sort(above.begin(), above.end(), byPriority);
    out.insert(out.end(), below.begin(), below.end());
    appendSceneGraphListeners(kind, out);
    out.insert(out.end(), above.begin(), above.end());
}

void EventDispatcher::appendSceneGraphListeners(EventListener::Kind kind, std::vector<EventListener*>& out) {
    std::vector<EventListener*> graph;
    for (EventListener* l : listeners_) {
        if (l->kind_ == kind && l->node_ && hears(l)) graph.push_back(l);
    }
    // Leaves before the scene walk, which visits the whole tree, when no listener needs it.
    if (graph.empty()) return;
    Director* director = Director::getInstance();
    Scene* scene = director ? director->getRunningScene() : nullptr;
    // Without a running scene there is no drawing order, so scene-graph listeners are left out
    // while fixed-priority ones still hear the event.
    if (!scene) return;
    std::unordered_map<const Node*, int> drawOrder;
    // Listeners on the same node share one entry. The -1 is below every number the walk gives out,
    // so a node it does not reach sorts to the end.
    for (EventListener* l : graph) drawOrder.emplace(l->node_, -1);
    int next = 0;
    numberInDrawOrder(scene, drawOrder, next);
    // A running node outside the running scene cannot exist, but an unnumbered one goes last.
    std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* x, const EventListener* y) {
        // Higher numbers are drawn later and so lie on top: a node numbered 5 hears before one
        // numbered 2.
        int ox = drawOrder[x->node_], oy = drawOrder[y->node_];
        return ox != oy ? ox > oy : x->order_ < y->order_;
    });
    out.insert(out.end(), graph.begin(), graph.end());
}

// The casts trust getType(), so the event must really be an object of the matching subclass.
void EventDispatcher::dispatchEvent(Event& event) {
    switch (event.getType()) {
        case Event::Type::Touch: dispatchTouch(static_cast<EventTouch&>(event)); break;
        case Event::Type::Keyboard: dispatchKeyboard(static_cast<EventKeyboard&>(event)); break;
        case Event::Type::Mouse: dispatchMouse(static_cast<EventMouse&>(event)); break;
        case Event::Type::Custom: dispatchCustom(static_cast<EventCustom&>(event)); break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, const std::string& data) {
    EventCustom event(eventName, data);
    dispatchCustom(event);
}

void EventDispatcher::dispatchCustom(EventCustom& event) {
    beginDispatch();
    std::vector<EventListener*> targets;
    collect(EventListener::Kind::Custom, targets);
    for (EventListener* l : targets) {
        auto* custom = static_cast<EventListenerCustom*>(l);
        // Custom events do not look at isStopped(), so stopPropagation() has no effect on them:
        // every listener of that name is called.
        if (hears(l) && custom->eventName_ == event.getEventName() && custom->callback_) {
            RefPtr<EventListener> keep(l);
            RefPtr<Node> keepNode(l->node_);
            custom->callback_(&event);
        }
    }
    endDispatch();
}

template <typename Listener, typename Call>
void EventDispatcher::dispatchInOrder(EventListener::Kind kind, Event& event, Call call) {
    beginDispatch();
    std::vector<EventListener*> targets;
    collect(kind, targets);
    for (EventListener* l : targets) {
        if (!hears(l)) continue;
        RefPtr<EventListener> keep(l);
        RefPtr<Node> keepNode(l->node_);
        // The stop flag counts only after a listener that had a handler. One without a matching
        // handler returns false and the loop goes on to the next.
        if (call(*static_cast<Listener*>(l)) && event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::dispatchKeyboard(EventKeyboard& event) {
    dispatchInOrder<EventListenerKeyboard>(EventListener::Kind::Keyboard, event, [&event](EventListenerKeyboard& l) {
        // A listener with only onKeyPressed set does not count as called for a release, and the
        // reverse.
        auto& handler = event.isPressed() ? l.onKeyPressed : l.onKeyReleased;
        if (handler) handler(event.getKeyCode(), &event);
        return bool(handler);
    });
}

void EventDispatcher::dispatchMouse(EventMouse& event) {
    dispatchInOrder<EventListenerMouse>(EventListener::Kind::Mouse, event, [&event](EventListenerMouse& l) {
        if (l.onMouseScroll) l.onMouseScroll(&event);
        return bool(l.onMouseScroll);
    });
}

void EventDispatcher::dispatchTouch(EventTouch& event) {
    using Code = EventTouch::EventCode;
    beginDispatch();
    // A handler may drop the last other reference to a touch, yet the touch is used again for the
    // batch and the final cleanup.
    std::vector<RefPtr<Touch>> keepTouches(event.getTouches().begin(), event.getTouches().end());
    std::vector<EventListener*> oneByOne, allAtOnce;
    // Both snapshots are taken once, before the first touch, so all touches of the event meet the
    // same listeners in the same order.
    collect(EventListener::Kind::TouchOneByOne, oneByOne);
    collect(EventListener::Kind::TouchAllAtOnce, allAtOnce);
    std::vector<RefPtr<EventListener>> keepListeners(oneByOne.begin(), oneByOne.end());
    keepListeners.insert(keepListeners.end(), allAtOnce.begin(), allAtOnce.end());

    const Code code = event.getEventCode();
    std::vector<Touch*> unswallowed;
    for (Touch* touch : event.getTouches()) {
        bool swallowed = false;
        for (EventListener* l : oneByOne) {
            if (!hears(l)) continue;
            // A handler may remove its own node, which may hold the last reference to it.
            RefPtr<Node> keepNode(l->node_);
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            auto& claimed = listener->claimed_;
            if (code == Code::Began) {
                if (listener->onTouchBegan && listener->onTouchBegan(touch, &event)) {
                    // A handler that removed its own listener leaves no claim behind, but by
                    // returning true it can still swallow the touch below.
                    if (listener->registered_) claimed.push_back(touch);
                    if (listener->swallow_) swallowed = true;
                }
            } else {
                auto it = std::find(claimed.begin(), claimed.end(), touch);
                // Without a claim from the start, a listener gets no later calls for this touch.
                // One without onTouchBegan therefore never gets any.
                if (it == claimed.end()) continue;
                // The claim goes before the handler runs, so getClaimedTouches() no longer holds
                // the touch inside onTouchEnded or onTouchCancelled.
                if (code != Code::Moved) claimed.erase(it);
                auto& handler = code == Code::Moved   ? listener->onTouchMoved
                                : code == Code::Ended ? listener->onTouchEnded
                                                      : listener->onTouchCancelled;
                if (handler) handler(touch, &event);
                if (listener->swallow_) swallowed = true;
            }
            if (swallowed) break;
        }
        // A touch swallowed at its start stays hidden for its whole life, also once the
        // listener that took it is gone, so batch listeners only ever see whole touches.
        if (code == Code::Began && swallowed) touch->swallowed_ = true;
        // Both flags are needed: `swallowed` covers this event, also when a claiming listener
        // switched swallowing on after the start, and swallowed_ carries the decision from the
        // start to later events.
        if (!swallowed && !touch->swallowed_) unswallowed.push_back(touch);
    }

    if (!unswallowed.empty()) {
        std::vector<Touch*> batch;
        for (EventListener* l : allAtOnce) {
            if (!hears(l)) continue;
            RefPtr<Node> keepNode(l->node_);
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(l);
            auto& seen = listener->seen_;
            if (code == Code::Began) {
                // Recorded even when onTouchesBegan is not set, so a listener with only
                // onTouchesMoved still gets the moves.
                seen.insert(seen.end(), unswallowed.begin(), unswallowed.end());
                batch = unswallowed;
            } else {
                batch.clear();
                for (Touch* touch : unswallowed) {
                    // If touches 1 and 2 move but this listener was added after 1 went down, seen_
                    // holds only 2 and the batch is just 2.
                    if (std::find(seen.begin(), seen.end(), touch) != seen.end()) batch.push_back(touch);
                }
                if (batch.empty()) continue;
            }
            auto& handler = code == Code::Began   ? listener->onTouchesBegan
                            : code == Code::Moved ? listener->onTouchesMoved
                            : code == Code::Ended ? listener->onTouchesEnded
                                                  : listener->onTouchesCancelled;
            if (handler) handler(batch, &event);
        }
    }

    // A finished touch is forgotten by every listener, also those that stopped hearing, so a
    // later touch at the same address is never taken for it.
    if (code == Code::Ended || code == Code::Cancelled) {
        for (auto* list : {&listeners_, &pending_}) {
            for (EventListener* l : *list) {
                std::vector<Touch*>* known = nullptr;
                if (l->kind_ == EventListener::Kind::TouchOneByOne) {
                    known = &static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
                } else if (l->kind_ == EventListener::Kind::TouchAllAtOnce) {
                    known = &static_cast<EventListenerTouchAllAtOnce*>(l)->seen_;
                }
                if (!known) continue;
                // The loops above skip listeners that cannot hear, so their entries are still
                // here; for the others this finds nothing or clears what seen_ holds.
                for (Touch* touch : event.getTouches()) std::erase(*known, touch);
            }
        }
    }
    endDispatch();
}

}  // namespace engine
