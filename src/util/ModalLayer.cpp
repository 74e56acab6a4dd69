#include "util/ModalLayer.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"

namespace util {

ModalLayer* ModalLayer::create() {
    auto* layer = new ModalLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool ModalLayer::init() {
    if (!engine::Layer::init()) return false;
    installTouchListener();
    return touchListener_ != nullptr;
}

void ModalLayer::installTouchListener() {
    engine::Director* director = engine::Director::getInstance();
    if (!director) {
        engine::logError("ModalLayer: no director to take touches from");
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onBlockedTouchEnded(touch); };
    // Scene-graph priority puts it right after the widgets drawn above it (its own children)
    // and before everything drawn below.
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_.reset(listener);
}

void ModalLayer::onBlockedTouchEnded(engine::Touch*) {}

void ModalLayer::onEnter() {
    engine::Layer::onEnter();
    // A layer taken out of the scene (or cleaned up) and shown again blocks again.
    if (!touchListener_ || !touchListener_->isRegistered()) installTouchListener();
}

void ModalLayer::onExit() {
    if (touchListener_) {
        if (engine::Director* director = engine::Director::getInstance()) {
            director->getEventDispatcher().removeEventListener(touchListener_.get());
        }
        touchListener_.reset();
    }
    engine::Layer::onExit();
}

}  // namespace util
