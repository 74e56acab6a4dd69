// The reward shop on the headless engine with the build's content: its items, their
// cool-downs across closing, opening and restarting, and the room items' ad counts.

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
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "reward/ZevShowLayer.h"
#include "reward/ZevUpdateNode.h"
#include "reward/Zevmanager.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace {

class ZevShowLayerTest : public ::testing::Test {
protected:
    ZevShowLayerTest() { startScene(); }

    // A scene with the update node, as the game scene has: the cool-downs run and are read
    // back from the store when it starts.
    void startScene() {
        scene = engine::Scene::create();
        world.driver().runScene(scene);
        scene->addChild(ZevUpdateNode::create());
        // The flag lives in the shared manager, not in the scene, so a new scene has to reset it.
        manager()->setShopOpen(false);
        world.driver().step();
    }
    static Zevmanager* manager() { return Zevmanager::getInstance(); }
    // Sets the open flag, adds a fresh shop to the scene and runs one frame, so its labels and
    // buttons are up to date on return. The shop member holds a reference of its own, which lets a
    // test still ask a closed shop about its parent.
    ZevShowLayer* open() {
        manager()->setShopOpen(true);
        shop.reset(ZevShowLayer::create());
        EXPECT_NE(shop, nullptr);
        scene->addChild(shop.get());
        world.driver().step();
        return shop.get();
    }
    // Tags are a base plus the item's number, so the count of item 2 has the tag kCountTagBase +
    // 2. The result is null where an item has no such label, and callers that read its text must
    // ask only for labels that exist.
    engine::Label* label(int item, int tagBase) {
        return shop->getItemNode(item)->getChildByTag<engine::Label>(tagBase + item);
    }
    std::string timer(int item) { return label(item, ZevShowLayer::kTimerTagBase)->getString(); }
    std::string button(int item) {
        return shop->getItemNode(item)->getChildByTag<engine::Sprite>(ZevShowLayer::kButtonTagBase + item)->getImageName();
    }
    // The button's position is relative to its item node, while a tap needs world coordinates.
    // Going through a real tap means that anything blocking the touch also shows up in the test.
    void tapButton(int item) {
        engine::Node* node = shop->getItemNode(item);
        const engine::Node* sprite = node->getChildByTag(ZevShowLayer::kButtonTagBase + item);
        world.driver().tap(node->convertToWorldSpace(sprite->getPosition()));
    }
    // Collects the first argument of each recorded callPublisher call, in order.
    std::vector<std::string> commands() {
        std::vector<std::string> out;
        for (const auto& call : world.host().callsOf("callPublisher")) out.push_back(call.args[0]);
        return out;
    }
    bool shopIsShown() const { return shop->getParent() != nullptr; }

    // Declared first, so it exists before the constructor builds a scene in it and is destroyed
    // only after shop has let go of its layer.
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::Scene* scene = nullptr;
    engine::RefPtr<ZevShowLayer> shop;
};

TEST_F(ZevShowLayerTest, ShowsFourItemsWithTheirTextsAndNoTimers) {
    // Set before the shop opens. Item 2 shows this counter, while item 3 has its own and stays at
    // "0/4".
    world.store().setInteger("Room0Times", 2);
    open();
    for (int i = 0; i < ZevShowLayer::kItemCount; ++i) {
        ASSERT_NE(shop->getItemNode(i), nullptr);
        // Items stand 235 points apart from the top down: 956, 721, 486 and 251.
        EXPECT_EQ(shop->getItemNode(i)->getPosition(), engine::Vec2(300, 956 - 235.0f * i)) << i;
        EXPECT_EQ(timer(i), "") << i;
        EXPECT_EQ(button(i), "Zevres/zh-Hans/ZevShowADoff.png") << i;
        EXPECT_FALSE(shop->isOnCoolDown(i));
    }
    EXPECT_EQ(label(2, ZevShowLayer::kCountTagBase)->getString(), "2/4");
    EXPECT_EQ(label(3, ZevShowLayer::kCountTagBase)->getString(), "0/4");
    EXPECT_EQ(shop->getItemNode(0)->getChildByTag(ZevShowLayer::kCountTagBase), nullptr);
    EXPECT_EQ(manager()->getDictionaryText("ShopGoodsName1").empty(), false) << "the dictionary is loaded";
}

TEST_F(ZevShowLayerTest, EachItemShowsItsNameAndWhatItGivesAndAsksFromTheDictionary) {
    open();
    struct Text {
        const char* keyPrefix;
        float size;
        engine::Color4B colour;
        engine::Vec2 firstItems;  // the position in items 0 and 1
        engine::Vec2 roomItems;   // in items 2 and 3, whose icons are smaller
    };
    // In the room items both description lines move by (-6, -3), for example from (-105, -7.5) to
    // (-111, -10.5), while the name keeps its place.
    const Text texts[] = {{"ShopGoodsName", 40, {105, 58, 6, 255}, {-243, 77.5f}, {-243, 77.5f}},
                          {"ShopGoodsDis", 28, {176, 64, 90, 255}, {-105, -7.5f}, {-111, -10.5f}},
                          {"ShopGoodsADDis", 28, {105, 58, 6, 255}, {-105, -42.5f}, {-111, -45.5f}}};
    for (int i = 0; i < ZevShowLayer::kItemCount; ++i) {
        for (const Text& t : texts) {
            SCOPED_TRACE(t.keyPrefix + std::to_string(i));
            const std::string expected = manager()->getDictionaryText(t.keyPrefix + std::to_string(i));
            // An empty text must stop the test here: the timer label of a ready item is empty too
            // and would match in the search below.
            ASSERT_FALSE(expected.empty());
            const engine::Label* found = nullptr;
            for (const engine::Node* child : shop->getItemNode(i)->getChildren()) {
                // The search goes by the text shown, because these labels are not reached through
                // a tag here. Children that are not labels give null and are passed over.
                const auto* label = dynamic_cast<const engine::Label*>(child);
                if (label != nullptr && label->getString() == expected) found = label;
            }
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->getFontSize(), t.size);
            EXPECT_EQ(found->getTextColor(), t.colour);
            EXPECT_EQ(found->getAnchorPoint(), engine::Vec2(0, 0.5f));
            EXPECT_EQ(found->getPosition(), i < 2 ? t.firstItems : t.roomItems);
        }
    }
}

TEST_F(ZevShowLayerTest, APressStartsTheCoolDownSendsTheCommandAndCloses) {
    const double now = world.clock().now();
    open();
    tapButton(1);
    // Item numbers and cool-down kinds differ by one, because kind 0 belongs to the cloud: item 1
    // sends "ShopAD1" but stores its start under "ADCD2" and runs as kind 2.
    EXPECT_EQ(commands(), std::vector<std::string>{"ShopAD1"});
    // The store keeps whole seconds, so the fraction of the clock is cut off before comparing.
    EXPECT_EQ(world.store().getInteger("ADCD2", 0), static_cast<std::int64_t>(now)) << "before any ad plays";
    EXPECT_NEAR(manager()->getCoolDown(2), 360, 0.1) << "a full cool-down, one frame run";
    EXPECT_FALSE(shopIsShown());
    EXPECT_FALSE(manager()->isShopOpen());
}

TEST_F(ZevShowLayerTest, TheCoolDownRunsWhileClosedAndShowsItsTimerOnReopening) {
    open();
    tapButton(0);
    world.driver().advance(60);  // the shop closed, the update node counting
    open();
    EXPECT_TRUE(shop->isOnCoolDown(0));
    EXPECT_EQ(button(0), "Zevres/zh-Hans/ZevShowADCD.png");
    // 60 of 360 s have passed plus the few frames run by opening, so slightly less than 300 s
    // remain. The timer drops the fraction, which gives 04:59 and not 05:00.
    EXPECT_EQ(timer(0), "04:59");
    world.driver().advance(10);
    EXPECT_EQ(timer(0), "04:49");
    tapButton(0);
    EXPECT_EQ(commands().size(), 1u) << "an item on cool-down takes no tap";
    EXPECT_TRUE(shopIsShown());
    // 60 + 10 + 290 makes the full 360 s, and the extra frames push the cool-down past its end.
    world.driver().advance(290);
    EXPECT_FALSE(shop->isOnCoolDown(0));
    EXPECT_EQ(button(0), "Zevres/zh-Hans/ZevShowADoff.png");
    EXPECT_EQ(timer(0), "");
    tapButton(0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"ShopAD0", "ShopAD0"}));
}

TEST_F(ZevShowLayerTest, TheCoolDownSurvivesARestart) {
    open();
    tapButton(3);  // a short cool-down: 180 s
    // Kept before the restart, because both the new clock time and the stored start are measured
    // from it.
    const double pressedAt = world.clock().now();
    world.restartDriver();
    // The clock has to move before startScene(), whose update node works out the rest from the
    // stored start.
    world.clock().set(pressedAt + 100);
    startScene();
    EXPECT_EQ(world.store().getInteger("ADCD4", 0), static_cast<std::int64_t>(pressedAt));
    open();
    EXPECT_TRUE(shop->isOnCoolDown(3));
    // 180 - 100 leaves 80 s, and slightly less after the frames run since, so the timer shows 79
    // whole seconds.
    EXPECT_EQ(timer(3), "01:19");
}

// No frames run while the app is away; the return to the foreground reads the clock again.
TEST_F(ZevShowLayerTest, AnHourAwayEndsTheCoolDownsOfAnOpenShopAndOfTheCloud) {
    manager()->SetCloubCD();
    open();
    tapButton(0);
    // The press has closed the shop, so it must be opened again before the next item can be
    // tapped.
    open();
    tapButton(2);  // a long cool-down and a room item's
    open();
    world.driver().advance(5);
    // Item 0 has run for 5 s and a few frames, so it is just under 355 s and shows 354 whole
    // seconds.
    EXPECT_EQ(timer(0), "05:54");
    world.driver().enterBackground();
    world.clock().advance(3600);
    world.driver().enterForeground();
    engine::Director::getInstance()->getEventDispatcher().dispatchCustomEvent(Common::getEnterForegroundEventName());
    // Checked before the next frame: the event alone has already brought the manager up to date.
    // The step that follows lets the open shop redraw its timers and buttons.
    EXPECT_FLOAT_EQ(manager()->getCoolDown(0), 0) << "the cloud is ready again";
    world.driver().step();
    for (const int item : {0, 2}) {
        EXPECT_FALSE(shop->isOnCoolDown(item)) << item;
        EXPECT_EQ(timer(item), "") << item;
        EXPECT_EQ(button(item), "Zevres/zh-Hans/ZevShowADoff.png") << item;
    }

    tapButton(1);
    open();
    world.driver().enterBackground();
    world.clock().advance(100);  // away for less than the cool-down: the rest is shown
    world.driver().enterForeground();
    engine::Director::getInstance()->getEventDispatcher().dispatchCustomEvent(Common::getEnterForegroundEventName());
    world.driver().step();
    // 360 - 100 leaves 260 s, less the frames run around it, so 259 whole seconds are shown.
    EXPECT_EQ(timer(1), "04:19");
}

TEST_F(ZevShowLayerTest, RoomItemsShowTheirCountAndRefuseTapsPastThree) {
    struct Case {
        int watched;
        const char* count;
        bool takesTaps;
    };
    // The limit falls between 3 and 4: at "3/4" a tap still counts, at "4/4" it does not. A
    // counter beyond the limit is shown as it is, "7/4", and is refused as well.
    const Case cases[] = {{0, "0/4", true}, {3, "3/4", true}, {4, "4/4", false}, {7, "7/4", false}};
    for (const Case& c : cases) {
        for (int item : {2, 3}) {
            // Forgets the commands of earlier rounds, so each round expects exactly one or none.
            world.host().clear();
            world.store().setInteger(item == 2 ? "Room0Times" : "Room1Times", c.watched);
            // A start of 0 means never started. GetAllCD() then reads it back, so that a cool-down
            // begun in an earlier round cannot be the reason a tap is refused.
            world.store().setInteger(item == 2 ? "ADCD3" : "ADCD4", 0);
            manager()->GetAllCD();
            open();
            EXPECT_EQ(label(item, ZevShowLayer::kCountTagBase)->getString(), c.count) << item;
            EXPECT_EQ(shop->isAvailable(item), c.takesTaps) << item << " at " << c.watched;
            tapButton(item);
            EXPECT_EQ(commands().size(), c.takesTaps ? 1u : 0u) << item << " at " << c.watched;
            EXPECT_EQ(shopIsShown(), !c.takesTaps);
            // A refused tap leaves the shop in the scene, so it is taken out before the next round
            // opens another.
            shop->removeFromParent();
        }
    }
}

TEST_F(ZevShowLayerTest, CloseSendsNothingAndTouchesBelowStayBlocked) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returns true to claim the touch, as a game object under the shop would.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++below, true; };
    world.driver().director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    open();
    world.driver().tap({40, 640});  // beside every item
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(shopIsShown());
    world.driver().tap({360, 20 + 1});  // the close button stands at the bottom centre
    EXPECT_FALSE(shopIsShown());
    EXPECT_FALSE(manager()->isShopOpen());
    EXPECT_TRUE(commands().empty());
}

}  // namespace
