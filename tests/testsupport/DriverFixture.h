#pragma once
// A test world with a driver over the including suite's data folder (HB_TEST_DATA_DIR) and a
// running, empty scene.

#include <gtest/gtest.h>

#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "testsupport/TestWorld.h"

namespace testsupport {

class DriverFixture : public ::testing::Test {
public:
    static engine::headless::DriverOptions options() {
        engine::headless::DriverOptions o;
        o.searchPaths = {HB_TEST_DATA_DIR};
        return o;
    }

protected:
    DriverFixture() {
        scene = engine::Scene::create();
        driver.runScene(scene);
    }

    TestWorld world{TestWorld::headless(options())};
    engine::headless::Driver& driver = world.driver();
    engine::Scene* scene = nullptr;
};

}  // namespace testsupport
