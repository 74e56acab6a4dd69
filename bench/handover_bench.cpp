// The logo's hand-over to the room, drawn by the desktop renderer offscreen (real pictures,
// real text: support/SdlDriver.h), for a new player's first start.
//
//   BM_HandOverAfterTheLogo: the frame that builds the game scene and draws it first, after the
//                            logo's second of frames (60 frames, 1/60 s of real time apart)
//                            during which the pictures were read ahead (goal: under 16.7 ms;
//                            presenting left out, support/FrameWork.h).
//   BM_HandOverCold:         the same frame with nothing read ahead: what it cost before.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/PicturesAhead.h"
#include "app/config/Common.h"
#include "scene/GameLayer.h"
#include "support/BusyRoom.h"
#include "support/FrameWork.h"
#include "support/SdlDriver.h"

namespace {

void handOver(benchmark::State& state, bool readAhead) {
    for (auto _ : state) {
        auto sdl = std::make_unique<bench::SdlDriver>();
        bench::freshRecord(0);
        if (readAhead) {
            app::readPicturesAhead(Common::getLanguageStr());
            for (int frame = 0; frame < 60; ++frame) {
                sdl->driver.step();
                std::this_thread::sleep_for(std::chrono::microseconds(16'667));
            }
        }
        state.counters["pictures_ready"] = double(sdl->render->textureCount());
        {
            bench::FrameWork work(sdl->driver.director());
            const auto begin = std::chrono::steady_clock::now();
            engine::Scene* room = GameLayer::createScene();
            const double making = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            sdl->driver.runScene(room);
            state.SetIterationTime(making + work.seconds());
        }
        sdl.reset();
    }
}

void BM_HandOverAfterTheLogo(benchmark::State& state) { handOver(state, true); }
void BM_HandOverCold(benchmark::State& state) { handOver(state, false); }
BENCHMARK(BM_HandOverAfterTheLogo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_HandOverCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
