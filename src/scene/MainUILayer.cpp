/*
 * Runs the controls that lie over the room: it loads their layouts, turns button presses into menu
 * changes and refreshes the offers, marks and goods every frame. A menu press gets its panel from
 * getPanel and hands it to the switcher, whose state then decides whether the board and the boost
 * offer show. update moves the switcher first, because the boost offer, the popup chain and the
 * reward cloud all read its state afterwards. The room is handed in after creation and may be null
 * until then.
 */
#include "scene/MainUILayer.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/CatMenuLayer.h"
#include "menus/GameMenuLayer.h"
#include "menus/GoodsMenuLayer.h"
#include "model/BoostInducementRules.h"
#include "model/BoostRules.h"
#include "model/CatGoodsRules.h"
#include "model/GameData.h"
#include "reward/ZevCloub.h"
#include "reward/Zevmanager.h"
#include "scene/BoostInducementNode.h"
#include "scene/GameRules.h"
#include "scene/MainRoomLayer.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"
#include "util/MainUILayerInterface.h"

namespace {

// Must differ from every Menu value (0 to 2), because onMenuButton tells home from a panel by the
// tag alone.
constexpr int kHomeTag = 3;  // the other menu buttons carry their Menu
constexpr float kSelectedRise = 5.0f;
constexpr float kSelectedScale = 1.1f;
const char* const kLevelUpSound = "sound/se/levelup.wav";
const char* const kBoostMusic = "sound/bgm/boost.wav";

}  // namespace

using Type = engine::ui::Widget::TouchEventType;
using engine::ui::Button;

MainUILayer::MainUILayer()
    : switcher_([this](bool visible) { util::setShown(board_, visible); }), chain_(this) {}

MainUILayer* MainUILayer::create(GameRules* rules, RestartSceneFactory restartScene) {
    auto* layer = new MainUILayer();
    return engine::autoreleaseIf(layer, layer->init(rules, std::move(restartScene)));
}

bool MainUILayer::init(GameRules* rules, RestartSceneFactory restartScene) {
    if (!engine::Layer::init()) return false;
    rules_ = rules;
    restartScene_ = std::move(restartScene);

    struct Part {
        const char* file;
        int z;
        engine::Node** node;
    };
    engine::Node* mainSns = nullptr;
    engine::Node* mainUi = nullptr;
    // The board and the menu buttons get z 1 while getPanel adds its panels at 0, so an open menu
    // lies under both.
    const Part parts[] = {{"kedama_board_layer.csb", 1, &board_},
                          {"main_sns_layer.csb", 0, &mainSns},
                          {"boost_banner1_layer.csb", 0, &banner_},
                          {"boost_sns_layer.csb", 0, &snsLayer_},
                          {"main_ui_layer.csb", 1, &mainUi}};
    for (const Part& part : parts) {
        *part.node = engine::layout::loadNode(Common::getLayoutDirLanguage(part.file));
        // One missing layout fails the whole layer, so the code below can use these five nodes
        // without checking them.
        if (*part.node == nullptr) return false;  // the loader logged why
        addChild(*part.node, part.z);
    }
    const GameData& data = getGameData();
    board_->setVisible(switcher_.isBoardVisible());
    // Type 1 is offered by the banner and type 2 by the other layer; any other type shows neither.
    // updateBoostOffer decides this again every frame.
    banner_->setVisible(switcher_.isBoostAllowed() && data.boostInducementType == 1);
    snsLayer_->setVisible(switcher_.isBoostAllowed() && data.boostInducementType == 2);
    for (engine::Node* animated : {banner_, mainUi, snsLayer_}) util::setRecursiveButtonAnimation(animated);

    util::LayoutNodes bannerNodes(Common::getLayoutDirLanguage("boost_banner1_layer.csb"));
    balloonRoot_ = bannerNodes.find(banner_, "hukidashi_root");
    if (auto* boost = bannerNodes.find<Button>(banner_, "button_boost")) {
        boost->addTouchEventListener([this](engine::Ref* sender, Type type) { onBoostButton(sender, type); });
    }

    // Starts at home: no menu, board hidden, boost offer allowed.
    setMenu(nullptr, false, true);

    util::LayoutNodes uiNodes(Common::getLayoutDirLanguage("main_ui_layer.csb"));
    const std::pair<const char*, int> buttons[] = {{"button_home", kHomeTag},
                                                   {"button_cat", static_cast<int>(Menu::Cat)},
                                                   {"button_item", static_cast<int>(Menu::Goods)},
                                                   {"button_memo", static_cast<int>(Menu::Game)}};
    for (const auto& [name, tag] : buttons) {
        auto* button = uiNodes.find<Button>(mainUi, name);
        // A missing button is skipped and the others still work. Without the home button
        // homeButton_ stays null, and selectButton then does nothing.
        if (button == nullptr) continue;
        button->setTag(tag);
        button->addTouchEventListener([this](engine::Ref* sender, Type type) { onMenuButton(sender, type); });
        checker_.regist(button);
        if (tag == kHomeTag) homeButton_ = button;
    }
    catMark_ = uiNodes.find(mainUi, "new_icon_cat");
    itemMark_ = uiNodes.find(mainUi, "new_icon_item");
    util::setShown(catMark_, isExistNewCat());
    util::setShown(itemMark_, isExistNewGoods());
    selectButton(homeButton_);

    util::LayoutNodes boardNodes(Common::getLayoutDirLanguage("kedama_board_layer.csb"));
    counter_.bind(boardNodes.find<engine::ui::Text>(board_, "text_count_num"));

    util::LayoutNodes snsNodes(Common::getLayoutDirLanguage("main_sns_layer.csb"));
    util::setShown(snsNodes.find(mainSns, "button_facebook"), false);
    util::setShown(snsNodes.find(mainSns, "button_twitter"), false);
    scheduleUpdate();
    return true;
}

void MainUILayer::setMenu(engine::Layer* menu, bool boardVisible, bool boostAllowed) {
    switcher_.setMenu(menu, boardVisible, boostAllowed);
}

engine::Layer* MainUILayer::getPanel(Menu menu) {
    // A reference to the slot, so a panel made below is stored at once. After a failure the slot
    // stays null and the next press tries again.
    engine::Layer*& panel = panels_[static_cast<std::size_t>(menu)];
    if (panel != nullptr) {
        panel->scheduleUpdate();
        panel->setVisible(true);
        // Only a panel with this interface is set up again on reopening; others are just shown
        // with their updates running.
        if (auto* menuPanel = dynamic_cast<util::mainUILayerInterface*>(panel)) menuPanel->setup();
        return panel;
    }
    switch (menu) {
        case Menu::Cat:
            panel = CatMenuLayer::create();
            break;
        case Menu::Goods:
            panel = GoodsMenuLayer::create();
            break;
        case Menu::Game:
            panel = GameMenuLayer::create(restartScene_);
            break;
    }
    if (panel == nullptr) {
        engine::logError("MainUILayer: menu %d cannot be shown", static_cast<int>(menu));
        return nullptr;
    }
    // A new panel is added without a setup call here; that call comes from its second opening on.
    addChild(panel, 0);
    return panel;
}

void MainUILayer::onMenuButton(engine::Ref* sender, Type type) {
    // The checker is asked before the type is tested, so it sees every phase of the touch and not
    // only its end.
    const bool accepted = checker_.check(sender, type);
    // Presses during a switch are dropped, so a second menu cannot start while the first is still
    // changing.
    if (!accepted || type != Type::Ended || switcher_.isSwitching()) return;
    auto* button = dynamic_cast<Button*>(sender);
    if (button == nullptr) return;
    if (button->getTag() == kHomeTag) {
        setMenu(nullptr, false, true);
        doHomeActions();
    } else {
        // The tag is the panel's index: 1 becomes Menu::Goods and panels_[1]. If no panel can be
        // made, the current menu and the selected button stay as they are.
        engine::Layer* panel = getPanel(static_cast<Menu>(button->getTag()));
        if (panel == nullptr) return;
        setMenu(panel, true, false);
    }
    selectButton(button);
    util::playMenuButtonSE();
}

// The old button is lowered by the same amount it was raised, so positions do not drift: y 40
// becomes 45 when selected and 40 again afterwards. The selected button is disabled, so it cannot
// be pressed twice in a row.
void MainUILayer::selectButton(Button* button) {
    if (button == nullptr) return;
    if (selectedButton_ != nullptr) {
        selectedButton_->setPositionY(selectedButton_->getPositionY() - kSelectedRise);
        selectedButton_->setScale(1.0f);
        selectedButton_->setEnabled(true);
    }
    button->setPositionY(button->getPositionY() + kSelectedRise);
    button->setScale(kSelectedScale);
    button->setEnabled(false);
    selectedButton_ = button;
}

void MainUILayer::onBoostButton(engine::Ref* sender, Type type) {
    if (!checker_.check(sender, type) || type != Type::Ended) return;
    // When no boost starts, the press only makes the button sound. The music does not depend on
    // rules_, which may be null.
    if (startBoost()) {
        if (rules_ != nullptr) {
            rules_->boostTimer.restart(0);
            rules_->isBoostMusicPlaying = true;
        }
        util::AudioManager::getInstance()->playBGM(kBoostMusic, false);
    }
    util::playMenuButtonSE();
}

void MainUILayer::doHomeActions() {
    // The room takes over the selected cat before the press is counted for the popup chain.
    if (room_ != nullptr) room_->showSelectedCat();
    chain_.countHomePress();
}

void MainUILayer::update(float /*dt*/) {
    if (switcher_.nextMenu()) chain_.onMenuShown();
    counter_.update();
    updateBoostOffer();
    util::setShown(catMark_, isExistNewCat());
    util::setShown(itemMark_, isExistNewGoods());
    finishMadeGoods();
    // Runs before coverRewardCloud, which asks the chain whether a popup covers home in this same
    // frame.
    chain_.update(switcher_.isHome());
    coverRewardCloud();
    checkBoostInducementEnd(false);
    checkRequestADBoostInducementForElapsedTime();
}

void MainUILayer::updateBoostOffer() {
    const int kind = getGameData().boostInducementType;
    const bool hurry = isBoostInducementHurryUp();
    const bool banner = switcher_.isBoostAllowed() && kind == 1;
    // The banner is shown or hidden by its own call because only its balloon goes through
    // updateBoostInducementNode; the other layer is passed in whole.
    updateBoostInducementNode(balloonRoot_, banner, hurry);
    util::setShown(banner_, banner);
    updateBoostInducementNode(snsLayer_, switcher_.isBoostAllowed() && kind == 2, hurry);
}

void MainUILayer::finishMadeGoods() {
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        // Comes before the finish test, so that test sees the making after it was fitted to the
        // clock.
        keepMakingWithinClock(i);
        if (!isMakeFinish(i)) continue;
        // Each finished entry levels up with its own sound. isMakeFinish has to be false
        // afterwards, or the same goods would level up again every frame.
        levelUpGoods(i);
        util::AudioManager::getInstance()->playSE(kLevelUpSound, false);
    }
}

void MainUILayer::coverRewardCloud() {
    auto* cloud = dynamic_cast<ZevCloub*>(Zevmanager::getInstance()->getCloub());
    if (cloud == nullptr) return;
    // The cloud shows only at home, with no switch running and no popup over the room. setCovered
    // is called only on a change, not every frame.
    const bool covered = !switcher_.isHome() || switcher_.isSwitching() || chain_.coversHome();
    if (cloud->isCovered() != covered) cloud->setCovered(covered);
}
