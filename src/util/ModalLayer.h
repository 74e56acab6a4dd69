#pragma once
// A layer that claims and swallows every touch that reaches it, so nothing drawn below a
// dialog or full screen reacts while it is shown. Widgets inside the layer (its children,
// drawn above it) still get their touches first. Every dialog and full screen of the menus
// derives from it.

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"

namespace util {

class ModalLayer : public engine::Layer {
public:
    static ModalLayer* create();

    void onEnter() override;
    // Leaving the scene removes the touch listener.
    void onExit() override;

    // The blocking listener; null while not installed.
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }

protected:
    ModalLayer() = default;
    // Subclasses call it first in their own init.
    bool init() override;
    // A touch the layer took itself (none of its widgets did) has ended; nothing by default.
    virtual void onBlockedTouchEnded(engine::Touch* touch);

private:
    void installTouchListener();

    // Held: a clean-up takes it out of the dispatcher behind this layer's back.
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};

}  // namespace util
