// The game scene and the reward module: the cloud offered when the tap stock runs out, the ad
// it leads to and the unlimited tapping it grants; the back key's quit dialog and the
// publisher's quit.

#include "support/GameSceneFixture.h"

#include "app/ActivityNatives.h"
#include "engine/storage/KeyValueStore.h"
#include "model/AddOnRules.h"
#include "model/LevelData.h"
#include "reward/ZevAdLayer.h"
#include "reward/ZevCloub.h"

namespace {

using scenetest::GameSceneFixture;

// Most tests empty the tap stock with a real tap, which makes the game ask for the cloud, and then
// follow the cloud by advancing the clock. The cloud and the ad offer are direct children of the
// running scene, so the helpers find them there by type. The cool-down and the current cloud are
// held by the Zevmanager singleton, which outlives a game scene; the cloud itself belongs to one
// scene. The publisher's answers are played by calling JavaCallBack(), and the commands sent to it
// are read from the recording host. The last two tests turn to the back key and the two ways it is
// answered.
class RoomRewardTest : public GameSceneFixture {
protected:
    // Clouds under the running scene.
    std::vector<ZevCloub*> clouds() const {
        // The result is a fresh search at each call, so after a new scene is started it has to be
        // called again; pointers from the old scene are no longer in it.
        std::vector<ZevCloub*> found;
        for (engine::Node* child : driver.runningScene()->getChildren()) {
            if (auto* cloub = dynamic_cast<ZevCloub*>(child)) found.push_back(cloub);
        }
        return found;
    }
    ZevAdLayer* offer() const {
        for (engine::Node* child : driver.runningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<ZevAdLayer*>(child)) return layer;
        }
        return nullptr;
    }
    std::vector<std::string> publisherCommands() {
        std::vector<std::string> commands;
        // The first argument of a call is the command itself, and the order is that in which they
        // were sent.
        for (const auto& call : world.host().callsOf("callPublisher")) commands.push_back(call.args[0]);
        return commands;
    }
    void emptyTheStock() {
        data().rules.tapHairballStock = 1;
        driver.tap(catCentre());
        // An ASSERT in a helper leaves only the helper. The test goes on, and a stock that was not
        // emptied shows up again in its later checks.
        ASSERT_EQ(data().rules.tapHairballStock, 0);
    }
};

TEST_F(RoomRewardTest, EmptyingTheStockOffersTheCloudOnceACoolDown) {
    startGame();
    stopAutomaticHairballs();
    emptyTheStock();
    ASSERT_EQ(clouds().size(), 1u);
    ZevCloub* cloub = clouds()[0];
    EXPECT_EQ(cloub->getLocalZOrder(), 15);
    EXPECT_EQ(cloub->getState(), ZevCloub::kFlyingIn);
    // The cloud starts 140 past the right edge of a 720 wide screen, at x 860, the same place
    // where it parks after its flight.
    EXPECT_NEAR(cloub->getPositionX(), 720 + 140, 2);
    EXPECT_NEAR(cloub->getPositionY(), 330 + 640, 2);
    // The cool-down starts when the cloud is offered, not when it is tapped or has flown past.
    EXPECT_NEAR(Zevmanager::getInstance()->getCoolDown(0), 360, 0.1);

    // Flies in to the middle, waits 10 s, flies out to the left and parks off screen.
    driver.advance(8.0);
    EXPECT_EQ(cloub->getState(), ZevCloub::kWaiting);
    EXPECT_NEAR(cloub->getPositionX(), 360, 10);
    driver.advance(10.0);
    EXPECT_EQ(cloub->getState(), ZevCloub::kFlyingOut);
    driver.advance(9.0);
    EXPECT_EQ(cloub->getState(), ZevCloub::kParked);
    EXPECT_NEAR(cloub->getPositionX(), 860, 1);

    emptyTheStock();
    EXPECT_EQ(cloub->getState(), ZevCloub::kParked) << "the cool-down is running";
    // 8 + 10 + 9 = 27 s have already passed since the first offer, so this brings the total to 356
    // of the 360 s. The cloud may come back slightly before the cool-down reaches zero.
    driver.advance(356 - 27);
    emptyTheStock();
    EXPECT_EQ(cloub->getState(), ZevCloub::kFlyingIn) << "with 5 s of cool-down left it comes again";
    EXPECT_EQ(clouds().size(), 1u) << "the same cloud";
}

TEST_F(RoomRewardTest, AGameSceneBuiltAgainGetsTheCloudOverItself) {
    startGame();
    stopAutomaticHairballs();
    emptyTheStock();
    ASSERT_EQ(clouds().size(), 1u);
    driver.advance(360.0);  // the cool-down runs out
    startGame();            // as a restart through the logo does
    stopAutomaticHairballs();
    emptyTheStock();
    ASSERT_EQ(clouds().size(), 1u) << "the cloud flies over the running scene";
    EXPECT_EQ(clouds()[0]->getState(), ZevCloub::kFlyingIn);
    // The manager lives on from the first scene, so this makes sure it holds the new scene's cloud
    // and not a pointer to the old one.
    EXPECT_EQ(Zevmanager::getInstance()->getCloub(), clouds()[0]) << "and the manager keeps that one";
}

TEST_F(RoomRewardTest, TheCloudWaitsHiddenWhileAMenuOrAPopupCoversTheRoom) {
    data().tutorialStep = 5;  // no hints in the way
    startGame();
    stopAutomaticHairballs();
    emptyTheStock();
    ASSERT_EQ(clouds().size(), 1u);
    ZevCloub* cloub = clouds()[0];
    driver.advance(2.0);
    ASSERT_EQ(cloub->getState(), ZevCloub::kFlyingIn);

    ASSERT_TRUE(driver.tapNode("button_cat"));
    driver.step();
    // The position is taken one frame after the menu opened, when the cloud has stopped, so it can
    // be compared exactly after the 30 s.
    const engine::Vec2 covered = cloub->getPosition();
    driver.advance(30.0);
    EXPECT_FALSE(cloub->isVisible()) << "not over the cat menu";
    EXPECT_FALSE(driver.tapNode(ZevCloub::kNodeName)) << "nor to be tapped through it";
    EXPECT_EQ(cloub->getState(), ZevCloub::kFlyingIn) << "it waits for the room";
    EXPECT_EQ(cloub->getPosition(), covered);

    ASSERT_TRUE(driver.tapNode("button_home"));
    driver.advance(0.3);
    EXPECT_TRUE(cloub->isVisible());
    // 2 s before the menu and 7.3 s after it are more than the 8 s a flight to the middle is given
    // elsewhere. The 30 s under the menu add nothing to the flight.
    driver.advance(7.0);
    EXPECT_EQ(cloub->getState(), ZevCloub::kWaiting) << "home again, it flew on to the middle";

    // The first goods made: its popup and its story's come over the home screen.
    data().goods[0].isUnlocked = true;
    // Raising the level from 0 to 1 brings up the popups; the half second below lets the first one
    // appear.
    setGoodsLevel(0, 1);
    driver.advance(0.5);
    ASSERT_TRUE(driver.findNode("button_back"));
    EXPECT_FALSE(cloub->isVisible()) << "not over the popups";
    // 30 s are three times the cloud's waiting time, so a timer that ran on under the popups would
    // have sent it flying out.
    driver.advance(30.0);
    EXPECT_EQ(cloub->getState(), ZevCloub::kWaiting) << "its 10 s of waiting wait too";
    // The popups close one after the other, and the second can be tapped only once it has come up.
    for (int popup = 0; popup < 2; ++popup) {
        ASSERT_TRUE(driver.tapNode("button_back"));
        driver.advance(0.5);
    }
    EXPECT_TRUE(cloub->isVisible()) << "the popups gone";
    driver.advance(10.0);
    EXPECT_EQ(cloub->getState(), ZevCloub::kFlyingOut);
}

TEST_F(RoomRewardTest, TheCloudsOfferLeadsToTwentySecondsOfUnlimitedTapping) {
    startGame();
    stopAutomaticHairballs();
    emptyTheStock();
    driver.advance(8.0);
    ASSERT_TRUE(driver.tapNode(ZevCloub::kNodeName));
    ZevAdLayer* ad = offer();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(clouds()[0]->getState(), ZevCloub::kParked) << "tapped, it parks at once";
    const int before = room->getActiveHairballCount();
    // The tap falls on the cat's own area, so an offer that let touches through would throw
    // hairballs.
    driver.tap(catCentre());
    EXPECT_EQ(room->getActiveHairballCount(), before) << "the offer covers the room";

    driver.tap({400, 490});  // the offer's yes
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(publisherCommands(), std::vector<std::string>{"ADCloub"});

    Zevmanager::getInstance()->JavaCallBack(4);  // the publisher: the ad was watched
    EXPECT_TRUE(isEnableAddOnTapInfinity());
    for (int tap = 0; tap < 3; ++tap) {
        // The stock is still zero from emptyTheStock(), so all four hairballs of each tap come
        // from the granted flag.
        const int active = room->getActiveHairballCount();
        driver.tap(catCentre());
        EXPECT_EQ(room->getActiveHairballCount() - active, 4);
    }
    EXPECT_EQ(data().rules.tapHairballStock, 0) << "no stock spent";
    driver.advance(20.0);
    EXPECT_FALSE(isEnableAddOnTapInfinity()) << "20 s later the flag is off";
}

TEST_F(RoomRewardTest, TheBackKeyAsksBeforeTheGameEndsAndItsYesSaves) {
    launchGame();
    driver.pressBack();
    const auto dialogs = world.host().callsOf("showYesNoDialog");
    ASSERT_EQ(dialogs.size(), 1u);
    for (const std::string& text : dialogs[0].args) EXPECT_FALSE(text.empty()) << "from the strings file";

    // The dialog is the host's, so the player's choice arrives through this native callback by
    // name.
    app::nativeOnYesNoDialogCallback("negative");
    driver.step();
    EXPECT_FALSE(driver.director().isEnded()) << "no keeps playing";

    driver.pressBack();
    // Earlier saves may have written the key already. Removing it makes its presence after the yes
    // proof of a new save.
    world.store().remove("PASD");
    app::nativeOnYesNoDialogCallback("positive");
    EXPECT_TRUE(driver.director().isEnded());
    EXPECT_TRUE(world.store().contains("PASD")) << "saved before it ends";
    EXPECT_TRUE(world.log().contains("Application finish"));
}

TEST_F(RoomRewardTest, OnceThePublisherTakesTheQuitTheBackKeyOnlyTellsIt) {
    launchGame();
    // From this callback on, the game leaves the decision to quit to the publisher: the back key
    // sends a command and the director keeps running.
    Zevmanager::getInstance()->JavaCallBack(99);
    driver.pressBack();
    EXPECT_TRUE(world.host().callsOf("showYesNoDialog").empty());
    EXPECT_EQ(publisherCommands().back(), "Quite");
    EXPECT_FALSE(driver.director().isEnded());
}

}  // namespace
