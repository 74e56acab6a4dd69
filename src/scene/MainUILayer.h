#pragma once
// MainUILayer: the heads-up layer over the room. The counter board (over the menus), the four
// menu buttons (home, cat, item, memo) with the new marks of the cat and item menus, the boost
// offer's banner and button, and the menu panels it switches between (MenuSwitcher). While the
// home screen shows it runs the popup chain (HomePopupChain); every frame it finishes the
// goods makings that are done. While a menu or a popup covers the room, the reward cloud that
// flies over the room waits hidden (ZevCloub::setCovered).
//
// The panels are made on first use and kept as children (0 cat, 1 goods, 2 game menu). The
// GameRules and the room belong to the scene root, which outlives this layer.

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "menus/SettingLanguageLayer.h"
#include "scene/BalanceCounter.h"
#include "scene/HomePopupChain.h"
#include "scene/MenuSwitcher.h"
#include "util/MultipleButtonsChecker.h"

struct GameRules;
class MainRoomLayer;

namespace engine::ui {
class Button;
}  // namespace engine::ui

class MainUILayer : public engine::Layer {
public:
    enum class Menu { Cat = 0, Goods = 1, Game = 2 };

    // Null (logged) when a layout of the layer cannot be loaded. `restartScene` goes to the game
    // menu (without one, a language change is refused).
    static MainUILayer* create(GameRules* rules, RestartSceneFactory restartScene = {});

    void setRoomLayer(MainRoomLayer* room) { room_ = room; }
    // Null menu: home. See MenuSwitcher.
    void setMenu(engine::Layer* menu, bool boardVisible, bool boostAllowed);

    void update(float dt) override;

    const HomePopupChain& getPopupChain() const { return chain_; }
    const MenuSwitcher& getMenuSwitcher() const { return switcher_; }
    // The panel made for a menu so far; null before its first opening.
    engine::Layer* getMadePanel(Menu menu) const { return panels_[static_cast<std::size_t>(menu)]; }

protected:
    MainUILayer();
    using engine::Layer::init;
    bool init(GameRules* rules, RestartSceneFactory restartScene);

private:
    // The kept panel, set up again and shown; made and added the first time. Null (logged)
    // when it cannot be made.
    engine::Layer* getPanel(Menu menu);
    void onMenuButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void selectButton(engine::ui::Button* button);
    void onBoostButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void doHomeActions();
    void updateBoostOffer();
    void finishMadeGoods();
    void coverRewardCloud();

    GameRules* rules_ = nullptr;
    RestartSceneFactory restartScene_;
    MainRoomLayer* room_ = nullptr;
    BalanceCounter counter_;
    util::MultipleButtonsChecker checker_;
    std::array<engine::Layer*, 3> panels_{};
    MenuSwitcher switcher_;
    HomePopupChain chain_;
    engine::ui::Button* selectedButton_ = nullptr;
    engine::ui::Button* homeButton_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::Node* balloonRoot_ = nullptr;
    engine::Node* snsLayer_ = nullptr;
    engine::Node* catMark_ = nullptr;
    engine::Node* itemMark_ = nullptr;
};
