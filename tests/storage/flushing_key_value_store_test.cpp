/*
 * Checks when FlushingKeyValueStore calls its flush callback: once for a lone change, once for a
 * whole batch, and not for reads or a failed commit. Counted supplies a callback that only counts,
 * around a memory store or, where a write has to fail, a SQLite file. The tests then compare the
 * count after each step.
 */
#include "engine/storage/FlushingKeyValueStore.h"

#include <gtest/gtest.h>

#include "engine/files/TemporaryFolder.h"
#include "engine/headless/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "testsupport/StoreFaults.h"

namespace {

using engine::FlushingKeyValueStore;

// The callback keeps a pointer to this object, so a Counted is declared before the store it wraps,
// which makes it outlive that store.
struct Counted {
    int flushes = 0;
    std::unique_ptr<FlushingKeyValueStore> wrap(std::unique_ptr<engine::KeyValueStore> inner) {
        return std::make_unique<FlushingKeyValueStore>(std::move(inner), [this] { ++flushes; });
    }
};

TEST(FlushingKeyValueStore, EveryChangeOutsideABatchFlushesOnceAndReadsPassThrough) {
    Counted counted;
    auto store = counted.wrap(std::make_unique<engine::MemoryKeyValueStore>());
    store->setInteger("i", 7);
    store->setText("t", "x");
    store->setBinary("b", {1, 2});
    store->remove("t");
    // Three sets and one remove.
    EXPECT_EQ(counted.flushes, 4);
    EXPECT_EQ(store->getInteger("i", 0), 7);
    EXPECT_FALSE(store->contains("t"));
    EXPECT_EQ(store->getBinary("b", {}), (engine::Bytes{1, 2}));
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"b", "i"}));
    EXPECT_EQ(counted.flushes, 4) << "reads flush nothing";
}

TEST(FlushingKeyValueStore, ANestedBatchFlushesOnlyAtItsOutermostCommit) {
    Counted counted;
    auto store = counted.wrap(std::make_unique<engine::MemoryKeyValueStore>());
    {
        engine::KeyValueBatch outer(*store);
        store->setInteger("a", 1);
        {
            engine::KeyValueBatch inner(*store);
            store->setInteger("b", 2);
        }
        // The inner batch has gone out of scope without a commit call of its own, and the outer
        // commit still succeeds.
        EXPECT_EQ(counted.flushes, 0) << "nothing is durable before the outermost commit";
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(counted.flushes, 1);
    store->setInteger("c", 3);
    EXPECT_EQ(counted.flushes, 2) << "after the batch, writes flush again one by one";
}

TEST(FlushingKeyValueStore, AFailedCommitFlushesNothing) {
    engine::TemporaryFolder dir{"hb-flush"};
    const std::string path = dir.file("store.sqlite");
    Counted counted;
    auto store = counted.wrap(engine::SqliteKeyValueStore::open(path));
    ASSERT_TRUE(store);
    store->setInteger("a", 1);
    ASSERT_EQ(counted.flushes, 1);

    ASSERT_TRUE(testsupport::refuseWritesOf(path, "poison"));
    engine::headless::LogCapture log;
    store->beginBatch();
    store->setInteger("a", 2);
    store->setInteger("poison", 2);
    EXPECT_FALSE(store->commitBatch());
    EXPECT_EQ(counted.flushes, 1) << "a batch rolled back leaves the lasting copy as it was";

    // The next batch is counted from the outside again.
    store->beginBatch();
    // The count reaches 2 only if the failed commit also ended the nesting. Were a level left
    // over, this commit would pass for an inner one and flush nothing.
    store->setInteger("a", 3);
    EXPECT_TRUE(store->commitBatch());
    EXPECT_EQ(counted.flushes, 2);
}

}  // namespace
