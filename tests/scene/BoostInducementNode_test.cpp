/*
 * Checks how updateBoostInducementNode turns two flags, one for showing and one for hurrying, into
 * a node's visibility and a repeating blink. The fixture puts a plain node into a running scene,
 * so stepping the driver advances its actions, and the tests then read what the node shows.
 */
#include "scene/BoostInducementNode.h"

#include <gtest/gtest.h>

#include "engine/headless/Driver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "testsupport/TestWorld.h"

namespace {

class BoostInducementNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        banner = engine::Node::create();
        scene->addChild(banner);
        driver.runScene(scene);
    }

    testsupport::TestWorld world{testsupport::TestWorld::headless()};

    engine::headless::Driver& driver = world.driver();
    engine::Node* banner = nullptr;
};

TEST_F(BoostInducementNodeTest, BlinksWhileShownAndHurrying) {
    updateBoostInducementNode(banner, true, true);
    EXPECT_TRUE(banner->isVisible());
    ASSERT_EQ(banner->getNumberOfRunningActions(), 1u);
    // The opacity is read 0.25, 0.75 and 1.125 s after the start. A low value at the last reading
    // means a second fade has begun.
    driver.stepBy(0.25);
    EXPECT_LT(banner->getOpacity(), 10) << "faded out after a quarter second";
    driver.stepBy(0.5);
    EXPECT_GT(banner->getOpacity(), 245) << "faded back in";
    driver.stepBy(0.25);
    driver.stepBy(0.125);
    EXPECT_LT(banner->getOpacity(), 160) << "the blink repeats";

    // Asking again every frame keeps the one blink running.
    updateBoostInducementNode(banner, true, true);
    EXPECT_EQ(banner->getNumberOfRunningActions(), 1u);
}

TEST_F(BoostInducementNodeTest, StoppingTheBlinkRestoresFullOpacity) {
    updateBoostInducementNode(banner, true, true);
    driver.stepBy(0.125);
    // Without a half-faded node here, the 255 expected below would prove nothing.
    ASSERT_LT(banner->getOpacity(), 255);
    updateBoostInducementNode(banner, true, false);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(banner->getOpacity(), 255);

    updateBoostInducementNode(banner, true, true);
    driver.stepBy(0.125);
    // Hurrying stays true, so hiding alone has to end the blink.
    updateBoostInducementNode(banner, false, true);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(banner->getOpacity(), 255);
}

TEST_F(BoostInducementNodeTest, HidingAQuietNodeLeavesItsOpacity) {
    // No blink runs, so the update must not force 255.
    banner->setOpacity(100);
    updateBoostInducementNode(banner, false, false);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getOpacity(), 100);
    // A null node is accepted: the test passes by returning.
    updateBoostInducementNode(nullptr, true, true);
}

}  // namespace
