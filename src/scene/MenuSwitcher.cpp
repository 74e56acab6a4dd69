#include "scene/MenuSwitcher.h"

#include "app/config/Common.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "util/MainUILayerInterface.h"

namespace {

const engine::Vec2 kHiddenPosition(0.0f, MenuSwitcher::kHiddenOffsetY);

}  // namespace

util::mainUILayerInterface* MenuSwitcher::panelOf(engine::Layer* menu) {
    auto* panel = dynamic_cast<util::mainUILayerInterface*>(menu);
    if (menu != nullptr && panel == nullptr) engine::logError("MenuSwitcher: a layer that is no menu panel");
    return panel;
}

void MenuSwitcher::setMenu(engine::Layer* menu, bool boardVisible, bool boostAllowed) {
    if (menu == nullptr) Common::analyticsSendScreen("Home");
    pending_ = menu;
    const float duration = Common::getMenuChangeActionDuration();
    if (engine::Layer* leaving = current_) {
        util::mainUILayerInterface* panel = panelOf(leaving);
        if (panel != nullptr) panel->setEnableButton(false);
        if (engine::Node* base = panel != nullptr ? panel->getBaseNode() : nullptr) {
            base->runAction(engine::FadeOut::create(duration));
        }
        leaving->runAction(engine::Sequence::create(
            engine::MoveTo::create(duration, kHiddenPosition),
            engine::CallFunc::create([this, leaving, panel, boardVisible] {
                if (panel != nullptr) panel->terminate();
                leaving->unscheduleUpdate();
                leaving->setVisible(false);
                if (current_ == leaving) current_ = nullptr;
                if (pending_ == nullptr) switching_ = false;
                if (applyBoardVisibility_) applyBoardVisibility_(boardVisible);
            })));
    }
    if (menu != nullptr) {
        menu->setPosition(kHiddenPosition);
        util::mainUILayerInterface* panel = panelOf(menu);
        if (panel != nullptr) {
            if (engine::Node* base = panel->getBaseNode()) base->setOpacity(0);
            panel->setEnableButton(false);
        }
    }
    // Going home with no panel on show moves nothing, so nothing is left to end the switch.
    switching_ = current_ != nullptr || menu != nullptr;
    boardVisible_ = boardVisible;
    boostAllowed_ = boostAllowed;
}

bool MenuSwitcher::nextMenu() {
    if (current_ != nullptr || pending_ == nullptr) return false;
    engine::Layer* coming = pending_;
    pending_ = nullptr;
    current_ = coming;
    if (applyBoardVisibility_) applyBoardVisibility_(boardVisible_);
    const float duration = Common::getMenuChangeActionDuration();
    util::mainUILayerInterface* panel = panelOf(coming);
    if (engine::Node* base = panel != nullptr ? panel->getBaseNode() : nullptr) {
        base->runAction(engine::FadeIn::create(duration));
    }
    coming->runAction(engine::Sequence::create(engine::MoveTo::create(duration, engine::Vec2(0.0f, 0.0f)),
                                               engine::CallFunc::create([this, panel] {
                                                   switching_ = false;
                                                   if (panel != nullptr) panel->setEnableButton(true);
                                               })));
    return true;
}
