// The logo scene: the title for one second (or until a touch), then exactly one hand-over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"
#include "util/LogoLayer.h"

namespace {

// The driver is a reference into the world, so the world must be declared first. Tests call
// runLogo() before they use `logo`, then step frames and watch handOvers and the running scene.
class LogoLayerTest : public ::testing::Test {
protected:
    // The logo, handing over to a plain scene counted on creation.
    void runLogo() {
        driver.runScene(LogoLayer::createScene([this] {
            // Counts how often the logo asks for its successor. Creating the next scene and
            // showing it are separate, so the tests check both.
            ++handOvers;
            next = engine::Scene::create();
            return next;
        }));
        logo = driver.runningScene();
    }
    // Without the null check, a test asking before the hand-over would compare against no scene at
    // all.
    bool showsNext() const { return next && driver.runningScene() == next; }

    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    engine::Scene* logo = nullptr;
    engine::Scene* next = nullptr;
    int handOvers = 0;
};

TEST_F(LogoLayerTest, ShowsTheTitleOfTheLanguageInForceForOneSecond) {
    runLogo();
    auto* title = dynamic_cast<engine::Sprite*>(logo->getChildren().front()->getChildren().front());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getImageName(), "image_ext/ui/logo/zh-Hans/title.png");
    EXPECT_EQ(title->getPosition(), engine::Vec2(360, 640));
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Logo"});
    driver.advance(0.95);
    EXPECT_EQ(handOvers, 0);
    driver.advance(0.1);
    // One more frame for the new scene to be the running one before showsNext() is asked.
    driver.step();
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(showsNext());
}

TEST_F(LogoLayerTest, HandsOverOnTheFrameThatCompletesTheSecond) {
    for (const int rate : {60, 30, 120, 144}) {
        driver.director().setAnimationInterval(1.0 / rate);
        handOvers = 0;
        runLogo();  // its first frame
        // runLogo() already ran one frame, so rate - 2 more make rate - 1. At 60 that is 59 frames
        // with no hand-over; the next step is the 60th.
        driver.step(rate - 2);
        EXPECT_EQ(handOvers, 0) << rate << " frames a second";
        driver.step();
        EXPECT_EQ(handOvers, 1) << rate << " frames a second: frame " << rate << " ends the second";
    }
}

TEST_F(LogoLayerTest, ALongFrameHandsOverAtOnceAndOnlyOnce) {
    runLogo();
    driver.stepBy(2.0);
    EXPECT_EQ(handOvers, 1);
    // The logo's second is long over, so a further long frame would expose a repeated request.
    driver.stepBy(2.0);
    driver.step(5);
    EXPECT_EQ(handOvers, 1) << "frames after the request make no second scene";
    EXPECT_TRUE(showsNext());
}

TEST_F(LogoLayerTest, ATouchSkipsTheRestOfTheSecond) {
    runLogo();
    driver.touchDown({100, 100});
    // The touch by itself only marks the wait as over; the hand-over happens in the next frame's
    // update.
    EXPECT_EQ(handOvers, 0);
    driver.step();
    EXPECT_EQ(handOvers, 1) << "handed over at the next frame";
    driver.touchUp({100, 100});
    driver.step();
    EXPECT_TRUE(showsNext());
}

}  // namespace
