// Switching between home and the real cat and goods panels on a bare scene, one frame at a
// time as the heads-up layer does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "menus/CatMenuLayer.h"
#include "menus/GoodsMenuLayer.h"
#include "testsupport/PanelRows.h"
#include "model/GameData.h"
#include "testsupport/ScreenWorld.h"
#include "model/LevelData.h"
#include "scene/MenuSwitcher.h"

namespace {

// A plain layer stands in for the heads-up layer and holds both panels; the switcher moves them
// and reports the board's visibility through a callback.
class MenuSwitcherTest : public testsupport::ScreenWorld {
protected:
    MenuSwitcherTest() {
        host.reset(engine::Layer::create());
        scene->addChild(host.get());
        switcher = std::make_unique<MenuSwitcher>([this](bool visible) { board.push_back(visible); });
        // Calls nextMenu once a frame, which is what drives a switch forward; setMenu alone only
        // requests it.
        host->schedule([this](float) { switcher->nextMenu(); }, 0, "menus");
        cat = CatMenuLayer::create();
        goods = GoodsMenuLayer::create();
        host->addChild(cat);
        host->addChild(goods);
        // Both panels start hidden, and show makes one visible when its turn comes.
        cat->setVisible(false);
        goods->setVisible(false);
        getGameData().hairball = BigInt(1'000'000);
    }
    // The scheduled lambda uses switcher, so it has to be off the host before that member is
    // destroyed.
    ~MenuSwitcherTest() override { host->unscheduleAllCallbacks(); }

    // Keeps the order a panel needs: visible, updating and set up before the switcher gets it.
    void show(engine::Layer* panel, bool boardVisible, bool boostAllowed) {
        panel->setVisible(true);
        panel->scheduleUpdate();
        dynamic_cast<util::mainUILayerInterface*>(panel)->setup();
        switcher->setMenu(panel, boardVisible, boostAllowed);
    }
    // Taps the point where the row's button stands at that moment, so it also works on a sliding
    // panel.
    void tapCatBuy(int i) {
        engine::Node* buy = testsupport::rowNode(cat->getBaseNode(), i, "button_buy");
        driver.tap(engine::worldCentreOf(*buy));
    }

    engine::RefPtr<engine::Layer> host;
    std::unique_ptr<MenuSwitcher> switcher;
    CatMenuLayer* cat = nullptr;
    GoodsMenuLayer* goods = nullptr;
    std::vector<bool> board;
};

TEST_F(MenuSwitcherTest, APanelComesInTransparentAndIdleAndWorksOnlyOnceInPlace) {
    show(cat, true, false);
    EXPECT_TRUE(switcher->isSwitching());
    EXPECT_FALSE(switcher->isBoostAllowed());
    EXPECT_FLOAT_EQ(cat->getPositionY(), MenuSwitcher::kHiddenOffsetY);
    EXPECT_EQ(cat->getBaseNode()->getOpacity(), 0);

    // After two frames the panel is the current one but still on its way, so the purchase has no
    // effect and the cat stays at level 1. The same tap in place raises it to 2.
    driver.step(2);
    EXPECT_EQ(switcher->getCurrent(), cat);
    EXPECT_EQ(board, std::vector<bool>{true});
    EXPECT_TRUE(switcher->isSwitching());
    tapCatBuy(0);
    EXPECT_EQ(getCatData(0).level, 1) << "buttons idle while the panel slides";

    driver.advance(0.2);
    EXPECT_FALSE(switcher->isSwitching());
    EXPECT_FLOAT_EQ(cat->getPositionY(), 0.0f);
    EXPECT_EQ(cat->getBaseNode()->getOpacity(), 255);
    tapCatBuy(0);
    EXPECT_EQ(getCatData(0).level, 2);
}

TEST_F(MenuSwitcherTest, TheLeavingPanelIsTornDownBeforeTheNextComesIn) {
    show(cat, true, false);
    driver.advance(0.3);
    // A cat that had been away is put back into the room while the panel is open.
    setCatLevel(1, 1);
    // Unlocked with a select time of 0, cat 1 is listed as leaving by setup, and tearing the panel
    // down then acts on it.
    getCatData(1).isUnlocked = true;
    getCatData(1).selectTime = 0;
    cat->setup();
    ASSERT_EQ(cat->getLeavingCats(), std::vector<int>{1});
    getGameData().currentCatIndex = 1;
    // The stock serves as a sign of the teardown: 50 while the cat panel is leaving, 150 once it
    // has been torn down.
    getGameData().rules.tapHairballStock = 50;

    show(goods, true, false);
    // One frame into the switch the old panel is still current, but its buttons are already off.
    driver.step();
    EXPECT_EQ(switcher->getCurrent(), cat) << "the goods panel waits until the cat panel is gone";
    EXPECT_EQ(getGameData().rules.tapHairballStock, 50);
    tapCatBuy(0);
    EXPECT_EQ(getCatData(0).level, 1) << "the leaving panel is switched off at once";

    driver.advance(0.15);
    EXPECT_FALSE(cat->isVisible());
    EXPECT_EQ(getGameData().rules.tapHairballStock, 150) << "torn down on leaving";
    EXPECT_EQ(switcher->getCurrent(), goods);
    driver.advance(0.2);
    EXPECT_FALSE(switcher->isSwitching());
    EXPECT_TRUE(goods->isVisible());
}

TEST_F(MenuSwitcherTest, GoingHomeHidesThePanelAndTheBoardAndEndsTheSwitch) {
    show(goods, true, false);
    driver.advance(0.3);
    // Drops the call made when the panel came in, so that what remains comes from going home.
    board.clear();
    // A null panel stands for home. The boost is allowed at once, while the panel still has to
    // slide out.
    switcher->setMenu(nullptr, false, true);
    EXPECT_TRUE(switcher->isSwitching());
    EXPECT_TRUE(switcher->isBoostAllowed());
    driver.advance(0.3);
    EXPECT_TRUE(switcher->isHome());
    EXPECT_FALSE(switcher->isSwitching());
    EXPECT_FALSE(goods->isVisible());
    EXPECT_EQ(board, std::vector<bool>{false});
    EXPECT_EQ(world.host().screens().back(), "Home");
}

TEST_F(MenuSwitcherTest, GoingHomeFromHomeLeavesNothingSwitching) {
    // No frame is run here: the switch has to count as finished as soon as setMenu returns.
    switcher->setMenu(nullptr, false, true);
    EXPECT_FALSE(switcher->isSwitching()) << "else the menu buttons would never act";
}

}  // namespace
