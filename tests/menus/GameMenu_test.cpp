// The game menu panel on a bare scene, placed as the heads-up layer places it: the panel in a
// holder, the holder in the node that receives the screens it opens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NodeSearch.h"
#include "engine/ui/Widget.h"
#include "menus/CreditLayer.h"
#include "menus/GameMenuLayer.h"
#include "menus/HowtoLayer.h"
#include "menus/RearrangingLayer.h"
#include "menus/RecordLayer.h"
#include "menus/SettingLanguageLayer.h"
#include "menus/SettingNotifyAndSoundLayer.h"
#include "menus/StoryLayer.h"
#include "model/GameData.h"
#include "reward/ZevShowLayer.h"
#include "reward/Zevmanager.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/ScreenWorld.h"

namespace {

// open() builds the nest of screens, holder and panel. The panel opens its screens on its
// grandparent, so the counts look at the children of screens, where the holder comes first. Each
// call replaces screens and menu; a test that opens twice first removes the old tree.
class GameMenuTest : public testsupport::ScreenWorld {
protected:
    GameMenuLayer* open(bool enabled = true) {
        screens = engine::Layer::create();
        scene->addChild(screens);
        auto* holder = engine::Layer::create();
        screens->addChild(holder);
        menu = GameMenuLayer::create([this] {
            ++restarts;
            return engine::Scene::create();
        });
        // An ASSERT cannot stand here, as it returns without a value and this function returns the
        // panel.
        EXPECT_NE(menu, nullptr);
        holder->addChild(menu);
        // Comes after creation because set-up leaves the buttons off.
        menu->setEnableButton(enabled);
        driver.step();
        return menu;
    }
    // The screens opened on the grandparent, by kind, oldest first.
    template <typename Screen>
    int opened() {
        int n = 0;
        // The cast is null for a child of another kind, so the plain holder layer is not counted.
        for (engine::Node* child : screens->getChildren()) n += dynamic_cast<Screen*>(child) != nullptr ? 1 : 0;
        return n;
    }
    int screenCount() { return static_cast<int>(screens->getChildrenCount()) - 1; }  // less the holder
    engine::ui::Widget* widget(const std::string& name) { return dynamic_cast<engine::ui::Widget*>(node(name)); }

    engine::Layer* screens = nullptr;
    GameMenuLayer* menu = nullptr;
    int restarts = 0;
};

TEST_F(GameMenuTest, EachButtonOpensItsScreenAboveThePanelWithTheButtonSound) {
    struct Case {
        const char* button;
        std::function<int()> count;
    };
    // opened() takes the screen as a template argument, so each row wraps its own call. The
    // lambdas read screens when called and so follow the tree of the latest open().
    const Case cases[] = {
        {"button_record", [this] { return opened<RecordLayer>(); }},
        {"button_howto", [this] { return opened<HowtoLayer>(); }},
        {"button_rearrange", [this] { return opened<RearrangingLayer>(); }},
        {"button_license", [this] { return opened<CreditLayer>(); }},
        {"button_notify_sound", [this] { return opened<SettingNotifyAndSoundLayer>(); }},
        {"button_iap", [this] { return opened<ZevShowLayer>(); }},
        {"button_diary", [this] { return opened<StoryLayer>(); }},
    };
    // Without an opened story the diary button is disabled and its row would fail.
    getStoryData(0).isOpened = true;
    for (const Case& c : cases) {
        // Cleared in each round, so an error is charged to the button that caused it.
        world.log().clear();
        open();
        const int sounds = effectCount("sound/se/tap.wav");
        ASSERT_TRUE(press(c.button)) << c.button;
        EXPECT_EQ(c.count(), 1) << c.button;
        EXPECT_EQ(effectCount("sound/se/tap.wav") - sounds, 1) << c.button;
        EXPECT_FALSE(world.log().hasError()) << c.button << "\n" << world.log().all();
        // Takes the panel and the opened screen away together, so the next lookup by name finds
        // the new panel's button.
        screens->removeFromParent();
    }
}

TEST_F(GameMenuTest, NoButtonActsUntilTheHeadsUpLayerEnablesThem) {
    open(false);
    EXPECT_FALSE(menu->isButtonsEnabled());
    for (const char* button : {"button_record", "button_howto", "button_license", "button_notify_sound"}) {
        // True tells only that the press was delivered; whether the button acted is seen from the
        // screens and sounds below.
        ASSERT_TRUE(press(button)) << button;
    }
    EXPECT_EQ(screenCount(), 0);
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 0);
    menu->setEnableButton(true);
    ASSERT_TRUE(press("button_record"));
    EXPECT_EQ(opened<RecordLayer>(), 1);
    menu->setup();
    EXPECT_FALSE(menu->isButtonsEnabled()) << "set-up switches them off again";
}

TEST_F(GameMenuTest, TheDiaryButtonIsDimmedUntilTheFirstStoryOpens) {
    open();
    EXPECT_FALSE(widget("button_diary")->isEnabled());
    EXPECT_FALSE(widget("button_diary")->isBright());
    getStoryData(0).isOpened = true;
    // The panel takes up the story's state at set-up. The same call switches the buttons off as a
    // group, but the diary widget's own enabled flag is separate from that and goes on.
    menu->setup();
    EXPECT_TRUE(widget("button_diary")->isEnabled());
    EXPECT_TRUE(widget("button_diary")->isBright());
}

TEST_F(GameMenuTest, TheLanguageAndRearrangingButtonsStandOnThePanel) {
    open();
    for (const char* name : {"button_language", "button_rearrange"}) {
        const engine::Vec2 centre = engine::worldCentreOf(*widget(name));
        // The y axis points up: the free area lies between the menu bar's 160 and the counter's
        // 1120, on a screen 720 wide.
        EXPECT_GT(centre.y, 160) << name << " above the menu bar";
        EXPECT_LT(centre.y, 1120) << name << " below the counter";
        EXPECT_GT(centre.x, 0) << name;
        EXPECT_LT(centre.x, 720) << name;
    }
    EXPECT_FLOAT_EQ(engine::worldCentreOf(*widget("button_rearrange")).y, 830);
    EXPECT_FALSE(shows("banner_frame"));
    EXPECT_FALSE(shows("button_banner"));
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Memo"});
}

TEST_F(GameMenuTest, TheVersionComesFromTheHost) {
    world.host().versionName = "2.4.1";
    open();
    EXPECT_EQ(text("text_version"), "Ver. 2.4.1");
}

TEST_F(GameMenuTest, TheShopOpensWithTheManagersFlagSetAndClearsItWhenClosed) {
    open();
    ASSERT_TRUE(press("button_iap"));
    ASSERT_EQ(opened<ZevShowLayer>(), 1);
    EXPECT_TRUE(Zevmanager::getInstance()->isShopOpen());
    driver.tap({360, 21});  // its close button
    EXPECT_EQ(opened<ZevShowLayer>(), 0);
    EXPECT_FALSE(Zevmanager::getInstance()->isShopOpen());
}

TEST_F(GameMenuTest, TheMoreGamesItemsComeWithTheFlagAndWorkWhileTheButtonsAreOff) {
    const auto moreGames = [this]() -> engine::Menu* {
        // The menu is looked up by its type, among the nodes beside a button that is known to be
        // on the panel.
        engine::Node* parent = node("button_rearrange")->getParent();
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<engine::Menu*>(child)) return found;
        }
        return nullptr;
    };
    ASSERT_FALSE(Zevmanager::getInstance()->isShowMoreGames()) << "each test world starts with a fresh manager";
    open();
    EXPECT_EQ(moreGames(), nullptr) << "none without the flag";
    screens->removeFromParent();
    // This call sets the flag. A new panel is opened after it, so the flag is already there when
    // the items are made.
    Zevmanager::getInstance()->JavaCallBack(98);
    open(false);
    engine::Menu* items = moreGames();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->getChildrenCount(), 2u);
    EXPECT_EQ(items->getPosition(), engine::Vec2(0, -450));
    EXPECT_FLOAT_EQ(items->getChildren()[1]->getPositionX() - items->getChildren()[0]->getPositionX(), 220);
    auto* label = items->getChildren()[0]->getChildByTag<engine::Label>(99);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "更多游戏");
    // The panel was opened with its buttons off, yet both taps reach the publisher: the items
    // belong to an engine menu that the panel's switch does not cover.
    for (engine::Node* item : items->getChildren()) driver.tap(engine::worldCentreOf(*item));
    std::vector<std::string> commands;
    for (const auto& call : world.host().callsOf("callPublisher")) commands.push_back(call.args[0]);
    EXPECT_EQ(commands, (std::vector<std::string>{"Tap1", "Tap2"})) << "the panel's buttons are off";
}

TEST_F(GameMenuTest, TwoButtonsPressedTogetherOpenOnlyTheFirst) {
    open();
    const engine::Vec2 record = engine::worldCentreOf(*widget("button_record"));
    const engine::Vec2 howto = engine::worldCentreOf(*widget("button_howto"));
    // The second finger goes down later but is lifted first, so the outcome shows that the first
    // press decides, not the first release.
    driver.touchDown(record, 0);
    driver.touchDown(howto, 1);
    driver.touchUp(howto, 1);
    driver.touchUp(record, 0);
    driver.step();
    EXPECT_EQ(opened<RecordLayer>(), 1);
    EXPECT_EQ(opened<HowtoLayer>(), 0);
}

TEST_F(GameMenuTest, TheSettingsDialogComesOverABackgroundThatGoesWithIt) {
    open();
    ASSERT_TRUE(press("button_notify_sound"));
    // Child 0 is the holder, then come the background and the dialog. The order matters, as later
    // children are drawn over earlier ones.
    ASSERT_EQ(screenCount(), 2) << "background and dialog";
    engine::Node* background = screens->getChildren()[1];
    EXPECT_EQ(background->getDisplayedOpacity(), 255) << "faded in";
    EXPECT_NE(dynamic_cast<SettingNotifyAndSoundLayer*>(screens->getChildren()[2]), nullptr) << "above it";
    ASSERT_TRUE(press("button_back"));
    EXPECT_EQ(screenCount(), 0) << "both gone";
}

TEST_F(GameMenuTest, OpenedScreensCloseAndLeaveThePanelUsable) {
    open();
    ASSERT_TRUE(press("button_howto"));
    ASSERT_TRUE(press("button_back"));
    EXPECT_EQ(screenCount(), 0);
    // Opening another screen proves that the first one gave the buttons back when it closed.
    ASSERT_TRUE(press("button_license"));
    EXPECT_EQ(opened<CreditLayer>(), 1);
}

}  // namespace
