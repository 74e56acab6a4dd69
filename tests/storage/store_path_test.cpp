// Store paths that name something other than a regular file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "engine/files/TemporaryFolder.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// Opening a FIFO for reading normally blocks until a writer appears, so a store that simply opened
// its path could hang. The path has to be checked first.
TEST(StorePathTest, AFifoIsRefusedWithoutBeingOpened) {
    engine::TemporaryFolder dir{"hb-store"};
    const std::string path = dir.file("store.sqlite");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);

    auto opening = std::async(std::launch::async, [&path] { return engine::openPersistentStore(path) != nullptr; });
    // The future from std::async waits for its thread when destroyed, so leaving the test with the
    // open still blocked would hang it. The branch therefore frees the thread before failing.
    if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the blocked open() go on, so that the test fails instead of hanging.
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        // With O_NONBLOCK, opening for writing fails at once when no reader is waiting, so there
        // may be no descriptor to close.
        if (writer >= 0) close(writer);
        FAIL() << "opening a FIFO as the store blocked";
    }
    EXPECT_FALSE(opening.get()) << "no store on a FIFO";
    EXPECT_TRUE(fs::is_fifo(path)) << "the FIFO is left where it is";
    EXPECT_FALSE(fs::exists(path + ".damaged")) << "nor moved aside";

    // Starts as None, so CannotOpen below can only have come from the call.
    engine::SqliteKeyValueStore::OpenFailure failure = engine::SqliteKeyValueStore::OpenFailure::None;
    std::string message;
    EXPECT_FALSE(engine::SqliteKeyValueStore::open(path, &failure, &message));
    EXPECT_EQ(failure, engine::SqliteKeyValueStore::OpenFailure::CannotOpen);
    EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
}

}  // namespace
