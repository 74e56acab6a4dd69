// The cat and goods panels on the headless backend over the build's content (15 rows each,
// loaded from their layout files), with a player who owns everything at mid levels.
//
//   BM_OpenCatMenuFirstTime / BM_OpenGoodsMenuFirstTime: creating the panel in a fresh
//     director (nothing cached: every layout, table and picture is read) and its first frame.
//     Goal: under 16.7 ms.
//   BM_OpenCatMenuAgain / BM_OpenGoodsMenuAgain: showing a kept panel again (setup and one
//     frame), as the heads-up layer does on every later opening. Goal: under 2 ms.
//   BM_GoodsMenuCountdownFrame: a frame of the open goods menu while all 15 goods are being
//     made, in a second where the counts shown stay the same; allocs counts heap allocations
//     per frame (goal: none). BM_GoodsMenuCountdownTick is the frame in which every count
//     drops by one, for comparison.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "menus/CatMenuLayer.h"
#include "menus/GoodsMenuLayer.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "model/SaveData.h"
#include "support/HeapAllocations.h"

namespace {

void ownEverything() {
    resetGameData();
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        getCatData(i).isUnlocked = true;
        setCatLevel(i, 120);
        getGoodsData(i).isUnlocked = true;
        setGoodsLevel(i, 40);
    }
    getGameData().hairball = BigInt("999999999999999");
}

// A driver on the build's content with a running, empty scene.
struct World {
    World() : driver(options()) {
        engine::setKeyValueStore(nullptr);
        ownEverything();
        scene = engine::Scene::create();
        driver.runScene(scene);
    }
    static engine::headless::DriverOptions options() {
        engine::headless::DriverOptions o;
        o.searchPaths = {HB_DEFAULT_DATA_DIR};
        return o;
    }
    engine::headless::Driver driver;
    engine::Scene* scene = nullptr;
};

template <typename Panel>
void openFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        Panel* panel = Panel::create();
        if (panel == nullptr) {
            state.SkipWithError("the panel cannot be made: build the content first");
            return;
        }
        world->scene->addChild(panel);
        world->driver.step();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

template <typename Panel>
void openAgain(benchmark::State& state) {
    World world;
    Panel* panel = Panel::create();
    if (panel == nullptr) {
        state.SkipWithError("the panel cannot be made: build the content first");
        return;
    }
    world.scene->addChild(panel);
    world.driver.step();
    for (auto _ : state) {
        // What the heads-up layer does to show a kept panel again.
        panel->setVisible(true);
        panel->scheduleUpdate();
        panel->setup();
        world.driver.step();
        state.PauseTiming();
        panel->terminate();
        panel->unscheduleUpdate();
        panel->setVisible(false);
        world.driver.step();
        state.ResumeTiming();
    }
}

void BM_OpenCatMenuFirstTime(benchmark::State& state) { openFirstTime<CatMenuLayer>(state); }
void BM_OpenGoodsMenuFirstTime(benchmark::State& state) { openFirstTime<GoodsMenuLayer>(state); }
void BM_OpenCatMenuAgain(benchmark::State& state) { openAgain<CatMenuLayer>(state); }
void BM_OpenGoodsMenuAgain(benchmark::State& state) { openAgain<GoodsMenuLayer>(state); }

// The goods menu with every goods being made, the clock just past a whole second of the making.
struct CountingDown {
    World world;
    GoodsMenuLayer* panel = nullptr;

    CountingDown() {
        for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
            getGoodsData(i).makeStartTime = world.driver.clock().now();
            getGoodsData(i).makeTime = 1.0e6;  // long enough for any number of frames
        }
        panel = GoodsMenuLayer::create();
        if (panel) world.scene->addChild(panel);
        world.driver.step(3);
    }
};

// The first row's seconds left, as shown.
std::string shownSecondsLeft(engine::headless::Driver& driver) {
    const auto* text = dynamic_cast<const engine::ui::Text*>(driver.findNode("text_time_value"));
    return text ? text->getString() : std::string();
}

// Heap allocations per frame of frames `dt` seconds long; the count shown must change with the
// clock, or the frames timed did not do the menu's work.
void countdownFrames(benchmark::State& state, double dt) {
    CountingDown menu;
    if (menu.panel == nullptr) {
        state.SkipWithError("the panel cannot be made: build the content first");
        return;
    }
    const std::string shownFirst = shownSecondsLeft(menu.world.driver);
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocationCount();
        menu.world.driver.stepBy(dt);
        allocations += bench::heapAllocationCount() - before;
    }
    const bool changed = shownSecondsLeft(menu.world.driver) != shownFirst;
    if (shownFirst.empty() || changed != (dt > 0)) state.SkipWithError("the count shown did not follow the clock");
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Frames that do not move the clock: inside a second, the counts stay as they are.
void BM_GoodsMenuCountdownFrame(benchmark::State& state) { countdownFrames(state, 0.0); }
// Every frame a second later: every count changes.
void BM_GoodsMenuCountdownTick(benchmark::State& state) { countdownFrames(state, 1.0); }

}  // namespace

BENCHMARK(BM_OpenCatMenuFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGoodsMenuFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCatMenuAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGoodsMenuAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoodsMenuCountdownFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoodsMenuCountdownTick)->Unit(benchmark::kMicrosecond);
