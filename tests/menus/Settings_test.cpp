// The settings dialog and the language chooser on a bare scene, and the settings across a
// restart of the app.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/config/Common.h"
#include "engine/scene/NodeSearch.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Widget.h"
#include "menus/SettingLanguageLayer.h"
#include "menus/SettingNotifyAndSoundLayer.h"
#include "model/GameData.h"
#include "testsupport/ScreenWorld.h"

namespace {

// Compared with the end of a played effect's path, so it holds whatever folder comes before it.
const char* const kButtonSound = "sound/se/tap.wav";

// setting() hands out a reference into the world's record: a test writes a switch's state through
// it before open() and reads the dialog's changes back through it afterwards.
class SettingsTest : public testsupport::ScreenWorld {
protected:
    SettingNotifyAndSoundLayer* open() { return showOpened(SettingNotifyAndSoundLayer::create()); }
    // Which of a switch's two sides is on screen: "on", "off", or "both"/"neither" when broken.
    std::string side(const std::string& key) {
        // A side counts only when its button and its text both show. With button_bgm_on visible
        // but text_bgm_on hidden, "on" is false, and if the off side is hidden too the answer is
        // "neither", which no test accepts.
        const bool on = shows("button_" + key + "_on") && shows("text_" + key + "_on");
        const bool off = shows("button_" + key + "_off") && shows("text_" + key + "_off");
        return on && off ? "both" : on ? "on" : off ? "off" : "neither";
    }
    GameData::SettingData& setting() { return world.record().setting; }
};

// The values are mixed and written before the dialog opens, so a dialog that drew all its switches
// alike would fail on at least one of them.
TEST_F(SettingsTest, EachSwitchShowsThePresentState) {
    setting().isBGM = false;
    setting().isSE = true;
    setting().isNotification = false;
    open();
    EXPECT_EQ(side("bgm"), "off");
    EXPECT_EQ(side("se"), "on");
    EXPECT_EQ(side("notify"), "off");
    // The cat's picture follows the notification state. The off picture lies under image_ext/ and
    // the on picture under image/.
    EXPECT_EQ(picture("icon_cat"), "image_ext/ui/game_menu/notify_off.png");
}

// The rows run in order on one open dialog, each relying on the state the row before it left. A
// button carries the name of the present state, so button_bgm_on turns music off and brings up
// button_bgm_off for the next row.
TEST_F(SettingsTest, PressingASwitchChangesTheRecordTheAudioAndTheButtonAtOnce) {
    struct Case {
        const char* button;
        // A pointer to member, so that one loop can check a different bool of the record for each
        // row.
        bool GameData::SettingData::*field;
        bool after;
        const char* side;
        int sounds;  // button sounds heard
    };
    // The sound counts differ by switch: both music presses are silent, turning effects off is
    // silent while turning them on is heard once, and either notification press is heard once.
    const Case cases[] = {
        {"button_bgm_on", &GameData::SettingData::isBGM, false, "off", 0},
        {"button_bgm_off", &GameData::SettingData::isBGM, true, "on", 0},
        {"button_se_on", &GameData::SettingData::isSE, false, "off", 0},
        {"button_se_off", &GameData::SettingData::isSE, true, "on", 1},
        {"button_notify_on", &GameData::SettingData::isNotification, false, "off", 1},
        {"button_notify_off", &GameData::SettingData::isNotification, true, "on", 1},
    };
    open();
    for (const Case& c : cases) {
        // The backend's list of effects keeps growing through the loop, so each row compares the
        // difference and not the total.
        const int before = effectCount(kButtonSound);
        ASSERT_TRUE(press(c.button)) << c.button;
        EXPECT_EQ(setting().*(c.field), c.after) << c.button;
        // Cuts the switch's key out of the button's name. "button_" is 7 characters long, and in
        // "button_bgm_on" the last underscore is at 10, so 10 - 7 = 3 characters from position 7
        // give "bgm".
        const std::string key = std::string(c.button).substr(7, std::string(c.button).rfind('_') - 7);
        EXPECT_EQ(side(key), c.side) << c.button;
        EXPECT_EQ(effectCount(kButtonSound) - before, c.sounds) << c.button;
    }
}

TEST_F(SettingsTest, VolumesFollowTheSwitchesAndEffectsOnIsHeardAtTheRestoredVolume) {
    open();
    // The reference is kept across the presses, so every read below sees the volume as the latest
    // press left it.
    const auto& backend = driver.backend();
    press("button_bgm_on");
    EXPECT_FLOAT_EQ(backend.musicVolume(), 0.0f);
    press("button_bgm_off");
    EXPECT_FLOAT_EQ(backend.musicVolume(), Common::getBGMVolume());
    press("button_se_on");
    EXPECT_FLOAT_EQ(backend.effectsVolume(), 0.0f);
    press("button_se_off");
    EXPECT_FLOAT_EQ(backend.effectsVolume(), Common::getSEVolume());
    // ASSERT and not EXPECT: back() on an empty list is undefined, so the test has to stop here
    // when nothing was played.
    ASSERT_FALSE(backend.effects().empty());
    EXPECT_EQ(backend.effects().back().path.ends_with(kButtonSound), true);
    press("button_notify_on");
    EXPECT_EQ(picture("icon_cat"), "image_ext/ui/game_menu/notify_off.png");
    press("button_notify_off");
    EXPECT_EQ(picture("icon_cat"), "image/ui/game_menu/notify_on.png");
}

TEST_F(SettingsTest, OnlyOneSwitchOfTwoPressedTogetherActs) {
    open();
    auto* music = dynamic_cast<engine::ui::Widget*>(node("button_bgm_on"));
    auto* notify = dynamic_cast<engine::ui::Widget*>(node("button_notify_on"));
    // Touch 0 goes down on music first and comes up last, so the whole press of touch 1 on notify
    // falls inside it. Only the first touch may act: isBGM turns false and isNotification stays
    // true.
    driver.touchDown(engine::worldCentreOf(*music), 0);
    driver.touchDown(engine::worldCentreOf(*notify), 1);
    driver.touchUp(engine::worldCentreOf(*notify), 1);
    driver.touchUp(engine::worldCentreOf(*music), 0);
    driver.step();
    EXPECT_FALSE(setting().isBGM);
    EXPECT_TRUE(setting().isNotification) << "held back while music was held";
}

TEST_F(SettingsTest, BackClosesOnceAndTheRecordKeepsTheChoices) {
    int closed = 0;
    SettingNotifyAndSoundLayer* layer = SettingNotifyAndSoundLayer::create();
    // A counter and not a flag, so that a second call of the callback would show as 2.
    layer->setCloseCallback([&] { ++closed; });
    showOpened(layer);
    press("button_se_on");
    // Closing takes the dialog off its parent, which may drop the last other reference to it.
    // Holding one here keeps layer valid for the getParent() check below.
    engine::RefPtr<SettingNotifyAndSoundLayer> held(layer);
    ASSERT_TRUE(press("button_back"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(setting().isSE);
}

// The app around the dialog: the choices reach the store with the background save and come
// back with the next launch.
TEST(SettingsAcrossARestart, MusicOffStaysOffAndMusicOnRestoresTheVolume) {
    // One world spans both launches; its store is what carries the choices from the first app to
    // the second.
    testsupport::TestWorld world(testsupport::TestWorld::headless());
    auto makeApp = [] {
        // The app starts into an empty scene, and the test puts the dialog on it by hand.
        return app::AppDelegate(nullptr, HB_DEFAULT_DATA_DIR, [] { return engine::Scene::create(); });
    };
    auto openSettings = [&](engine::headless::Driver& driver) {
        driver.runningScene()->addChild(SettingNotifyAndSoundLayer::create());
        driver.advance(0.2);
    };
    {
        // The inner scope destroys the first app before the driver is restarted, so the two never
        // exist side by side.
        app::AppDelegate delegate = makeApp();
        ASSERT_TRUE(world.driver().launch(delegate));
        openSettings(world.driver());
        ASSERT_TRUE(world.driver().tapNode("button_bgm_on"));
        ASSERT_TRUE(world.driver().tapNode("button_notify_on"));
        world.driver().enterBackground();
    }
    // The game data is global and outlives the app object. Without this reset the checks below
    // could pass on values left in memory instead of values loaded from the store.
    getGameData() = GameData{};
    engine::headless::Driver& restarted = world.restartDriver();
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(restarted.launch(delegate));
    EXPECT_FALSE(getGameData().setting.isBGM);
    EXPECT_FALSE(getGameData().setting.isNotification);
    // Read before the dialog is opened again, so it is the launch itself that has to apply the
    // loaded switch to the audio.
    EXPECT_FLOAT_EQ(restarted.backend().musicVolume(), 0.0f);
    openSettings(restarted);
    // The tap doubles as a check that the dialog opened on its off side, since button_bgm_off must
    // be there to be tapped.
    ASSERT_TRUE(restarted.tapNode("button_bgm_off"));
    EXPECT_FLOAT_EQ(restarted.backend().musicVolume(), Common::getBGMVolume());
}

// Turns effects off, closes the dialog, then changes the language, which replaces the running
// scene. The choice made before that replacement must still be in the record when the background
// save comes.
TEST(SettingsAcrossARestart, TheLanguageRestartLosesNoChoice) {
    testsupport::TestWorld world(testsupport::TestWorld::headless());
    auto makeApp = [] {
        return app::AppDelegate(nullptr, HB_DEFAULT_DATA_DIR, [] { return engine::Scene::create(); });
    };
    {
        app::AppDelegate delegate = makeApp();
        engine::headless::Driver& driver = world.driver();
        ASSERT_TRUE(driver.launch(delegate));
        driver.runningScene()->addChild(SettingNotifyAndSoundLayer::create());
        driver.advance(0.2);
        ASSERT_TRUE(driver.tapNode("button_se_on"));
        ASSERT_TRUE(driver.tapNode("button_back"));
        driver.advance(0.2);
        driver.runningScene()->addChild(SettingLanguageLayer::create([] { return engine::Scene::create(); }));
        driver.advance(0.2);
        ASSERT_TRUE(driver.tapNode("button_en"));
        driver.advance(0.2);
        ASSERT_TRUE(driver.tapNode("button_yes"));
        driver.step();
        // The chooser was added to the old scene, while the factory makes an empty one, so a count
        // of zero tells the two apart.
        EXPECT_EQ(driver.runningScene()->getChildrenCount(), 0u) << "the restart scene runs";
        driver.enterBackground();  // the next way out saves
    }
    // Cleared for the same reason as in the test above: isSE may only come back from the store.
    getGameData() = GameData{};
    engine::headless::Driver& restarted = world.restartDriver();
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(restarted.launch(delegate));
    EXPECT_FALSE(getGameData().setting.isSE);
    // Pressing button_en stores 1. The second argument, -1, is what comes back when the key is not
    // in the store.
    EXPECT_EQ(world.store().getInteger(Common::getKeyDebugLanguageType(), -1), 1);
}

// The scene factory doubles as a probe. It counts the restarts and notes the language in force at
// the moment the new scene is made; a read after the press could not tell whether the language
// changed before or after that.
class LanguageTest : public testsupport::ScreenWorld {
protected:
    SettingLanguageLayer* openChooser() {
        return showOpened(SettingLanguageLayer::create([this] {
            ++restarts;
            languageAtRestart = Common::getLanguageStr();
            return engine::Scene::create();
        }));
    }
    int restarts = 0;
    std::string languageAtRestart;
};

// A new world runs in zh-Hans, so this button names the language already in use: the chooser
// closes with one button sound, and no scene is made.
TEST_F(LanguageTest, TheCurrentLanguageClosesTheChooser) {
    SettingLanguageLayer* chooser = openChooser();
    engine::RefPtr<SettingLanguageLayer> held(chooser);
    ASSERT_TRUE(press("button_zh_hans"));
    EXPECT_EQ(chooser->getParent(), nullptr);
    EXPECT_EQ(effectCount(kButtonSound), 1);
    EXPECT_EQ(restarts, 0);
}

TEST_F(LanguageTest, NoOnTheConfirmationKeepsEverything) {
    SettingLanguageLayer* chooser = openChooser();
    ASSERT_TRUE(press("button_en"));
    ASSERT_TRUE(shows("button_no"));
    ASSERT_TRUE(press("button_no"));
    EXPECT_FALSE(shows("button_no")) << "the confirmation went";
    EXPECT_NE(chooser->getParent(), nullptr) << "the chooser stays";
    // The fallback of -1 comes back, so the key was not written at all; a language button by
    // itself stores nothing before the confirmation.
    EXPECT_EQ(world.store().getInteger(Common::getKeyDebugLanguageType(), -1), -1);
    EXPECT_EQ(restarts, 0);
}

TEST_F(LanguageTest, YesStoresTheLanguageStoresTheSceneStateAndRestarts) {
    std::vector<std::string> heard;
    // Listens for the event that the app's move to the background uses. A language change has to
    // send it too, so that the scene can store its state before it is replaced.
    driver.director().getEventDispatcher().addCustomEventListener(
        Common::getEnterBackgroundEventName(), [&](engine::EventCustom*) { heard.push_back("background"); });
    // A large, known time, so that a suspendTime left at zero could not come within 0.5 of it.
    world.clock().set(1'700'000'123.5);
    openChooser();
    ASSERT_TRUE(press("button_ja"));
    ASSERT_TRUE(press("button_yes"));
    EXPECT_EQ(world.store().getInteger(Common::getKeyDebugLanguageType(), -1), 0);
    // Comparing the whole list also fails when the event is sent twice.
    EXPECT_EQ(heard, std::vector<std::string>{"background"});
    EXPECT_NEAR(world.record().suspendTime, world.clock().now(), 0.5);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(languageAtRestart, "ja") << "the new scene is made in the new language";
    // Only the newest event is compared, so events sent earlier in the test do not matter.
    EXPECT_EQ(world.host().events().back(), (testsupport::AnalyticsEvent{"Language", "Change", "ja", 1}));
    EXPECT_NE(driver.runningScene(), scene) << "the restart scene runs";
}

TEST_F(LanguageTest, NoSceneToRestartIntoKeepsTheLanguage) {
    // With 1 stored beforehand, ja is a real change. Since ja is stored as 0, reading 1 at the end
    // shows that the choice did not reach the store, or did not stay there.
    world.store().setInteger(Common::getKeyDebugLanguageType(), 1);
    // The cast gives the lambda the return type engine::Scene* in place of std::nullptr_t.
    showOpened(SettingLanguageLayer::create([] { return static_cast<engine::Scene*>(nullptr); }));
    ASSERT_TRUE(press("button_ja"));
    ASSERT_TRUE(press("button_yes"));
    EXPECT_EQ(world.store().getInteger(Common::getKeyDebugLanguageType(), -1), 1);
    EXPECT_TRUE(world.log().hasError("Language change: no scene to restart into; nothing changed"));
    EXPECT_EQ(driver.runningScene(), scene) << "the game goes on";
}

}  // namespace
