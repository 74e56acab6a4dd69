/*
 * Gives a derived panel its base layout, its list and the touch rules of its buttons. The expected
 * order is initPanel, then appendRow for each row, then finishInit. Touches pass through acts,
 * which combines the shared checker with the on/off switch. The bonus runs in two steps:
 * listenToBonusAnswer stores an event name and listens for it, and offerBonus later opens an offer
 * that answers with that same name.
 */
#include "menus/MenuPanelLayer.h"

#include <utility>

#include "app/config/Common.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "reward/ZevAdLayer.h"
#include "reward/Zevmanager.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"
#include "util/TextHelpers.h"

using Type = engine::ui::Widget::TouchEventType;

namespace {
// The offer's text is the strings file's "bonusOffer".
constexpr int kBonusOfferZOrder = 15;
}  // namespace

MenuPanelLayer::~MenuPanelLayer() {
    // Only the dispatcher that took the listener can give it back.
    if (bonusListener_ && bonusListener_->isRegistered() && engine::Director::getInstance() == director_) {
        // director_ is used only after it has compared equal to the current instance, so a pointer
        // to a director that is gone is compared but not followed.
        director_->getEventDispatcher().removeEventListener(bonusListener_.get());
    }
}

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
        // showData is copied into the handler because the loop's binding refers to a local array
        // that ends with initPanel. The handler stores the flag only; updateShowDataButtons is
        // what swaps the two buttons.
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
    // Holds the row while it has no parent. The list takes it over below; if there is no list, the
    // row is released on return.
    engine::RefPtr<engine::Node> base(nodes.find(item, "base_node"));
    if (!base) return nullptr;
    base->removeFromParent();
    if (listView_ == nullptr) return nullptr;
    listView_->pushBackCustomItem(base.get());
    return base.get();
}

void MenuPanelLayer::finishInit() {
    // The walk covers the nodes under the base at this moment, so append the rows first if their
    // buttons are to get the animation.
    util::setRecursiveButtonAnimation(baseNode_);
    scheduleUpdate();
}

bool MenuPanelLayer::acts(engine::Ref* sender, Type type) {
    // The checker hears every touch, also while the buttons are off: a touch that began before
    // they went off must still give the group back when it ends.
    const bool accepted = checker_.check(sender, type);
    // A touch that began with the buttons on and ended after they went off reaches the checker but
    // gives false here.
    return accepted && buttonsEnabled_ && type == Type::Ended && dynamic_cast<engine::Node*>(sender) != nullptr;
}

int MenuPanelLayer::senderTag(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? node->getTag() : engine::Node::kInvalidTag;
}

// The visible button tells the present state and its press stores the opposite: with figures
// shown, the values button is visible and sets isShowData to false.
void MenuPanelLayer::updateShowDataButtons(bool showData) {
    util::setShown(valuesButton_, showData);
    util::setShown(descriptionButton_, !showData);
}

void MenuPanelLayer::showPrice(engine::ui::Text* price, bool inLine, const BigInt& value) const {
    util::setText(price, inLine ? util::toCommaValueStr(value.toString()) : locked_.price);
}

void MenuPanelLayer::updateRowButton(engine::ui::Button& button, bool inLine, bool usable) {
    button.setVisible(inLine);
    // The enabled flag stands for the brightness too, so both must change together here; repeated
    // calls with the same state touch neither.
    if (button.isEnabled() != usable) {
        button.setEnabled(usable);
        button.setBright(usable);
    }
}

// Call once per panel and before offerBonus: the destructor gives back only the listener held in
// bonusListener_, and the offer needs bonusEvent_. The handler keeps its own copy of the command
// and does not use the panel.
void MenuPanelLayer::listenToBonusAnswer(const std::string& yesEvent, const std::string& command) {
    director_ = engine::Director::getInstance();
    if (director_ == nullptr) return;
    bonusEvent_ = yesEvent;
    bonusListener_.reset(director_->getEventDispatcher().addCustomEventListener(
        yesEvent, [command](engine::EventCustom*) { Zevmanager::getInstance()->ZevManagerCallJni(command, true); }));
}

void MenuPanelLayer::offerBonus() const {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    // The offer is created only when there is a scene to hold it.
    ZevAdLayer* offer = scene != nullptr ? ZevAdLayer::create() : nullptr;
    if (offer == nullptr) {
        engine::logError("MenuPanelLayer: the bonus offer cannot be shown");
        return;
    }
    scene->addChild(offer, kBonusOfferZOrder);
    offer->initLable(Common::getStringsText("bonusOffer"));
    offer->SetCallBack(bonusEvent_, ZevAdLayer::kNoCallBack);
}
