#include "util/MenuChangeMotion.h"

#include "app/config/Common.h"
#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace util {

void runMenuOpenMotion(engine::Node& screen, std::initializer_list<engine::Node*> fading) {
    const float duration = Common::getMenuChangeActionDuration();
    for (engine::Node* node : fading) {
        if (node == nullptr) continue;
        node->setOpacity(0);
        node->runAction(engine::FadeIn::create(duration));
    }
    screen.setScale(Common::getMenuChangeActionScale());
    screen.runAction(engine::ScaleTo::create(duration, 1.0f));
}

void runMenuCloseMotion(engine::Node& screen, std::initializer_list<engine::Node*> fading,
                        std::function<void()> done) {
    const float duration = Common::getMenuChangeActionDuration();
    engine::Node* carrier = nullptr;
    for (engine::Node* node : fading) {
        if (node == nullptr) continue;
        if (carrier == nullptr) {
            carrier = node;
        } else {
            node->runAction(engine::FadeOut::create(duration));
        }
    }
    if (carrier == nullptr) carrier = &screen;
    carrier->runAction(
        engine::Sequence::create(engine::FadeOut::create(duration), engine::CallFunc::create(std::move(done))));
    screen.runAction(engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()));
}

void finishMenuClose(engine::Node& screen, const std::function<void()>& callback) {
    engine::RefPtr<engine::Node> keep(&screen);
    const std::function<void()> copy = callback;  // the callback may replace itself
    if (copy) copy();
    if (screen.getParent() != nullptr) screen.removeFromParent();
}

}  // namespace util
