// The reward offer and the update node, on the headless engine with the build's content.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Common.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "reward/ZevAdLayer.h"
#include "reward/ZevCloub.h"
#include "reward/ZevUpdateNode.h"
#include "reward/Zevmanager.h"
#include "testsupport/TestWorld.h"

namespace {

constexpr engine::Vec2 kYes{400, 490};  // (W/2 + 40, H/2 - 150) of a 720 x 1280 screen
// The same height as kYes, 175 points left of the centre: 360 - 175 = 185.
constexpr engine::Vec2 kNo{185, 490};

class ZevAdLayerTest : public ::testing::Test {
protected:
    ZevAdLayerTest() {
        scene = engine::Scene::create();
        driver.runScene(scene);
        // Something below the offer that would hear a touch.
        auto* below = engine::EventListenerTouchOneByOne::create();
        // The comma counts the touch and then claims it by returning true.
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touchesBelow, true; };
        // Tied to the scene itself, so an offer added as its child stands above this listener and
        // gets the touch first.
        driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(below, scene);
        for (const char* name : {"CatShowAD", "GoodsShowAD"}) {
            // The name is captured by value because the listener runs long after the loop variable
            // is gone; it points to a literal, which stays valid.
            driver.director().getEventDispatcher().addCustomEventListener(
                name, [this, name](engine::EventCustom*) { heard.push_back(name); });
        }
    }

    // Opens an offer the way the tests need it: in the scene, with its text and both event names
    // set, and one frame run before any tap. Passing kNoCallBack for a button means it dispatches
    // nothing.
    ZevAdLayer* offer(const std::string& yes, const std::string& no) {
        ZevAdLayer* layer = ZevAdLayer::create();
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer, 15);
        layer->initLable("获取毛毛球奖金啦~（需要广告哦）");
        layer->SetCallBack(yes, no);
        driver.step();
        return layer;
    }

    // Declared before driver, which refers into it: members are initialised in this order, and the
    // constructor body already uses both.
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    engine::Scene* scene = nullptr;
    int touchesBelow = 0;
    std::vector<std::string> heard;
};

TEST_F(ZevAdLayerTest, ShowsItsTextOverADimmedScreen) {
    ZevAdLayer* layer = offer("CatShowAD", ZevAdLayer::kNoCallBack);
    engine::LayerColor* dimming = layer->getDimmingLayer();
    ASSERT_NE(dimming, nullptr);
    EXPECT_EQ(dimming->getOpacity(), 100);
    EXPECT_EQ(dimming->getContentSize().width, 720);
    // The text hangs on the dimming layer, not on the offer itself, so it is looked up there. Its
    // place is 80 points above the centre of the screen: (360, 640 + 80).
    auto* label = dimming->getChildByTag<engine::Label>(ZevAdLayer::kTextTag);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "获取毛毛球奖金啦~（需要广告哦）");
    EXPECT_EQ(label->getFontSize(), 28);
    EXPECT_EQ(label->getPosition(), engine::Vec2(360, 720));
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{129, 81, 28, 255}));
}

TEST_F(ZevAdLayerTest, YesDispatchesItsEventAndCloses) {
    offer("CatShowAD", "GoodsShowAD");
    driver.tap(kYes);
    // Comparing the whole list also proves that the other button's event was not sent.
    EXPECT_EQ(heard, std::vector<std::string>{"CatShowAD"});
    // The offer was the scene's only child, so a count of zero means it has removed itself.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(ZevAdLayerTest, NoDispatchesItsEventAndCloses) {
    offer("CatShowAD", "GoodsShowAD");
    driver.tap(kNo);
    EXPECT_EQ(heard, std::vector<std::string>{"GoodsShowAD"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ZevAdLayerTest, NoCallBackOnlyCloses) {
    // Each button gets an offer of its own, since the first tap has already closed the one before.
    for (engine::Vec2 button : {kYes, kNo}) {
        offer(ZevAdLayer::kNoCallBack, ZevAdLayer::kNoCallBack);
        driver.tap(button);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(ZevAdLayerTest, SwallowsEveryOtherTouch) {
    // This tap, without an offer, proves that the listener works. The count staying at 1 later
    // therefore means the offer held the touches back, not that nobody was listening.
    driver.tap({100, 1100});
    ASSERT_EQ(touchesBelow, 1) << "the listener below hears touches without the offer";
    ZevAdLayer* layer = offer("CatShowAD", "GoodsShowAD");
    driver.tap({100, 1100});
    // The middle of the screen, which is on neither button.
    driver.tap({360, 640});
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(layer->getParent(), scene) << "still open";
}

TEST(ZevCloub, StartAndBackPlaceItOffScreenOnTheRightAtTheHeightItHasAndItBobsOnlyUpAndDown) {
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    world.driver().runScene(engine::Scene::create());
    ZevCloub* cloub = ZevCloub::create();
    ASSERT_NE(cloub, nullptr);
    world.driver().runningScene()->addChild(cloub);

    // The starting x of 100 differs from the expected 860, so the check shows that the call sets x
    // and keeps y.
    cloub->setPosition(100, 500);
    cloub->StartCloub();
    EXPECT_EQ(cloub->getPosition(), engine::Vec2(720 + 140, 500));
    EXPECT_EQ(cloub->getState(), ZevCloub::kFlyingIn);
    cloub->setPosition(300, 700);
    cloub->BackCloub();
    EXPECT_EQ(cloub->getPosition(), engine::Vec2(720 + 140, 700));
    EXPECT_EQ(cloub->getState(), ZevCloub::kParked);

    // Parked, it bobs in place: down 40 points a second for one second, then up again.
    const float ys[] = {680, 660, 680, 700, 680};
    // Each step is half a second at 40 points a second, so 20 points: 700 falls to 680 and 660,
    // turns after one second, climbs back to 680 and 700, and turns again to 680.
    for (const float y : ys) {
        cloub->update(0.5f);
        EXPECT_FLOAT_EQ(cloub->getPositionY(), y);
        EXPECT_FLOAT_EQ(cloub->getPositionX(), 720 + 140);
    }
}

TEST(ZevUpdateNode, RecomputesCoolDownsAndRunsThemDownEveryFrame) {
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    driver.runScene(engine::Scene::create());
    // Stored before the node is added, so its first reading finds a start 100 s old: 360 - 100
    // leaves 260.
    engine::keyValueStore().setInteger("ADCD1", engine::systemSeconds() - 100);
    driver.runningScene()->addChild(ZevUpdateNode::create());
    Zevmanager* manager = Zevmanager::getInstance();
    EXPECT_NEAR(manager->getCoolDown(1), 260, 0.1);
    driver.advance(2.0);
    EXPECT_NEAR(manager->getCoolDown(1), 258, 0.1);
    // No frames run while the app is away: the return reads the stored start again.
    driver.enterBackground();
    driver.clock().advance(200);
    driver.enterForeground();
    // The test sends the foreground event itself. The start is by now 100 + 2 + 200 = 302 s old,
    // so reading it again gives 360 - 302 = 58, whereas counting frames alone would still show
    // about 258.
    engine::Director::getInstance()->getEventDispatcher().dispatchCustomEvent(Common::getEnterForegroundEventName());
    EXPECT_NEAR(manager->getCoolDown(1), 58, 0.1);
}

}  // namespace
