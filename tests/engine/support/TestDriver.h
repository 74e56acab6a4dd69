#pragma once
// A driver whose content is this suite's test data, and small helpers shared by the tests.

#include "engine/headless/Driver.h"
#include "engine/headless/LogCapture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

inline engine::headless::DriverOptions testOptions(int width = 720, int height = 1280) {
    engine::headless::DriverOptions options;
    options.frameWidth = width;
    options.frameHeight = height;
    options.searchPaths = {HB_TEST_DATA_DIR};
    return options;
}

// A running scene holding one layer; returns the layer.
inline engine::Layer* runLayerScene(engine::headless::Driver& driver) {
    auto* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    scene->addChild(layer);
    driver.runScene(scene);
    return layer;
}

}  // namespace enginetest
