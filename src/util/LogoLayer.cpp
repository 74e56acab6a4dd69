#include "util/LogoLayer.h"

#include <algorithm>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr double kShowSeconds = 1.0;
// Frame times are floats: sixty of 1/60 s may sum to a hair under one second. Far shorter than
// any frame, so the hand-over comes on the frame that completes the second.
constexpr double kFrameSumSlack = 1e-4;

class LogoImplLayer : public engine::Layer {
public:
    static LogoImplLayer* create(LogoLayer::SceneFactory next) {
        auto* layer = new LogoImplLayer(std::move(next));
        return engine::autoreleaseIf(layer, layer->init());
    }

    void onEnter() override {
        engine::Layer::onEnter();
        Common::analyticsSendScreen("Logo");
    }

    void update(float dt) override {
        remainingTime_ = std::max(0.0, remainingTime_ - static_cast<double>(dt));
        if (remainingTime_ > kFrameSumSlack || handedOver_) return;
        handedOver_ = true;
        engine::Scene* next = next_ ? next_() : nullptr;
        if (next) engine::Director::getInstance()->replaceScene(next);
        else engine::logError("the logo has no scene to hand over to");
    }

private:
    explicit LogoImplLayer(LogoLayer::SceneFactory next) : next_(std::move(next)) {}

    bool init() override {
        if (!engine::Layer::init()) return false;
        const std::string path =
            engine::formatString("image_ext/ui/logo/%s/title.png", Common::getLanguageStr());
        if (engine::Sprite* title = engine::Sprite::create(path)) {
            const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
            title->setPosition(visible.width / 2, visible.height / 2);
            addChild(title);
        }
        remainingTime_ = kShowSeconds;
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->setSwallowTouches(false);
        touch->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            remainingTime_ = 0;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);
        scheduleUpdate();
        return true;
    }

    LogoLayer::SceneFactory next_;
    double remainingTime_ = 0;
    bool handedOver_ = false;
};

}  // namespace

engine::Scene* LogoLayer::createScene(SceneFactory next) {
    engine::Scene* scene = engine::Scene::create();
    if (LogoImplLayer* layer = LogoImplLayer::create(std::move(next))) scene->addChild(layer);
    return scene;
}
