#include "util/PopupLayer.h"

#include "app/Common.h"
#include "engine/action/Actions.h"
#include "engine/layout/LayoutLoader.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"

namespace util {

using Type = engine::ui::Widget::TouchEventType;

bool PopupLayer::loadContent(const std::string& layoutPath) {
    engine::Node* root = engine::layout::loadNode(layoutPath);
    if (root == nullptr) return false;  // the loader logged why
    addChild(root);
    setRecursiveButtonAnimation(root);
    content_ = root;
    return true;
}

void PopupLayer::setBackButton(engine::ui::Widget* button) {
    if (button == nullptr) return;
    button->addTouchEventListener([this](engine::Ref* sender, Type type) {
        if (checker_.check(sender, type) && type == Type::Ended) close();
    });
    checker_.regist(button);
}

void PopupLayer::onEnter() {
    ModalLayer::onEnter();
    const float duration = Common::getMenuChangeActionDuration();
    if (content_ != nullptr) {
        content_->setOpacity(0);
        content_->runAction(engine::FadeIn::create(duration));
    }
    setScale(Common::getMenuChangeActionScale());
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void PopupLayer::close() {
    if (closing_) return;
    closing_ = true;
    const float duration = Common::getMenuChangeActionDuration();
    engine::Node* fading = content_ != nullptr ? content_ : this;
    fading->runAction(engine::Sequence::create(engine::FadeOut::create(duration),
                                               engine::CallFunc::create([this] { finishClose(); })));
    runAction(engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()));
    playMenuButtonSE();
}

void PopupLayer::finishClose() {
    // The callback may add the next popup or remove this one itself: keep this alive meanwhile.
    engine::RefPtr<PopupLayer> self(this);
    const CloseCallback callback = closeCallback_;
    if (callback) callback();
    if (getParent() != nullptr) removeFromParent();
}

}  // namespace util
