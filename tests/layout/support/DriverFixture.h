#pragma once
// A headless driver over the test suite's data folder with a running, empty scene.

#include <gtest/gtest.h>

#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"

namespace test {

class DriverFixture : public ::testing::Test {
public:
    static engine::headless::DriverOptions options() {
        engine::headless::DriverOptions o;
        o.searchPaths = {HB_TEST_DATA_DIR};
        return o;
    }

protected:
    DriverFixture() : driver(options()) {
        scene = engine::Scene::create();
        driver.runScene(scene);
    }

    engine::headless::Driver driver;
    engine::Scene* scene = nullptr;
};

}  // namespace test
