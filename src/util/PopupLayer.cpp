/*
 * Runs a popup from loading its layout to its removal. A derived class calls initWithContent, then
 * uses the returned finder to set up its buttons; entering the scene starts the open motion, and
 * close() starts the motion that ends in finishMenuClose.
 */
#include "util/PopupLayer.h"

#include "app/config/Common.h"
#include "engine/layout/LayoutLoader.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/MenuChangeMotion.h"

namespace util {

using Type = engine::ui::Widget::TouchEventType;

std::optional<LayoutNodes> PopupLayer::initWithContent(const char* fileName) {
    if (!ModalLayer::init()) return std::nullopt;
    std::string layoutPath = Common::getLayoutDirLanguage(fileName);
    if (!loadContent(layoutPath)) return std::nullopt;
    return LayoutNodes(std::move(layoutPath));
}

bool PopupLayer::loadContent(const std::string& layoutPath) {
    engine::Node* root = engine::layout::loadNode(layoutPath);
    if (root == nullptr) return false;  // the loader logged why
    addChild(root);
    setRecursiveButtonAnimation(root);
    content_ = root;
    return true;
}

void PopupLayer::setBackButton(LayoutNodes& nodes) {
    setBackButton(nodes.find<engine::ui::Widget>(content_, "button_back"));
}

void PopupLayer::setBackButton(engine::ui::Widget* button) {
    if (button == nullptr) return;
    button->addTouchEventListener([this](engine::Ref* sender, Type type) {
        // check() must see every touch type, not just the end, since it claims the group on the
        // press and releases it afterwards.
        if (checker_.check(sender, type) && type == Type::Ended) close();
    });
    checker_.regist(button);
}

void PopupLayer::onEnter() {
    ModalLayer::onEnter();
    // Uses `content_`, so the layout has to be loaded before the popup enters a scene.
    runMenuOpenMotion(*this, {content_});
}

void PopupLayer::close() {
    if (closing_) return;
    // Set before the motion starts, so further calls during the fade-out cannot start a second
    // one.
    closing_ = true;
    runMenuCloseMotion(*this, {content_}, [this] { finishMenuClose(*this, closeCallback_); });
    playMenuButtonSE();
}

}  // namespace util
