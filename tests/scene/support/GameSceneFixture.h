#pragma once
// A headless game: the build's content, a test world (fresh store, recording host, manual clock,
// fixed seed) and a new player's record (cat 0 bought). Tests build the game scene with
// startGame() or launch the app with launchGame(), and play it the way a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "model/support/BigIntPrint.h"
#include "reward/Zevmanager.h"
#include "scene/GameImplLayer.h"
#include "scene/GameLayer.h"
#include "scene/MainRoomLayer.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace scenetest {

class GameSceneFixture : public ::testing::Test {
protected:
    // Content folders searched before the build's content.
    static testsupport::TestWorldOptions options(std::vector<std::string> firstSearchPaths) {
        engine::headless::DriverOptions o;
        o.searchPaths = std::move(firstSearchPaths);
        o.searchPaths.push_back(HB_DEFAULT_DATA_DIR);
        return testsupport::TestWorld::headless(o);
    }

    explicit GameSceneFixture(std::vector<std::string> firstSearchPaths = {})
        : world(options(std::move(firstSearchPaths))), driver(world.driver()) {
        initGameData();
    }

    // A new player again, before the next startGame().
    void newPlayer() {
        getGameData() = GameData{};
        initGameData();
    }

    // Builds and runs the game scene; the root and the room stay valid while it runs.
    void startGame() {
        engine::Scene* scene = GameLayer::createScene();
        driver.runScene(scene);
        takeScene(scene);
    }
    // Launches the app the way a backend does, with the game scene first, so the lifecycle
    // sequences (save, suspend time, custom events) run as in the program.
    void launchGame() {
        app_ = std::make_unique<app::AppDelegate>(nullptr, HB_DEFAULT_DATA_DIR, [] { return GameLayer::createScene(); });
        ASSERT_TRUE(driver.launch(*app_));
        takeScene(driver.runningScene());
    }
    // The app goes to the background, `seconds` pass, and it comes back (one frame).
    void away(double seconds) {
        driver.enterBackground();
        driver.clock().advance(seconds);
        driver.enterForeground();
        driver.step();
    }

    engine::Vec2 catCentre() const {
        const engine::Rect area = room->getCatHitArea();
        return {area.getMidX(), area.getMidY()};
    }
    // Hairballs of the room by state.
    int countInState(Hairball::State state) const {
        int n = 0;
        for (const auto& h : room->getHairballPool().hairballs()) n += h->getState() == state;
        return n;
    }
    // Hairballs of the room that are not free, of one kind.
    int countOfKind(Hairball::Kind kind) const {
        int n = 0;
        for (const auto& h : room->getHairballPool().hairballs()) {
            n += h->getState() != Hairball::State::Free && h->getKind() == kind;
        }
        return n;
    }
    int effectsPlayed(const std::string& path) {
        int n = 0;
        for (const auto& e : driver.backend().effects()) n += e.path.ends_with(path);
        return n;
    }
    // Stored hairballs the room lays on the floor when it starts: `count` of `value` each.
    void storeHairballs(int count, const BigInt& value, Hairball::Kind kind = Hairball::Kind::Automatic) {
        data().hairballNum = count;
        for (int i = 0; i < count; ++i) data().hairballs[std::size_t(i)] = {int(kind), value, 51};
    }
    // Stops the automatic tick so a test controls every hairball there is.
    void stopAutomaticHairballs() { room->unschedule("autoHairballTick"); }

    GameData& data() { return getGameData(); }

    testsupport::TestWorld world;
    engine::headless::Driver& driver;
    GameImplLayer* root = nullptr;
    MainRoomLayer* room = nullptr;

private:
    void takeScene(engine::Scene* scene) {
        root = scene && !scene->getChildren().empty() ? dynamic_cast<GameImplLayer*>(scene->getChildren().front())
                                                      : nullptr;
        ASSERT_NE(root, nullptr);
        room = root->getRoom();
        ASSERT_NE(room, nullptr);
    }

    std::unique_ptr<app::AppDelegate> app_;
};

}  // namespace scenetest
