#include "menus/MenuPanelLayer.h"

#include <utility>

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"

using Type = engine::ui::Widget::TouchEventType;

bool MenuPanelLayer::initPanel(const std::string& layoutPath) {
    if (!engine::Layer::init()) return false;
    baseNode_ = engine::layout::loadNode(layoutPath);
    if (baseNode_ == nullptr) return false;  // the loader logged why
    addChild(baseNode_);
    util::LayoutNodes nodes(layoutPath);
    listView_ = nodes.find<engine::ui::ListView>(baseNode_, "listview");

    valuesButton_ = nodes.find<engine::ui::Button>(baseNode_, "button_data_on");
    descriptionButton_ = nodes.find<engine::ui::Button>(baseNode_, "button_data_off");
    // The values button turns the figures off, the description button turns them on.
    const std::pair<engine::ui::Button*, bool> dataButtons[] = {{valuesButton_, false}, {descriptionButton_, true}};
    for (const auto& [button, showData] : dataButtons) {
        if (button == nullptr) continue;
        button->addTouchEventListener([this, showData = showData](engine::Ref* sender, Type type) {
            if (!acts(sender, type)) return;
            getGameData().isShowData = showData;
            util::playMenuButtonSE();
        });
        checker_.regist(button);
    }
    return true;
}

engine::Node* MenuPanelLayer::appendRow(util::LayoutNodes& nodes) {
    engine::Node* item = engine::layout::loadNode(nodes.getPath());
    engine::RefPtr<engine::Node> base(nodes.find(item, "base_node"));
    if (!base) return nullptr;
    base->removeFromParent();
    if (listView_ == nullptr) return nullptr;
    listView_->pushBackCustomItem(base.get());
    return base.get();
}

void MenuPanelLayer::finishInit() {
    util::setRecursiveButtonAnimation(baseNode_);
    scheduleUpdate();
}

bool MenuPanelLayer::acts(engine::Ref* sender, Type type) {
    // The checker hears every touch, also while the buttons are off: a touch that began before
    // they went off must still give the group back when it ends.
    const bool accepted = checker_.check(sender, type);
    return accepted && buttonsEnabled_ && type == Type::Ended && dynamic_cast<engine::Node*>(sender) != nullptr;
}

int MenuPanelLayer::senderTag(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? node->getTag() : engine::Node::kInvalidTag;
}

void MenuPanelLayer::updateShowDataButtons(bool showData) {
    util::setShown(valuesButton_, showData);
    util::setShown(descriptionButton_, !showData);
}
