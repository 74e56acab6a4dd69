#pragma once
// A fixture for one screen on a bare scene: a test world with a headless driver over the built
// content, with a folder of the test's own files searched first (to replace a table, a layout
// or the licence), and helpers to read what the screen shows and to press its buttons.

#include <gtest/gtest.h>

#include <string>

#include "engine/files/TemporaryFolder.h"
#include "engine/scene/Scene.h"
#include "testsupport/TestWorld.h"

namespace engine {
class Node;
}

namespace test {

class ScreenWorld : public ::testing::Test {
protected:
    ScreenWorld();

    // Adds the screen to the scene and lets its open animation finish; the screen itself.
    template <typename Screen>
    Screen* show(Screen* screen) {
        EXPECT_NE(screen, nullptr) << "the screen could not be made";
        if (screen != nullptr) scene->addChild(screen);
        driver().advance(0.2);
        return screen;
    }

    engine::headless::Driver& driver() { return world.driver(); }
    // Puts a file in front of the built content.
    void writeContent(const std::string& path, const std::string& text);

    // The node of that name below the running scene; fails the test when absent.
    engine::Node* node(const std::string& name);
    // The string of a text node; "<no NAME>" when there is none.
    std::string text(const std::string& name);
    // Whether the node exists and it and every ancestor are visible.
    bool shows(const std::string& name);
    // The image last set on a sprite; "<no NAME>" when there is none.
    std::string picture(const std::string& name);
    // Taps the centre of a shown node and lets a 0.2 s animation finish; false when not shown.
    bool press(const std::string& name);
    // How many logged messages contain `fragment`.
    int logLines(const std::string& fragment);
    // How often an effect whose path ends with `sound` was played.
    int effectCount(const std::string& sound);

    engine::TemporaryFolder overlay{"hb-screen"};
    testsupport::TestWorld world;
    engine::Scene* scene = nullptr;
};

}  // namespace test
