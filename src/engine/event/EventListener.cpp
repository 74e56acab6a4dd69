/*
 * Creates the listeners, each handed to autoreleaseIf() before it is returned. Registering one
 * with the dispatcher retains it, so a caller who does not register it must retain it to keep it.
 */
#include "engine/event/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleaseIf(new EventListenerTouchOneByOne(), true);
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleaseIf(new EventListenerTouchAllAtOnce(), true);
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleaseIf(new EventListenerKeyboard(), true);
}

EventListenerMouse* EventListenerMouse::create() { return autoreleaseIf(new EventListenerMouse(), true); }

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom();
    // Name and callback have no setters, so they are fixed here for good.
    listener->eventName_ = eventName;
    listener->callback_ = std::move(callback);
    return autoreleaseIf(listener, true);
}

}  // namespace engine
