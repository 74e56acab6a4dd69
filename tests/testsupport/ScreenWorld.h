#pragma once
// A fixture for the game's screens on a bare scene: a test world with a headless driver over
// the built content, a folder of the test's own files searched first (to replace a table, a
// layout or the licence), a fresh player's record (cat 0 bought, nothing else) and a running,
// empty scene, with helpers to read what a screen shows and to press its buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/SaveData.h"
#include "reward/ZevAdLayer.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace testsupport {

class ScreenWorld : public ::testing::Test {
protected:
    ScreenWorld() : world(TestWorld::headless(options(overlay_))), driver(world.driver()) {
        resetGameData();
        scene = engine::Scene::create();
        driver.runScene(scene);
    }

    static engine::headless::DriverOptions options(const engine::TemporaryFolder& overlay) {
        engine::headless::DriverOptions o;
        o.searchPaths = {overlay.path().string(), HB_DEFAULT_DATA_DIR};
        return o;
    }

    // Adds a screen to the scene and runs one frame; the screen (null when it could not be made).
    template <typename Screen>
    Screen* show(Screen* screen) {
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) scene->addChild(screen);
        driver.step();
        return screen;
    }
    // Adds a screen to the scene and lets its open animation finish (0.2 s); the screen.
    template <typename Screen>
    Screen* showOpened(Screen* screen) {
        EXPECT_NE(screen, nullptr) << "the screen could not be made";
        if (screen != nullptr) scene->addChild(screen);
        driver.advance(0.2);
        return screen;
    }

    // A content file as the game would read it now.
    std::string readContent(const std::string& path) {
        return driver.director().getFileUtils().getStringFromFile(path);
    }
    // Puts a file in front of the built content.
    void writeContent(const std::string& path, const std::string& text) {
        const std::filesystem::path file = overlay_.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The node of that name below the running scene; fails the test when absent.
    engine::Node* node(const std::string& name) {
        engine::Node* found = driver.findNode(name);
        EXPECT_NE(found, nullptr) << "no node " << name;
        return found;
    }
    // The string of a text node; "<no NAME>" when there is none.
    std::string text(const std::string& name) {
        auto* found = dynamic_cast<engine::ui::Text*>(driver.findNode(name));
        return found != nullptr ? found->getString() : "<no " + name + ">";
    }
    // Whether the node exists and it and every ancestor are visible.
    bool shows(const std::string& name) {
        const engine::Node* found = driver.findNode(name);
        if (found == nullptr) return false;
        for (; found != nullptr; found = found->getParent()) {
            if (!found->isVisible()) return false;
        }
        return true;
    }
    // The image last set on a sprite; "<no NAME>" when there is none.
    std::string picture(const std::string& name) {
        auto* found = dynamic_cast<engine::Sprite*>(driver.findNode(name));
        return found != nullptr ? found->getImageName() : "<no " + name + ">";
    }
    // Taps the centre of a shown node and lets a 0.2 s animation finish; false when not shown.
    bool press(const std::string& name) {
        if (!driver.tapNode(name)) return false;
        driver.advance(0.2);
        return true;
    }

    // How often an effect whose path ends with `sound` was played.
    int effectCount(const std::string& sound) {
        int count = 0;
        for (const auto& effect : driver.backend().effects()) {
            if (effect.path.ends_with(sound)) ++count;
        }
        return count;
    }

    // The reward offers on the running scene.
    std::vector<ZevAdLayer*> bonusOffers() const {
        std::vector<ZevAdLayer*> offers;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* offer = dynamic_cast<ZevAdLayer*>(child)) offers.push_back(offer);
        }
        return offers;
    }
    // The text of the first reward offer on show.
    std::string bonusOfferText() const {
        const std::vector<ZevAdLayer*> offers = bonusOffers();
        engine::Node* text = offers.empty() ? nullptr : offers[0]->getDimmingLayer()->getChildByTag(ZevAdLayer::kTextTag);
        auto* label = dynamic_cast<engine::Label*>(text);
        return label != nullptr ? label->getString() : "<no offer text>";
    }
    // Answers the reward offer on show: yes or no.
    void answerBonusOffer(bool yes) {
        const engine::Size size = driver.director().getVisibleSize();
        driver.tap(yes ? engine::Vec2(size.width / 2 + 40, size.height / 2 - 150)
                       : engine::Vec2(size.width / 2 - 175, size.height / 2 - 150));
        driver.step();
    }
    // The commands sent to the publisher so far.
    std::vector<std::string> publisherCommands() {
        std::vector<std::string> commands;
        for (const HostCall& call : world.host().callsOf("callPublisher")) commands.push_back(call.args.at(0));
        return commands;
    }

    // Taps the centre of a node.
    void tapOn(const engine::Node& node) { driver.tap(engine::worldCentreOf(node)); }
    // Scrolls the view above `node` so its centre is in the middle of the view, then taps it.
    void tapInScrollView(engine::ui::ScrollView& view, const engine::Node& node) {
        const engine::Vec2 viewCenter = engine::worldCentreOf(view);
        const engine::Vec2 nodeCenter = engine::worldCentreOf(node);
        view.setInnerContainerPosition(view.getInnerContainerPosition() +
                                       engine::Vec2(0, viewCenter.y - nodeCenter.y));
        tapOn(node);
    }

    engine::TemporaryFolder overlay_{"hb-content"};
    TestWorld world;
    engine::headless::Driver& driver;
    engine::Scene* scene = nullptr;
};

}  // namespace testsupport
