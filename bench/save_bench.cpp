// saveGameData() into the SQLite store against the least any save could cost: the same three
// freshly encoded blobs written by hand in one bare SQLite transaction with the same settings.
// Goal: the store within 1.2x of the bare transaction. Both run on a full record.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "engine/base/TimeAndChance.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "model/SaveData.h"
#include "model/SaveDataCodec.h"

namespace {

void fillRecord() {
    getGameData() = GameData();
    setMaxGameData(0);
    getGameData().hairballNum = GameData::kHairballCapacity;
    for (auto& hairball : getGameData().hairballs) hairball.amount = GameData::kProductionCountMax;
}

void BM_SaveGameDataToSqliteStore(benchmark::State& state) {
    engine::TemporaryFolder folder{"hb-bench"};
    engine::setKeyValueStore(engine::openPersistentStore(folder.file("store.sqlite")));
    fillRecord();
    for (auto _ : state) {
        if (!saveGameData()) state.SkipWithError("save failed");
    }
    engine::setKeyValueStore(nullptr);
}
BENCHMARK(BM_SaveGameDataToSqliteStore)->Unit(benchmark::kMicrosecond);

void exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

void BM_SaveBlobsInBareSqliteTransaction(benchmark::State& state) {
    engine::TemporaryFolder folder{"hb-bench"};
    sqlite3* db = nullptr;
    sqlite3_open(folder.file("store.sqlite").c_str(), &db);
    exec(db, "PRAGMA journal_mode = WAL");
    exec(db, "PRAGMA synchronous = NORMAL");
    exec(db, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, 5, ?2)", -1, &insert, nullptr);
    fillRecord();
    const char* keys[] = {"PASD", "PASDV2", "PASDV3"};
    for (auto _ : state) {
        const engine::Bytes blobs[] = {savecodec::encodeV1(readGameData()), savecodec::encodeV2(readGameData()),
                                       savecodec::encodeV3(readGameData())};
        exec(db, "BEGIN IMMEDIATE");
        for (int i = 0; i < 3; ++i) {
            sqlite3_bind_text(insert, 1, keys[i], -1, SQLITE_STATIC);
            sqlite3_bind_blob(insert, 2, blobs[i].data(), static_cast<int>(blobs[i].size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        exec(db, "COMMIT");
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_SaveBlobsInBareSqliteTransaction)->Unit(benchmark::kMicrosecond);

// The worst of a run of saves long enough for the log to pass its checkpoint limit several times:
// with the checkpoints on the store's own thread that save would copy the log into the database
// and flush it (13 to 33 ms on a slow disk); here they run beside it. "worst_ms" is the slowest
// save of the run, "mean_ms" the average, in wall time of the saving thread.
void BM_WorstSaveOverLogCheckpoints(benchmark::State& state) {
    engine::TemporaryFolder folder{"hb-bench"};
    engine::setKeyValueStore(engine::openPersistentStore(folder.file("store.sqlite")));
    fillRecord();
    double worst = 0, total = 0;
    long saves = 0;
    for (auto _ : state) {
        for (int i = 0; i < 400; ++i) {
            const double start = engine::stopwatchSeconds();
            if (!saveGameData()) state.SkipWithError("save failed");
            const double took = engine::stopwatchSeconds() - start;
            worst = std::max(worst, took);
            total += took;
            ++saves;
        }
    }
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["mean_ms"] = saves ? total / double(saves) * 1000.0 : 0.0;
    engine::setKeyValueStore(nullptr);
}
BENCHMARK(BM_WorstSaveOverLogCheckpoints)->Unit(benchmark::kMillisecond)->Iterations(5);

// The share of a save that is encoding, for reading the two figures above.
void BM_EncodeThreeGenerations(benchmark::State& state) {
    fillRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(savecodec::encodeV1(readGameData()));
        benchmark::DoNotOptimize(savecodec::encodeV2(readGameData()));
        benchmark::DoNotOptimize(savecodec::encodeV3(readGameData()));
    }
}
BENCHMARK(BM_EncodeThreeGenerations)->Unit(benchmark::kMicrosecond);

}  // namespace
