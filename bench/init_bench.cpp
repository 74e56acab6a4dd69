// initGameData() at start: on a fresh store (every generation reset and saved) and on a full
// store (setMaxGameData values saved, then loaded), both in the SQLite store. Goal: under 2 ms
// including the value tables. The tables are built once per process, so their building is
// measured on its own (the same 600 step derivations) and adds to the start figures.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/files/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/BigInt.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "model/SaveData.h"
#include "model/ValueTables.h"

namespace {

void quietLog() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

void BM_InitGameDataOnFreshStore(benchmark::State& state) {
    quietLog();
    engine::TemporaryFolder dir{"hb-bench"};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::setKeyValueStore(engine::openPersistentStore(dir.file("fresh" + std::to_string(n++) + ".sqlite")));
        getGameData() = GameData();
        state.ResumeTiming();
        initGameData();
        state.PauseTiming();
        engine::setKeyValueStore(nullptr);
        state.ResumeTiming();
    }
    engine::setLogSink({});
}
BENCHMARK(BM_InitGameDataOnFreshStore)->Unit(benchmark::kMicrosecond);

void BM_InitGameDataOnFullStore(benchmark::State& state) {
    quietLog();
    engine::TemporaryFolder dir{"hb-bench"};
    engine::setKeyValueStore(engine::openPersistentStore(dir.file("full.sqlite")));
    initGameData();
    setMaxGameData(0);
    getGameData().hairballNum = GameData::kHairballCapacity;
    for (auto& hairball : getGameData().hairballs) hairball.amount = GameData::kProductionCountMax;
    saveGameData();
    for (auto _ : state) {
        state.PauseTiming();
        getGameData() = GameData();
        state.ResumeTiming();
        initGameData();
    }
    if (getGameData().cats[14].level != GameData::kCatLevelMax) state.SkipWithError("full save did not load");
    engine::setKeyValueStore(nullptr);
    engine::setLogSink({});
}
BENCHMARK(BM_InitGameDataOnFullStore)->Unit(benchmark::kMicrosecond);

// What the first use of the value tables costs on its one call per process: the real build of
// 4 tables of 15 rows by 10 steps.
void BM_BuildValueTables(benchmark::State& state) {
    for (auto _ : state) {
        const int steps = buildLevelTables();
        benchmark::DoNotOptimize(steps);
        if (steps != 4 * 15 * 10) state.SkipWithError("the tables were not built");
    }
}
BENCHMARK(BM_BuildValueTables)->Unit(benchmark::kMicrosecond);

}  // namespace
