// The player's store guarded end to end with the real game: one game per store (a second one
// only says that the game is open, a restore waits for it to close), and a store that cannot
// be written is played from a copy, the player told, the save left as it was.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "support/ProgramRun.h"
#include "testsupport/Files.h"
#include "testsupport/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Runs the real game and its tool as child processes on a store in the test's own folder. The
// tests see only what a player would: exit status, printed text, screenshots and the saved data.
class StoreGuardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(sdltest::hairballProgram())) << "build the hairball program first"; }

    // A store holding a save of `hairball` hairballs.
    void saveWith(const char* hairball) {
        // The save is written by the game's own code, so the child processes meet a store of the
        // usual form. A failed ASSERT in this helper leaves only the helper, and the calling test
        // goes on.
        testsupport::TestWorld world;
        engine::setKeyValueStore(engine::openPersistentStore(store_));
        initGameData();
        getGameData().hairball = BigInt(hairball);
        ASSERT_TRUE(saveGameData());
    }
    std::string writeScript(const std::string& text) {
        const std::string path = work_.file("play.txt");
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete on disk before a program opens it.
        std::ofstream(path) << text;
        return path;
    }
    // RunningProgram removes a variable whose value is empty, so the game finds neither an X nor a
    // Wayland display.
    static std::map<std::string, std::string> headlessEnv() { return {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}; }
    std::vector<std::string> scripted(const std::string& script) const {
        return {"--headless", "--size", "360x640", "--store", store_, "--script", script};
    }
    // The store's hairballs as the game would load them.
    std::string savedHairball() const {
        const auto dump = sdltest::runProgram(sdltest::hairballToolProgram(), {"save-dump", "--store", store_});
        EXPECT_EQ(dump.status, 0) << dump.output;
        const auto json = nlohmann::json::parse(dump.output, nullptr, false);
        return json.is_object() && json.contains("hairball") ? json["hairball"].get<std::string>() : "<none>";
    }
    // Waits until some game holds the store's lock.
    bool heldByAGame() const {
        // At most 600 tries 50 ms apart, about 30 seconds for the game to start.
        for (int i = 0; i < 600; ++i) {
            engine::StoreLock::Outcome outcome{};
            std::string message;
            // Trying to take the lock is the test itself. If the try succeeds, no game has it yet,
            // and the result is destroyed at the end of the condition, before the sleep, so the
            // game can still get it.
            if (!engine::StoreLock::acquire(store_, outcome, message) &&
                outcome == engine::StoreLock::Outcome::HeldElsewhere) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    engine::TemporaryFolder work_{"hb_guard"};
    // Built from work_, which must therefore stay declared before it.
    const std::string store_ = work_.file("store.sqlite");
};

TEST_F(StoreGuardTest, ASecondGameSaysTheGameIsOpenAndARestoreWaitsForTheFirst) {
    saveWith("401415");
    // The backup is made before any game runs, so the later restore attempts have a file to work
    // from.
    ASSERT_EQ(sdltest::runProgram(sdltest::hairballToolProgram(),
                                  {"backup", "--store", store_, "--out", work_.file("old.sqlite")}).status, 0);
    // Without a script this game keeps running, and keeps the store, until the signal further
    // down.
    sdltest::RunningProgram first(sdltest::hairballProgram(), {"--headless", "--store", store_}, headlessEnv());
    ASSERT_TRUE(first.started());
    // Without this wait the second game could start first, take the lock itself and never show the
    // notice.
    ASSERT_TRUE(heldByAGame()) << first.output();

    const std::string shot = work_.file("already-open.png");
    const auto second = sdltest::runProgram(
        sdltest::hairballProgram(),
        scripted(writeScript("wait 0.5\n"
                             "expect-text notice_title == 游戏已经打开了\n"
                             "screenshot " + shot + "\n"
                             "tap-node notice_ok\n")),
        headlessEnv(), 120);
    // The notice was shown and tapped away as scripted, yet the status is 3 and not 0, so a caller
    // can tell an already open game from a normal end.
    EXPECT_EQ(second.status, 3) << second.output;
    EXPECT_NE(second.output.find("the game is already open on " + store_), std::string::npos) << second.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(sdltest::runProgram(sdltest::hairballProgram(), {"--headless", "--store", store_}, headlessEnv(), 120).status,
              3)
        << "a second window without a script ends at once";

    const auto restore = sdltest::runProgram(sdltest::hairballToolProgram(),
                                             {"restore", "--store", store_, "--from", work_.file("old.sqlite")});
    EXPECT_EQ(restore.status, 1);
    EXPECT_NE(restore.output.find("the game is open on"), std::string::npos) << restore.output;

    first.sendSignal(SIGTERM);
    const auto ended = first.wait(60);
    // Status 0 means that the game answered SIGTERM by closing in the ordinary way. Ended by the
    // signal itself, it would have no exit status.
    EXPECT_EQ(ended.status, 0) << ended.output;
    EXPECT_EQ(savedHairball(), "401415") << "no progress lost";
    EXPECT_EQ(sdltest::runProgram(sdltest::hairballToolProgram(),
                                  {"restore", "--store", store_, "--from", work_.file("old.sqlite")}).status, 0)
        << "once the game is closed";
}

TEST_F(StoreGuardTest, AStoreThatCannotBeWrittenIsPlayedToldAndLeftAsItWas) {
    saveWith("523000");
    // The file's bytes are kept because an equal balance alone would not show that nothing else
    // was rewritten.
    const std::string before = testsupport::readFile(store_);
    // No shared-memory file can be made beside the store, as in a read-only folder or on a full
    // disk (the tests may run as root, whom no folder refuses).
    fs::create_directory(store_ + "-shm");
    const std::string shot = work_.file("cannot-save.png");
    const auto run = sdltest::runProgram(sdltest::hairballProgram(),
                                         scripted(writeScript("wait 4\n"
                                                              "expect-state hairball == 523000\n"
                                                              "expect-text notice_title == 无法保存\n"
                                                              "screenshot " + shot + "\n"
                                                              "tap-node notice_ok\n"
                                                              "tap 180 300\n"
                                                              "background\n")),
                                         headlessEnv(), 120);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    // Must go before savedHairball, whose tool opens the same store and would meet the same
    // obstacle.
    fs::remove(store_ + "-shm");
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(testsupport::readFile(store_) == before) << "the fresh game shown never replaces the save";
    EXPECT_EQ(savedHairball(), "523000");
}

}  // namespace
