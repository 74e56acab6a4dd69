// The game menu's screens over the built content, drawn by the desktop renderer offscreen
// (real pictures, real text: support/SdlDriver.h).
//
//   BM_FirstOpenScreen/<n>:   a screen's first opening in a game that has just started (the
//                             pictures read ahead at start done, no text made yet): making
//                             it, adding it and its first frame, presenting left out
//                             (support/FrameWork.h; goal: under 16.7 ms).
//   BM_OpenScreen/<n>:        the same screen opened again and again (records, how-to,
//                             credits, settings, rearranging, the game menu panel, the reward
//                             shop), measured the same way (goal for the credits: under 2 ms).
//   BM_ScrollRearrangingList: one frame of a drag over the rearranging screen's longest option
//                             list (the window slot, every goods made).
//   BM_ScrollCredits:         one frame of a drag over the credits' whole licence text.
// The max_frame_ms counter is the slowest frame of a run and frames_over_budget the number of
// frames over 2 ms: there must be none.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "menus/CreditLayer.h"
#include "menus/GameMenuLayer.h"
#include "menus/HowtoLayer.h"
#include "menus/RearrangingLayer.h"
#include "menus/RecordLayer.h"
#include "menus/SettingNotifyAndSoundLayer.h"
#include "model/GameData.h"
#include "reward/ZevShowLayer.h"
#include "support/FrameWork.h"
#include "support/SdlDriver.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 2.0;

// A player far into the game: every cat, goods and story open, big records.
void fillRecord() {
    GameData& data = getGameData();
    data = GameData{};
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        data.cats[i].isUnlocked = true;
        data.goods[i].isUnlocked = true;
        data.stories[i].isOpened = true;
    }
    locateGoodsAtPrescribedPlaceAll();
    data.record.hairballTotal = BigInt("999999999999999999999");
    data.record.tapCountTotal = BigInt(123456789);
}

struct Screen {
    const char* name;
    std::function<engine::Node*()> make;
};

const Screen kScreens[] = {
    {"record", [] { return RecordLayer::create(); }},
    {"howto", [] { return HowtoLayer::create(); }},
    {"credit", [] { return CreditLayer::create(); }},
    {"settings", [] { return SettingNotifyAndSoundLayer::create(); }},
    {"rearranging", [] { return RearrangingLayer::create(); }},
    {"game menu", [] { return GameMenuLayer::create(); }},
    {"reward shop", [] { return ZevShowLayer::create(); }},
};

// A screen's opening as the game has it: made and added in a touch's handling, then its first
// frame; the time is the game's work without the presenting (support/FrameWork.h).
engine::Node* openScreen(benchmark::State& state, bench::SdlDriver& sdl, engine::Scene& scene, const Screen& screen) {
    bench::FrameWork work(sdl.driver.director());
    const auto begin = Clock::now();
    engine::Node* node = screen.make();
    if (node == nullptr) {
        state.SkipWithError("the screen could not be made");
        return nullptr;
    }
    scene.addChild(node);
    const double making = std::chrono::duration<double>(Clock::now() - begin).count();
    sdl.driver.step();
    state.SetIterationTime(making + work.seconds());
    return node;
}

void BM_FirstOpenScreen(benchmark::State& state) {
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    for (auto _ : state) {
        auto sdl = std::make_unique<bench::SdlDriver>();
        sdl->readContentAhead();
        fillRecord();
        engine::Scene* scene = engine::Scene::create();
        sdl->driver.runScene(scene);
        if (!openScreen(state, *sdl, *scene, screen)) break;
    }
}
BENCHMARK(BM_FirstOpenScreen)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_OpenScreen(benchmark::State& state) {
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    bench::SdlDriver sdl;
    fillRecord();
    engine::Scene* scene = engine::Scene::create();
    sdl.driver.runScene(scene);
    for (auto _ : state) {
        engine::Node* node = openScreen(state, sdl, *scene, screen);
        if (!node) break;
        node->removeFromParent();
        sdl.driver.step();
    }
}
BENCHMARK(BM_OpenScreen)->DenseRange(0, std::size(kScreens) - 1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Drags back and forth over a list, one frame per iteration, and reports the slowest frame; a
// list that never moved timed nothing worth reporting.
void scrollFrames(benchmark::State& state, engine::headless::Driver& driver, engine::ui::ListView& list,
                  engine::Vec2 step) {
    const engine::Vec2 start = engine::worldCentreOf(list);
    const engine::Vec2 restingContent = list.getInnerContainerPosition();
    bool moved = false;
    engine::Vec2 at = start;
    driver.touchDown(at);
    double slowest = 0;
    int frames = 0;
    int over = 0;
    for (auto _ : state) {
        // Turn round every 40 frames so the content keeps moving inside its bounds.
        at = at + ((frames / 40) % 2 == 0 ? step : step * -1.0f);
        const auto begin = Clock::now();
        driver.touchMove(at);
        driver.step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        slowest = std::max(slowest, ms);
        over += ms > kFrameBudgetMs ? 1 : 0;
        moved = moved || list.getInnerContainerPosition() != restingContent;
        ++frames;
    }
    driver.touchUp(at);
    if (!moved) state.SkipWithError("the drag never moved the list");
    state.counters["max_frame_ms"] = slowest;
    state.counters["frames_over_budget"] = over;
}

void BM_ScrollRearrangingList(benchmark::State& state) {
    bench::SdlDriver sdl;
    engine::headless::Driver& driver = sdl.driver;
    fillRecord();
    engine::Scene* scene = engine::Scene::create();
    driver.runScene(scene);
    RearrangingLayer* layer = RearrangingLayer::create();
    scene->addChild(layer);
    driver.advance(0.2);
    driver.tapNode("button02");  // the window: the most options
    driver.advance(0.2);
    auto* list = dynamic_cast<engine::ui::ListView*>(driver.findNode("listview"));
    if (list == nullptr || list->getItemCount() < 11) {
        state.SkipWithError("the window list is not there");
        return;
    }
    scrollFrames(state, driver, *list, engine::Vec2(-12, 0));
}
BENCHMARK(BM_ScrollRearrangingList)->Unit(benchmark::kMicrosecond);

void BM_ScrollCredits(benchmark::State& state) {
    bench::SdlDriver sdl;
    engine::headless::Driver& driver = sdl.driver;
    engine::Scene* scene = engine::Scene::create();
    driver.runScene(scene);
    scene->addChild(CreditLayer::create());
    driver.advance(0.2);
    auto* list = dynamic_cast<engine::ui::ListView*>(driver.findNode("listview"));
    if (list == nullptr) {
        state.SkipWithError("the credits list is not there");
        return;
    }
    scrollFrames(state, driver, *list, engine::Vec2(0, 15));
}
BENCHMARK(BM_ScrollCredits)->Unit(benchmark::kMicrosecond);

}  // namespace
