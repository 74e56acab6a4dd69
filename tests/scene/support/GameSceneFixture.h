#pragma once
// A headless game: the build's content, a fresh store and record (a new player: cat 0 bought),
// a manual clock and a fixed seed. Tests build the game scene with startGame() and play it the
// way a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/AppDelegate.h"
#include "engine/headless/Driver.h"
#include "engine/headless/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "model/support/BigIntPrint.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "platform/Host.h"
#include "scene/GameImplLayer.h"
#include "scene/GameLayer.h"
#include "scene/MainRoomLayer.h"

namespace scenetest {

// Records the notifications the game schedules.
class NotificationHost final : public platform::Host {
public:
    struct Notification {
        int id = 0;
        int delay = 0;
        std::string message;
    };
    explicit NotificationHost(std::vector<Notification>* out) : out_(out) {}
    bool isPhone() override { return true; }
    std::string getVersionName() override { return "1.0.0"; }
    void showYesNoDialog(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void sendScreen(std::string_view) override {}
    void sendEvent(std::string_view, std::string_view, std::string_view, int) override {}
    void launchSNS(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void sendLocalNotification(int id, int delay, std::string_view, std::string_view message) override {
        out_->push_back({id, delay, std::string(message)});
    }
    void cancelLocalNotification(int) override {}
    void cancelAllLocalNotification() override {}
    void callPublisher(std::string_view) override {}

private:
    std::vector<Notification>* out_;
};

class GameSceneFixture : public ::testing::Test {
protected:
    // Content folders searched before the build's content.
    static engine::headless::DriverOptions options(std::vector<std::string> firstSearchPaths) {
        engine::headless::DriverOptions o;
        o.searchPaths = std::move(firstSearchPaths);
        o.searchPaths.push_back(HB_DEFAULT_DATA_DIR);
        return o;
    }

    explicit GameSceneFixture(std::vector<std::string> firstSearchPaths = {})
        : driver(options(std::move(firstSearchPaths))) {
        engine::setKeyValueStore(nullptr);
        platform::setHost(std::make_unique<NotificationHost>(&notifications));
        getGameData() = GameData{};
        initGameData();
    }
    ~GameSceneFixture() override {
        platform::setHost(nullptr);
        engine::setKeyValueStore(nullptr);
        getGameData() = GameData{};
    }

    // Builds and runs the game scene; the root and the room stay valid while it runs.
    void startGame() {
        engine::Scene* scene = GameLayer::createScene();
        driver.runScene(scene);
        root = scene->getChildren().empty() ? nullptr : dynamic_cast<GameImplLayer*>(scene->getChildren().front());
        ASSERT_NE(root, nullptr);
        room = root->getRoom();
        ASSERT_NE(room, nullptr);
    }

    // Launches the app the way a backend does, with the game scene first, so the lifecycle
    // sequences (save, suspend time, custom events) run as in the program.
    void launchGame() {
        app_ = std::make_unique<app::AppDelegate>(HB_DEFAULT_DATA_DIR, [] { return GameLayer::createScene(); });
        ASSERT_TRUE(driver.launch(*app_));
        engine::Scene* scene = driver.runningScene();
        root = dynamic_cast<GameImplLayer*>(scene->getChildren().front());
        ASSERT_NE(root, nullptr);
        room = root->getRoom();
        ASSERT_NE(room, nullptr);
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
    // The first hairball lying on the floor, or null.
    Hairball* firstOnFloor() const {
        for (const auto& h : room->getHairballPool().hairballs()) {
            if (h->getState() == Hairball::State::OnFloor) return h.get();
        }
        return nullptr;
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

    std::unique_ptr<app::AppDelegate> app_;
    std::vector<NotificationHost::Notification> notifications;
    engine::headless::Driver driver;
    GameImplLayer* root = nullptr;
    MainRoomLayer* room = nullptr;
};

}  // namespace scenetest
