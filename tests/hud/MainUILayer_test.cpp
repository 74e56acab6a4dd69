// The heads-up layer on a bare scene (with its own rules and no room), driven by taps.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "menus/CatMenuLayer.h"
#include "menus/GoodsMenuLayer.h"
#include "model/GameData.h"
#include "scene/GameRules.h"
#include "scene/MainUILayer.h"
#include "engine/scene/NodeSearch.h"
#include "testsupport/ScreenWorld.h"

namespace {

class MainUILayerTest : public testsupport::ScreenWorld {
protected:
    MainUILayerTest() {
        // Set before the layer is created, so that its chain sees a finished tutorial from the
        // first frame.
        getGameData().tutorialStep = 5;  // past the tutorial: no popups in the way
        hud = show(MainUILayer::create(&rules));
    }
    // Null when the name is unknown or the node is no button, so a case should check it before
    // use.
    engine::ui::Button* button(const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(driver.findNode(name));
    }

    GameRules rules;
    MainUILayer* hud = nullptr;
};

TEST_F(MainUILayerTest, MenuButtonsIdleWhileAMenuSlidesAndTheSelectedOneRises) {
    engine::ui::Button* home = button("button_home");
    engine::ui::Button* cat = button("button_cat");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(cat, nullptr);
    EXPECT_FALSE(home->isEnabled()) << "home is selected at first";
    // Read while the button is unselected; the selected one stands 5 higher and is scaled to 1.1.
    const float catY = cat->getPositionY();

    ASSERT_TRUE(driver.tapNode("button_cat"));
    EXPECT_TRUE(hud->getMenuSwitcher().isSwitching());
    // The tap finds the button but has no effect, because the cat menu is still sliding in. The
    // missing goods panel below proves it.
    ASSERT_TRUE(driver.tapNode("button_item"));
    driver.advance(0.3);
    EXPECT_EQ(hud->getMenuSwitcher().getCurrent(), hud->getMadePanel(MainUILayer::Menu::Cat));
    EXPECT_EQ(hud->getMadePanel(MainUILayer::Menu::Goods), nullptr) << "pressed while the cat menu slid in";
    EXPECT_FLOAT_EQ(cat->getPositionY(), catY + 5);
    EXPECT_FLOAT_EQ(cat->getScale(), 1.1f);
    EXPECT_FALSE(cat->isEnabled());
    EXPECT_TRUE(home->isEnabled());
    EXPECT_FLOAT_EQ(home->getScale(), 1.0f);
    EXPECT_TRUE(driver.findNode("text_count_num")->isVisible()) << "the board shows over the menus";

    // The same press as before, now with the slide over. The 0.4 s cover the cat panel leaving and
    // the goods panel coming in.
    ASSERT_TRUE(driver.tapNode("button_item"));
    driver.advance(0.4);
    EXPECT_EQ(hud->getMenuSwitcher().getCurrent(), hud->getMadePanel(MainUILayer::Menu::Goods));
    ASSERT_TRUE(driver.tapNode("button_home"));
    driver.advance(0.4);
    EXPECT_TRUE(hud->getMenuSwitcher().isHome());
    EXPECT_EQ(world.host().screens().back(), "Home");
}

TEST_F(MainUILayerTest, AFinishedMakingLevelsTheGoodsUpWithTheLevelUpSound) {
    // Started 31 s ago with 30 s to run, so the making ended a second ago and a single step has to
    // notice it.
    getGoodsData(0).makeStartTime = driver.clock().now() - 31;
    getGoodsData(0).makeTime = 30;
    driver.step();
    EXPECT_EQ(getGoodsData(0).level, 1);
    // Back to 0, so the finished making is not counted again.
    EXPECT_EQ(getGoodsData(0).makeTime, 0.0);
    EXPECT_EQ(effectCount("sound/se/levelup.wav"), 1);
}

TEST_F(MainUILayerTest, TheBoostButtonStartsABoostOnceOffered) {
    getGameData().boostInducementRequest = 1;
    // The request turns into an offer within these two frames; the button is pressed only after
    // that.
    driver.step(2);
    ASSERT_EQ(getGameData().boostInducementType, 1);
    ASSERT_TRUE(driver.tapNode("button_boost"));
    EXPECT_TRUE(getGameData().rules.isBoost);
    EXPECT_TRUE(rules.isBoostMusicPlaying);
    EXPECT_EQ(getGameData().boostInducementType, 0) << "the offer ends with the boost";
    EXPECT_TRUE(driver.backend().musicPath().ends_with("sound/bgm/boost.wav"));
    // The offer is over at once, but the banner is checked one frame later.
    driver.step();
    EXPECT_EQ(engine::findTopShownNode(scene, "button_boost"), nullptr) << "the banner goes";
}

}  // namespace
