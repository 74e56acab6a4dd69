// The crash test's judgement of a store a killed session left: hand-made stores of every kind of
// damage it must tell apart, and the history it builds from a reference run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SaveHistory.h"
#include "StoreJudge.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "testsupport/TestWorld.h"

namespace {

using crashtest::Outcome;
using crashtest::SaveSet;

// Sets up a history of three real saves and an empty store file path to damage. The saves go
// through the running engine's own key-value store, while writeStore() fills the separate file at
// path_ that judgeStore() is then given.
class StoreJudgeTest : public ::testing::Test {
protected:
    // The three generations saved from a fresh record holding `hairballs` and `dreamTaps`.
    static SaveSet savedWith(int hairballs, int dreamTaps) {
        // Starting from a fresh record each time makes the sets differ only by the two values
        // passed in, not by what an earlier call left behind.
        resetGameData();
        getGameData().hairball = BigInt(hairballs);
        getGameData().rules.dreamTapHairballCount = dreamTaps;
        EXPECT_TRUE(saveGameData());
        return crashtest::savesInStore(engine::keyValueStore());
    }

    // Writes set into a new store file; std::nullopt generations are left out, "" are empty values.
    void writeStore(const SaveSet& set) {
        auto store = engine::SqliteKeyValueStore::open(path_);
        ASSERT_TRUE(store);
        // The index of a generation is also the index of its key in getSaveDataKeys(), so the two
        // orders must agree.
        for (std::size_t i = 0; i < 3; ++i) {
            if (!set.generations[i]) continue;
            const std::string& hex = *set.generations[i];
            engine::Bytes bytes;
            // Two hex digits make one byte: "0c02" becomes 0x0c and 0x02. A single digit left at
            // the end, which cutting a text in half can produce, is dropped. Empty text gives no
            // bytes, so the key is stored with an empty value.
            for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
                bytes.push_back(std::uint8_t(std::stoi(hex.substr(at, 2), nullptr, 16)));
            }
            store->setBinary(getSaveDataKeys()[i], bytes);
        }
    }

    // Members are initialised in the order they are declared, and this one has to be: savedWith()
    // needs the world running, and history_ copies s1_ to s3_.
    testsupport::TestWorld world_;
    engine::TemporaryFolder folder_{"hb_crash_judge"};
    std::string path_ = folder_.file("store.sqlite");
    SaveSet s1_ = savedWith(10, 0), s2_ = savedWith(20, 1), s3_ = savedWith(30, 2);
    // Each number is how many saves were completed and the set is what the store then held; 0
    // stands for a store before the first save.
    crashtest::SaveHistory history_{{{0, SaveSet()}, {1, s1_}, {2, s2_}, {3, s3_}}};
};

TEST_F(StoreJudgeTest, TellsKeptTornLostAndResetApart) {
    // Takes the middle generation from save 2 and the other two from save 3, a mixture no single
    // save leaves.
    SaveSet mixed = s3_;
    mixed.generations[1] = s2_.generations[1];
    SaveSet withoutV3 = s3_;
    withoutV3.generations[2].reset();
    SaveSet truncated = s3_;
    truncated.generations[0] = truncated.generations[0]->substr(0, truncated.generations[0]->size() / 2);
    // The third generation stays unset, so writeStore() leaves its key out while the first two get
    // empty values.
    SaveSet launchDefaults;
    launchDefaults.generations[0] = launchDefaults.generations[1] = "";

    struct Case {
        const char* what;
        SaveSet stored;
        int savesStarted;
        bool finished;
        Outcome expected;
        bool keptPrevious;
    };
    // An unfinished session with 3 saves started may have been killed during the third, so s3_ and
    // s2_ are both kept and s2_ also sets keptPrevious; s1_ is lost. A finished session has no
    // save in progress, so after 2 saves only s2_ will do. Empty defaults are fine while save 1 is
    // in progress, but once 2 have started, save 1 was complete and its data must be there.
    const Case cases[] = {
        {"the save in progress landed", s3_, 3, false, Outcome::Kept, false},
        {"the save in progress did not land", s2_, 3, false, Outcome::Kept, true},
        {"two saves back", s1_, 3, false, Outcome::Lost, false},
        {"a finished session's last save", s2_, 2, true, Outcome::Kept, false},
        {"a finished session's save before its last", s1_, 2, true, Outcome::Lost, false},
        {"generations of two saves", mixed, 3, false, Outcome::Torn, false},
        {"a generation missing", withoutV3, 3, false, Outcome::Reset, false},
        {"a generation cut short", truncated, 3, false, Outcome::Reset, false},
        {"the launch's empty defaults before the first save", launchDefaults, 1, false, Outcome::Kept, true},
        {"the launch's empty defaults after a save", launchDefaults, 2, false, Outcome::Reset, false},
        {"a later save than the session made", s3_, 5, false, Outcome::Torn, false},
    };
    for (const Case& c : cases) {
        // Without this a generation the case leaves out would still be in the file from the case
        // before.
        std::filesystem::remove(path_);
        writeStore(c.stored);
        const crashtest::Verdict verdict = crashtest::judgeStore(path_, history_, c.savesStarted, c.finished);
        EXPECT_EQ(verdict.outcome, c.expected) << c.what << ": expected " << crashtest::outcomeName(c.expected)
                                               << ", got " << crashtest::outcomeName(verdict.outcome) << " ("
                                               << verdict.reason << ")";
        EXPECT_EQ(verdict.keptPrevious, c.keptPrevious) << c.what;
    }
}

TEST_F(StoreJudgeTest, AMissingOrDamagedFile) {
    // Nothing has been written to path_ yet, so there is no file. That is fine with no save
    // started; with 2 started the first was complete, so the same absence is a reset.
    EXPECT_EQ(crashtest::judgeStore(path_, history_, 0, false).outcome, Outcome::Kept) << "killed before the store";
    EXPECT_EQ(crashtest::judgeStore(path_, history_, 2, false).outcome, Outcome::Reset) << "a save was completed";

    writeStore(s2_);
    {
        // Opening for both reading and writing keeps the existing content, so only eight bytes
        // change. The stream closes at the end of the block, before the store is judged.
        std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 + 8);  // inside the second page: the table's b-tree
        file.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
    }
    const crashtest::Verdict verdict = crashtest::judgeStore(path_, history_, 2, false);
    EXPECT_EQ(verdict.outcome, Outcome::Torn) << verdict.reason;
}

TEST(SaveHistoryTest, ReadsEachSaveFromTheDumpsBetweenTheTraces) {
    const engine::TemporaryFolder folder("hb_crash_history");
    // Writes one dump file and returns the log line that names it. The null for PASDV3 is a
    // generation that is not in the store, matching std::nullopt in last.
    const auto dump = [&](const std::string& name, const std::string& v1) {
        std::ofstream(folder.file(name)) << R"({"PASD": ")" << v1 << R"(", "PASDV2": "02", "PASDV3": null})";
        return "[info] save data " + folder.file(name) + "\n";
    };
    // No dump follows the last save in the log, so its result is handed over separately.
    SaveSet last;
    last.generations = {std::string("0c"), std::string("02"), std::nullopt};
    // Three saves are expected from four traces: initGameData() is the first, saveGameData() with
    // the saveGameDataV1() after it is the second, and the closing saveGameData() is the third.
    // Dumps a and b agree, so having two between the same saves is no conflict.
    const std::string log = "[debug] ----- initGameData()\n" + dump("a.json", "0a") + dump("b.json", "0a") +
                            "[debug] ----- saveGameData()\n[debug] ----- saveGameDataV1()\n" + dump("c.json", "0b") +
                            "[debug] ----- saveGameData()\n";
    std::string error;
    const auto history = crashtest::SaveHistory::fromReferenceRun(log, last, error);
    ASSERT_TRUE(history) << error;
    EXPECT_EQ(history->saveCount(), 3);
    EXPECT_TRUE(history->after(0)->empty());
    EXPECT_EQ(history->after(1)->generations[0], "0a");
    EXPECT_EQ(history->after(2)->generations[0], "0b");
    EXPECT_EQ(*history->after(3), last);
    EXPECT_EQ(history->latestMatch(*history->after(1)), 1);

    // With a fourth save added, last describes save 4, and nothing is left to show the store after
    // save 3.
    EXPECT_FALSE(crashtest::SaveHistory::fromReferenceRun(log + "[debug] ----- saveGameData()\n", last, error));
    EXPECT_NE(error.find("no dump shows the store after save 3"), std::string::npos) << error;
    // Here the dumps differ, 0a and then 0d, with no save trace to explain the change.
    EXPECT_FALSE(crashtest::SaveHistory::fromReferenceRun(dump("a.json", "0a") + dump("d.json", "0d"), last, error));
    EXPECT_NE(error.find("changed after save 0 with no save between"), std::string::npos) << error;
}

}  // namespace
