// The heads-up layer's popup chain on a bare scene, run every frame as the layer runs it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/storage/KeyValueStore.h"
#include "menus/StoryUnLockLayer.h"
#include "model/GameData.h"
#include "testsupport/ScreenWorld.h"
#include "model/CatGoodsRules.h"
#include "model/LevelData.h"
#include "scene/HomePopupChain.h"
#include "scene/NewGoodsMakeFinishLayer.h"
#include "scene/SimpleTutorialLayer.h"
#include "util/ReviewDialogLayer.h"

namespace {

class HomePopupChainTest : public testsupport::ScreenWorld {
protected:
    // Builds the host, puts it in the scene, then schedules the chain on it. The interval of 0
    // runs the chain every frame, and the lambda reads atHome at each call, so a case can change
    // it midway.
    HomePopupChainTest() {
        host.reset(engine::Layer::create());
        scene->addChild(host.get());
        chain = std::make_unique<HomePopupChain>(host.get());
        host->schedule([this](float) { chain->update(atHome); }, 0, "chain");
        // With a total of 0 the chain would move a player at step 0 on to step 1, as the tutorial
        // case below shows.
        getGameData().record.tapCountTotal = BigInt(100);  // a player past the tutorial's start
    }
    // The scheduled lambda uses chain and atHome, so it is taken off the host before those members
    // are destroyed.
    ~HomePopupChainTest() override { host->unscheduleAllCallbacks(); }

    // The host's children of one kind, in order.
    template <typename T>
    std::vector<T*> shown() const {
        // Looks at direct children only; an empty result means that no popup of the kind is up.
        std::vector<T*> found;
        for (engine::Node* child : host->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }
    engine::Node* background() const { return host->getChildByName("dialog_bg_layer"); }
    // The 0.3 s cover the closing and give the chain the frames to put up what comes next.
    void closePopup() {
        ASSERT_TRUE(driver.tapNode("button_back"));
        driver.advance(0.3);
    }
    // Unlocked and at level 1: the state in which the chain announces a goods entry, provided it
    // is not marked as announced.
    void makeFirstGoods(int i) {
        getGoodsData(i).isUnlocked = true;
        setGoodsLevel(i, 1);
    }

    engine::RefPtr<engine::Layer> host;
    // Declared after host, so it is destroyed before the host reference is dropped.
    std::unique_ptr<HomePopupChain> chain;
    bool atHome = true;
};

// Follows the state through one run: 2 while the goods popup is up, 5 for the story, 0 when idle.
// The background node stays the same across the first two and goes with the last popup.
TEST_F(HomePopupChainTest, TheFirstMadeGoodsShowsItsPopupThenItsStoryOnOneBackground) {
    getGameData().tutorialStep = 5;  // done
    makeFirstGoods(0);
    driver.advance(0.3);
    ASSERT_EQ(shown<NewGoodsMakeFinishLayer>().size(), 1u);
    EXPECT_EQ(chain->getState(), 2);
    // Marked when the popup appears, not when it is closed; the story is still unopened at this
    // point.
    EXPECT_TRUE(getGoodsData(0).isAnnounced);
    engine::Node* firstBackground = background();
    ASSERT_NE(firstBackground, nullptr);
    EXPECT_EQ(firstBackground->getOpacity(), 255);
    EXPECT_FALSE(getStoryData(0).isOpened);

    closePopup();
    EXPECT_EQ(shown<NewGoodsMakeFinishLayer>().size(), 0u);
    ASSERT_EQ(shown<StoryUnLockLayer>().size(), 1u);
    EXPECT_EQ(chain->getState(), 5);
    EXPECT_EQ(background(), firstBackground) << "the same background";
    EXPECT_TRUE(getStoryData(0).isOpened);
    const testsupport::AnalyticsEvent unlock{"GameCount", "UnlockStory", "1", 1};
    EXPECT_EQ(world.host().events(), std::vector<testsupport::AnalyticsEvent>{unlock});

    closePopup();
    EXPECT_EQ(shown<StoryUnLockLayer>().size(), 0u);
    EXPECT_EQ(background(), nullptr);
    EXPECT_EQ(chain->getState(), 0);
    driver.advance(1);
    EXPECT_EQ(host->getChildrenCount(), 0u) << "nothing more to show";
}

// Being away from home delays the goods popup without losing it. Once the popups have begun,
// leaving home does not stop the story that follows.
TEST_F(HomePopupChainTest, PopupsWaitForHome) {
    getGameData().tutorialStep = 5;
    atHome = false;
    makeFirstGoods(0);
    driver.advance(1);
    EXPECT_EQ(host->getChildrenCount(), 0u);
    atHome = true;
    driver.advance(0.3);
    EXPECT_EQ(shown<NewGoodsMakeFinishLayer>().size(), 1u);
    atHome = false;  // a popup on show stays until it is closed
    closePopup();
    EXPECT_EQ(shown<StoryUnLockLayer>().size(), 1u);
}

// Walks the step counter from 0 to 5. The start at step 1 has no popup; then 15 taps, enough
// hairballs for a level, 13 taps on empty and the first goods each bring one. The step has already
// moved on while its popup is still up.
TEST_F(HomePopupChainTest, TutorialStepsComeAtTheirMomentsAndANewPlayerStartsThem) {
    GameData& data = getGameData();
    // Replaces the constructor's 100, which would keep this player at step 0.
    data.record.tapCountTotal = BigInt(0);
    driver.step();
    EXPECT_EQ(data.tutorialStep, 1) << "a player who never tapped starts the tutorial";
    driver.advance(1);
    EXPECT_EQ(shown<SimpleTutorialLayer>().size(), 0u) << "not before 15 taps";

    data.tapCount = 15;
    driver.advance(0.3);
    ASSERT_EQ(shown<SimpleTutorialLayer>().size(), 1u);
    EXPECT_EQ(data.tutorialStep, 2);
    closePopup();
    EXPECT_EQ(background(), nullptr);

    data.hairball = BigInt(1'000'000);  // enough to level cat 0
    driver.advance(0.3);
    ASSERT_EQ(shown<SimpleTutorialLayer>().size(), 1u);
    EXPECT_EQ(data.tutorialStep, 3);
    closePopup();

    data.tapHairballEmptyCount = 13;
    driver.advance(0.3);
    ASSERT_EQ(shown<SimpleTutorialLayer>().size(), 1u);
    EXPECT_EQ(data.tutorialStep, 4);
    closePopup();

    // Marks the goods popup and the story as done beforehand, so that the tutorial popup is the
    // one thing left to show.
    data.goods[0].isAnnounced = true;
    data.stories[0].isOpened = true;
    makeFirstGoods(0);
    driver.advance(0.3);
    ASSERT_EQ(shown<SimpleTutorialLayer>().size(), 1u);
    EXPECT_EQ(data.tutorialStep, 5);
    closePopup();
    driver.advance(1);
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(HomePopupChainTest, APlayerWithTapsAtStepZeroAndUnlimitedTappingSkipTutorialSteps) {
    GameData& data = getGameData();
    // Well over the 15 taps that bring the popup at step 1, but at step 0 with earlier taps on
    // record nothing happens.
    data.tapCount = 100;
    driver.advance(1);
    EXPECT_EQ(data.tutorialStep, 0);
    EXPECT_EQ(host->getChildrenCount(), 0u);

    // The same 13 empty taps that brought a popup above now just move the step from 3 to 4.
    data.tutorialStep = 3;
    data.tapHairballEmptyCount = 13;
    data.setAddOn(GameData::AddOn::TapInfinity, true);
    driver.advance(1);
    EXPECT_EQ(data.tutorialStep, 4) << "taps never run out: nothing to explain";
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

// Presses 1, 6 and 11 make an interstitial pending. During the offer press 16 would be due but is
// held back, and the count does not start over, so the first press after the offer, number 18, is
// pending at once.
TEST_F(HomePopupChainTest, TheInterstitialComesEveryFifthHomePressNeverDuringABoostOffer) {
    std::string pattern;
    for (int press = 0; press < 11; ++press) {
        chain->countHomePress();
        pattern += chain->isInterstitialPending() ? 'I' : '.';
        driver.advance(1);  // the chain takes the pending interstitial
    }
    EXPECT_EQ(pattern, "I....I....I");

    getGameData().boostInducementType = 1;
    // Far in the future, so that the offer cannot run out during the presses below.
    getGameData().boostInducementStartTime = driver.clock().now() + 1e6;  // stays on show
    pattern.clear();
    for (int press = 0; press < 6; ++press) {
        chain->countHomePress();
        pattern += chain->isInterstitialPending() ? 'I' : '.';
    }
    EXPECT_EQ(pattern, "......");
    getGameData().boostInducementType = 0;
    chain->countHomePress();
    EXPECT_TRUE(chain->isInterstitialPending()) << "the count ran out meanwhile";
}

TEST_F(HomePopupChainTest, TheChainNeverWaitsForAnInterstitialThatCannotCome) {
    getGameData().tutorialStep = 5;
    // Set before the press; the next step then takes the chain to state 13, where it waits for the
    // interstitial to be over.
    world.store().setInteger("interstitialLoadCount", 1);
    chain->countHomePress();
    driver.step();
    EXPECT_EQ(chain->getState(), 13);
    makeFirstGoods(0);
    // One frame short of the wait: the state is still 13, and the following step brings it to 0.
    // The goods made meanwhile have to wait for that.
    driver.step(HomePopupChain::kInterstitialClosedFrames - 1);
    EXPECT_EQ(chain->getState(), 13) << "the ad counts as closed; the chain waits its 30 frames";
    driver.step();
    EXPECT_EQ(chain->getState(), 0);
    driver.advance(0.3);
    EXPECT_EQ(shown<NewGoodsMakeFinishLayer>().size(), 1u) << "the popups go on";
}

TEST_F(HomePopupChainTest, AMenuComingInEndsTheInterstitial) {
    getGameData().tutorialStep = 5;
    world.store().setInteger("interstitialLoadCount", 1);
    chain->countHomePress();
    driver.step();
    ASSERT_EQ(chain->getState(), 13);
    // Matches what a menu on show means for the chain. The call below then resets the state at
    // once, without the 30 frames of the case above.
    atHome = false;
    chain->onMenuShown();
    EXPECT_EQ(chain->getState(), 0);
}

// The request alone is not enough: away from home it stays open, and the first frame at home turns
// it into an offer.
TEST_F(HomePopupChainTest, WithNothingPendingTheBoostOfferMayStart) {
    getGameData().tutorialStep = 5;
    getGameData().boostInducementRequest = 1;
    atHome = false;
    driver.step();
    EXPECT_EQ(getGameData().boostInducementType, 0);
    atHome = true;
    driver.step();
    EXPECT_EQ(getGameData().boostInducementType, 1);
}

TEST_F(HomePopupChainTest, TheReviewDialogAnswersCloseItAndYesOrNoAreForGood) {
    getGameData().tutorialStep = 5;
    struct Case {
        const char* button;
        bool forGood;
        std::size_t storePagesOpened;
    };
    // The order counts: opened pages add up over the loop, so the one answer that opens a page
    // comes last and the expected totals are 0, 0 and 1.
    for (const Case c : {Case{"button_again", false, 0}, Case{"button_no", true, 0}, Case{"button_yes", true, 1}}) {
        SCOPED_TRACE(c.button);
        // The two final answers set this flag, so it is cleared before each round to start alike.
        world.store().setBool("isDisableReviewDialog", false);
        chain->requestReview();
        driver.advance(0.3);
        ASSERT_EQ(shown<util::ReviewDialogLayer>().size(), 1u);
        ASSERT_TRUE(driver.tapNode(c.button));
        driver.advance(0.5);
        EXPECT_EQ(shown<util::ReviewDialogLayer>().size(), 0u);
        EXPECT_EQ(background(), nullptr);
        EXPECT_EQ(chain->getState(), 0);
        EXPECT_EQ(world.store().getBool("isDisableReviewDialog", false), c.forGood);
        EXPECT_EQ(driver.backend().openedURLs().size(), c.storePagesOpened);
    }
}

// The goods are marked as announced although their popup failed, and the chain moves on to the
// story instead of trying the same popup again.
TEST_F(HomePopupChainTest, APopupThatCannotBeShownIsLoggedAndTheChainGoesOn) {
    getGameData().tutorialStep = 5;
    writeContent("cs/zh-Hans/new_goods_make_finish_layer.csb", "not a layout");
    auto& log = world.log();
    // Empties the log first, so that the error found below was written during this case.
    log.clear();
    makeFirstGoods(0);
    driver.advance(0.3);
    EXPECT_TRUE(log.hasError("new goods popup cannot be shown")) << log.all();
    EXPECT_EQ(shown<StoryUnLockLayer>().size(), 1u);
    EXPECT_TRUE(getGoodsData(0).isAnnounced);
}

}  // namespace
