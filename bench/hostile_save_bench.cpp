// A first-generation save whose hairball total is 1,000,000 digits long, against the loader:
// decoding alone, and a whole start on the SQLite store (reading the row, loading, keeping the
// original under ".bad" in the start's commit). Goal: the amount rejected in under 10 ms.

#include <benchmark/benchmark.h>
#include <flatbuffers/flatbuffers.h>

#include <string>

#include "engine/files/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "model/SaveDataCodec.h"
#include "model/savedata_generated.h"

namespace {

constexpr std::size_t kDigits = 1'000'000;

// Builds a save with just a version and an amount; the other fields are left out of the table.
engine::Bytes hugeAmountBlob() {
    flatbuffers::FlatBufferBuilder builder;
    // Both strings must be finished before the table is started, because FlatBuffers does not
    // allow a string to be created inside an open table.
    const auto version = builder.CreateString(savecodec::kVersionV1);
    const auto hairball = builder.CreateString(std::string(kDigits, '9'));
    savedata::SaveDataBuilder root(builder);
    root.add_version(version);
    root.add_hairball(hairball);
    builder.Finish(root.Finish(), savecodec::kFileIdentifier);
    // Copied out because the builder owns its buffer and frees it on return.
    return engine::Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

void BM_DecodeMillionDigitAmount(benchmark::State& state) {
    const engine::Bytes blob = hugeAmountBlob();
    for (auto _ : state) {
        GameData data;
        bool keepOriginal = false;
        // Three things must hold together: the save as a whole decodes, the flag that starts out
        // false has been raised, and the amount is left at zero.
        if (!savecodec::decodeV1(blob, data, &keepOriginal) || !keepOriginal || !data.hairball.isZero()) {
            state.SkipWithError("the amount was not rejected");
        }
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_DecodeMillionDigitAmount)->Unit(benchmark::kMillisecond);

void BM_StartWithMillionDigitAmount(benchmark::State& state) {
    engine::TemporaryFolder folder{"hb-bench"};
    engine::setKeyValueStore(engine::openPersistentStore(folder.file("store.sqlite")));
    const engine::Bytes blob = hugeAmountBlob();
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass starts from the same state: the save is put back, and the ".bad" copy of the
        // pass before is removed, so finding one afterwards proves that this pass wrote it.
        engine::keyValueStore().setBinary("PASD", blob);
        engine::keyValueStore().remove("PASD.bad");
        getGameData() = GameData();
        state.ResumeTiming();
        initGameData();
        if (!getGameData().hairball.isZero() || !engine::keyValueStore().contains("PASD.bad")) {
            state.SkipWithError("the amount was not rejected and kept");
            break;
        }
    }
    // A failed pass leaves the loop with break, not return, so this line is still reached and the
    // store is let go before the folder is destroyed.
    engine::setKeyValueStore(nullptr);
}
BENCHMARK(BM_StartWithMillionDigitAmount)->Unit(benchmark::kMillisecond);

}  // namespace
