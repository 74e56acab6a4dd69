// One frame of a busy room on the headless backend: 600 nodes, of which 256 hairball sprites
// each run a jump, a move and a rotation, and a heads-up panel of nested layouts holding 40
// widgets (buttons, texts, image views), plus the room's static decoration.
//
//   BM_RoomFrame:          update (scheduler and actions) plus drawing, per frame.
//   BM_RoomFrameDrawOnly:  the same scene with the director paused: the traversal alone.
// The allocs counter is the number of heap allocations per frame (a steady frame should make
// none).
//
// The game scene itself, on the build's content (goal: update plus traversal under 0.3 ms, no
// allocation in a steady frame, timeline events and cries included; what is left is the headless
// backend's own record of each sound played, a test double's):
//   BM_GameSceneFrame:       a room of 256 hairballs, the cat's timeline, a waiting dream balloon
//                            and the boost effect.
//   BM_GameSceneTap:         a tap on the cat: touch down, a frame, up (the hairballs come out in
//                            the touch's own dispatch), a frame.
//   BM_GameSceneResumeFrame: the return after three hours, 200 hairballs sliding in: the time is
//                            that of the return's 660 frames, max_frame_ms the longest of them
//                            (goal: under 2 ms).

#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/action/Actions.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include "engine/files/TemporaryFolder.h"
#include "model/GameData.h"
#include "scene/GameImplLayer.h"
#include "scene/GameLayer.h"
#include "scene/MainRoomLayer.h"
#include "support/BusyRoom.h"
#include "support/HeapAllocations.h"

namespace {

namespace fs = std::filesystem;

int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

struct Room {
    engine::TemporaryFolder scratch{"hb-bench"};
    fs::path folder = scratch.path();
    engine::headless::Driver* driver = nullptr;
    engine::Scene* scene = nullptr;

    Room() {
        fs::create_directories(folder / "image");
        engine::headless::writeBlankPng((folder / "image/hairball.png").string(), 32, 32);
        engine::headless::writeBlankPng((folder / "image/goods.png").string(), 120, 120);
        engine::headless::writeBlankPng((folder / "image/button.png").string(), 200, 80);
        engine::headless::writeBlankPng((folder / "image/icon.png").string(), 96, 96);
    }
    engine::headless::DriverOptions options() const {
        engine::headless::DriverOptions o;
        o.searchPaths = {folder.string()};
        return o;
    }

    void build(engine::headless::Driver& d) {
        driver = &d;
        scene = engine::Scene::create();
        auto* room = engine::Layer::create();
        scene->addChild(room);

        // Decoration: 37 placement groups of 7 sprites and a container (296 nodes).
        for (int g = 0; g < 37; ++g) {
            auto* group = engine::Node::create();
            group->setPosition(static_cast<float>(20 * g), static_cast<float>(300 + 10 * (g % 5)));
            for (int i = 0; i < 7; ++i) {
                auto* goods = engine::Sprite::create("image/goods.png");
                goods->setPosition(static_cast<float>(i * 12), static_cast<float>(i * 8));
                goods->setVisible(i == g % 7);  // one choice shown per place
                group->addChild(goods);
            }
            room->addChild(group);
        }

        // Hairballs.
        for (int i = 0; i < 256; ++i) {
            auto* hairball = engine::Sprite::create("image/hairball.png");
            hairball->setPosition(static_cast<float>(40 + (i * 37) % 640), static_cast<float>(200 + (i * 53) % 600));
            hairball->setLocalZOrder(20 + i % 100);
            float b = i % 2 ? 1.0f : -1.0f;
            hairball->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::JumpBy::create(1.0f, {24 * b, 0}, 256, 1),
                                         engine::JumpBy::create(1.0f, {-24 * b, 0}, 64, 1))));
            hairball->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.9f, {0, 12}), engine::MoveBy::create(0.9f, {0, -12}))));
            hairball->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 360 * b)));
            room->addChild(hairball);
        }

        // The invisible node that drives per-frame game logic.
        auto* updater = engine::Node::create();
        updater->schedule([](float) {}, 0, "update");
        scene->addChild(updater);

        // Heads-up panel: four nested layouts of ten widgets each.
        auto* hud = engine::Layer::create();
        scene->addChild(hud, 10);
        engine::Node* parent = hud;
        for (int l = 0; l < 4; ++l) {
            auto* panel = engine::ui::Layout::create();
            panel->setContentSize({680, 260});
            panel->setPosition(l == 0 ? 20.0f : 10.0f, l == 0 ? 980.0f : 20.0f);
            for (int w = 0; w < 10; ++w) {
                engine::Node* widget = nullptr;
                if (w < 4) {
                    auto* button = engine::ui::Button::create("image/button.png");
                    button->setPressedActionEnabled(true);
                    widget = button;
                } else if (w < 8) {
                    widget = engine::ui::Text::create("1,234,567", "", 28);
                } else {
                    widget = engine::ui::ImageView::create("image/icon.png");
                }
                widget->setPosition(static_cast<float>(60 + 60 * w), 130);
                panel->addChild(widget);
            }
            parent->addChild(panel);
            parent = panel;
        }
        d.runScene(scene);
        d.step(2);  // textures of texts made, first frames behind
    }
};

void runRoom(benchmark::State& state, bool paused) {
    Room room;
    engine::headless::Driver driver(room.options());
    room.build(driver);
    if (paused) driver.director().pause();
    long before = bench::heapAllocationCount();
    for (auto _ : state) driver.step();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::heapAllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = countNodes(room.scene);
    state.counters["quads"] = driver.director().getLastFrameStats().quads;
    state.counters["drawCalls"] = driver.director().getLastFrameStats().drawCalls;
}

void BM_RoomFrame(benchmark::State& state) { runRoom(state, false); }
void BM_RoomFrameDrawOnly(benchmark::State& state) { runRoom(state, true); }

// The game scene on the build's content with a fresh record.
struct GameRoom {
    engine::headless::Driver driver;
    GameImplLayer* root = nullptr;
    MainRoomLayer* room = nullptr;

    explicit GameRoom(int storedHairballs, double awaySeconds = 0) {
        bench::freshRecord(storedHairballs, awaySeconds);
        engine::Scene* scene = GameLayer::createScene();
        driver.runScene(scene);
        root = bench::gameRootOf(scene);
        room = root->getRoom();
    }
    engine::Vec2 cat() const {
        const engine::Rect area = room->getCatHitArea();
        return {area.getMidX(), area.getMidY()};
    }
};

void BM_GameSceneFrame(benchmark::State& state) {
    GameRoom game(256);
    bench::makeRoomBusy(*game.root, [&] { game.driver.step(); });

    const long before = bench::heapAllocationCount();
    for (auto _ : state) game.driver.step();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::heapAllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["hairballs"] = game.room->getActiveHairballCount();
    state.counters["nodes"] = countNodes(game.driver.runningScene());
    state.counters["quads"] = game.driver.director().getLastFrameStats().quads;
}

void BM_GameSceneTap(benchmark::State& state) {
    // A player past the first-play tutorial, whose popup would take every tap after the 15th.
    const auto makeRoom = [] {
        auto room = std::make_unique<GameRoom>(100);
        getGameData().tutorialStep = 5;
        return room;
    };
    auto game = makeRoom();
    int taps = 0;
    for (auto _ : state) {
        const int before = game->room->getActiveHairballCount();
        game->driver.touchDown(game->cat());
        game->driver.step();
        game->driver.touchUp(game->cat());
        game->driver.step();
        if (game->room->getActiveHairballCount() <= before) {
            state.SkipWithError("a tap on the cat threw no hairball");
            break;
        }
        if (++taps % 25 == 0) {
            // A fresh room before the pool fills up, so every tap throws hairballs.
            state.PauseTiming();
            game.reset();
            game = makeRoom();
            state.ResumeTiming();
        }
    }
}

void BM_GameSceneResumeFrame(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        // The room's set-up starts the resume batch (200 hairballs over 10 s) and is not timed.
        state.PauseTiming();
        auto game = std::make_unique<GameRoom>(0, 10800.0);
        state.ResumeTiming();
        for (int frame = 0; frame < 660; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game->driver.step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        }
        state.PauseTiming();
        const int arrived = game->room->getActiveHairballCount();
        game.reset();
        state.ResumeTiming();
        if (arrived == 0) {
            state.SkipWithError("no hairball came in on the return");
            break;
        }
    }
    state.counters["max_frame_ms"] = longest * 1000.0;
}

}  // namespace

BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSceneTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSceneResumeFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomFrameDrawOnly)->Unit(benchmark::kMicrosecond);
