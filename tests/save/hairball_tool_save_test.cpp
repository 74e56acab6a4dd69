// hairball-tool's store, save-dump, repair and restore commands, run as the built program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/storage/StoreLock.h"
#include "testsupport/Files.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// What one run of the tool left behind: its exit code, or -1 if it did not exit normally, and the
// full text of both output streams.
struct ToolRun {
    int status;
    std::string out, err;
};

// Gives each test its own temporary folder and a path for a store in it. The store file does not
// exist at first; tests create it by running the tool, mostly with repair.
class HairballToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so a tool that was not built
        // gives one clear message instead of a failure for each command.
        ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool << " is not built";
    }

    // Runs the tool through the shell and collects its output from two files in the test's folder,
    // which the next run overwrites. Each word is put in single quotes, so spaces pass through as
    // in 'some key', but a word must not hold a single quote itself.
    ToolRun run(const std::vector<std::string>& words) {
        std::string command = std::string("'") + kTool + "'";
        for (const std::string& word : words) command += " '" + word + "'";
        const std::string out = dir.file("stdout"), err = dir.file("stderr");
        command += " >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so the code has to be taken out
        // with WEXITSTATUS. The -1 matches neither the 0 nor the 1 that tests expect.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
    }

    // Returns the save as parsed JSON. Parsing runs with exceptions off, so bad output comes back
    // as a discarded value that the caller can test for. The check is an EXPECT because a fatal
    // ASSERT cannot be used in a function that returns a value.
    nlohmann::json dump() {
        const ToolRun r = run({"save-dump", "--store", store});
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false);
    }

    static constexpr const char* kTool = HB_BINARY_DIR "/tools/hairball-tool";
    // Has to be declared before store, whose initializer calls dir.file(); members are initialized
    // in the order of declaration.
    engine::TemporaryFolder dir{"hb-store"};
    std::string store = dir.file("store.sqlite");
};

TEST_F(HairballToolTest, RepairStartsAStoreAndSaveDumpThenLoadsIt) {
    const ToolRun repair = run({"repair", "--store", store});
    ASSERT_EQ(repair.status, 0) << repair.err;
    const nlohmann::json first = dump();
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["cats"][0]["isUnlocked"], true);
    EXPECT_EQ(first["cats"][0]["level"], 1);
    EXPECT_EQ(first["hairball"], "0");
    EXPECT_EQ(first["hairballs"].size(), 0u);

    const ToolRun list = run({"store", "list", "--store", store});
    ASSERT_EQ(list.status, 0) << list.err;
    // The lines are key, type and value parted by tabs. For the three binary rows only the key and
    // type are compared. The count of 1 shows that starting a new store counts as one reset.
    for (const char* line : {"PASD\tbinary\t", "PASDV2\tbinary\t", "PASDV3\tbinary\t", "resetSaveCount\tinteger\t1\n",
                             "isDisableReviewDialog\tbool\tfalse\n"}) {
        EXPECT_NE(list.out.find(line), std::string::npos) << line << " in\n" << list.out;
    }
    EXPECT_EQ(dump(), first) << "the second look sees what the repair saved";
    const ToolRun again = run({"repair", "--store", store});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("nothing changed"), std::string::npos) << again.out;
    // Still 1: the second repair found a save it could load and did not start it over, which would
    // have counted up to 2.
    EXPECT_EQ(run({"store", "get", "resetSaveCount", "--store", store}).out, "1\n");
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> folderContents(const engine::TemporaryFolder& folder) {
    // A sorted map, because directory_iterator gives entries in no fixed order and two snapshots
    // must compare equal whenever names and bytes agree.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // run() rewrites these two files each time, so they would differ between snapshots without
        // the tool having touched the store.
        if (entry.path().filename() == "stdout" || entry.path().filename() == "stderr") continue;
        files[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return files;
}

TEST_F(HairballToolTest, InspectionChangesNothingWhateverTheStoreHolds) {
    ASSERT_EQ(run({"repair", "--store", store}).status, 0);
    const std::string garbage(333, '\x42');
    writeFile(dir.file("garbage.bin"), garbage);
    // Replaces one row of a working store, so the database itself still opens and only this
    // generation fails to load. The file junk.sqlite is the other kind of damage, where nothing
    // can be opened as a database.
    ASSERT_EQ(run({"store", "set-blob", "PASD", dir.file("garbage.bin"), "--store", store}).status, 0);
    writeFile(dir.file("junk.sqlite"), std::string(4096, '\x99'));

    // Taken after all the damage is planted; from here on only commands that look are run.
    const auto before = folderContents(dir);
    const ToolRun damaged = run({"save-dump", "--store", store});
    // The damage is reported by status and on the error stream, yet the standard output still has
    // to be complete JSON, which is parsed below.
    EXPECT_EQ(damaged.status, 1) << "a damaged generation is reported";
    EXPECT_NE(damaged.err.find("'PASD' does not load"), std::string::npos) << damaged.err;
    const nlohmann::json shown = nlohmann::json::parse(damaged.out, nullptr, false);
    ASSERT_FALSE(shown.is_discarded()) << damaged.out;
    EXPECT_EQ(shown["cats"][0]["level"], 1) << "shown as the game would start it";
    for (const std::vector<std::string>& look :
         {std::vector<std::string>{"save-dump", "--store", dir.file("junk.sqlite")},
          {"save-dump", "--store", dir.file("absent.sqlite")},
          {"store", "list", "--store", store},
          {"store", "get", "PASD", "--store", store},
          {"store", "list", "--store", dir.file("junk.sqlite")}}) {
        // The result of these runs is not checked, as some of them fail by design. What counts is
        // the folder afterwards: a new absent.sqlite, a renamed junk file or a side file left by
        // the database would show as a difference.
        run(look);
    }
    EXPECT_EQ(folderContents(dir), before) << "nothing created, moved aside, reset or committed";
}

// Covers two sizes of damage. One bad row is copied to 'PASD.bad' and its generation starts over,
// while a file that is no database is renamed as a whole and a new store takes its place.
TEST_F(HairballToolTest, RepairKeepsADamagedSaveAndMovesGarbageAside) {
    ASSERT_EQ(run({"repair", "--store", store}).status, 0);
    const std::string garbage(333, '\x42');
    writeFile(dir.file("garbage.bin"), garbage);
    ASSERT_EQ(run({"store", "set-blob", "PASD", dir.file("garbage.bin"), "--store", store}).status, 0);
    ASSERT_EQ(run({"repair", "--store", store}).status, 0);
    EXPECT_EQ(dump()["cats"][0]["level"], 1);
    // One reset from starting the store and one from the damaged row.
    EXPECT_EQ(run({"store", "get", "resetSaveCount", "--store", store}).out, "2\n");
    ASSERT_EQ(run({"store", "get-blob", "PASD.bad", dir.file("kept.bin"), "--store", store}).status, 0);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
    EXPECT_TRUE(readFile(dir.file("kept.bin")) == garbage);

    const std::string junk(4096, '\x99');
    writeFile(store, junk);
    const ToolRun r = run({"repair", "--store", store});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(".damaged"), std::string::npos) << r.err;
    EXPECT_TRUE(readFile(store + ".damaged") == junk);
    EXPECT_EQ(dump()["cats"][0]["level"], 1);
}

TEST_F(HairballToolTest, ChangesWaitForTheGameHoldingTheStoreToClose) {
    ASSERT_EQ(run({"repair", "--store", store}).status, 0);
    // Made while the store is free, so that the restore in the loop has a good source and the lock
    // is what stops it.
    ASSERT_EQ(run({"backup", "--store", store, "--out", dir.file("copy.sqlite")}).status, 0);
    writeFile(dir.file("blob.bin"), "x");
    engine::StoreLock::Outcome outcome{};
    std::string message;
    // The test process holds the lock for as long as this pointer owns it, and the tool runs as a
    // separate process, so the two meet as the game and the tool would.
    auto game = engine::StoreLock::acquire(store, outcome, message);  // as a running game holds it
    ASSERT_TRUE(game) << message;
    // Read before the refused commands, to show afterwards that none of them wrote a part of its
    // change before giving up.
    const std::string held = readFile(store);
    for (const std::vector<std::string>& change :
         {std::vector<std::string>{"restore", "--store", store, "--from", dir.file("copy.sqlite")},
          {"repair", "--store", store},
          {"store", "set-blob", "PASD", dir.file("blob.bin"), "--store", store}}) {
        const ToolRun r = run(change);
        EXPECT_EQ(r.status, 1) << change[0];
        EXPECT_NE(r.err.find("the game is open on"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readFile(store), held);
    EXPECT_EQ(run({"save-dump", "--store", store}).status, 0) << "looking needs no lock";
    // Destroys the lock, and the same restore that was refused in the loop now goes through.
    game.reset();
    EXPECT_EQ(run({"restore", "--store", store, "--from", dir.file("copy.sqlite")}).status, 0);
}

TEST_F(HairballToolTest, BlobsGoInAndOutUnchanged) {
    std::string bytes(1000, '\0');
    // The cast keeps the low byte of i * 7. As 7 is odd, the first 256 positions give each byte
    // value once, among them zero, line breaks and quotes, which a transfer handled as text could
    // alter.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    writeFile(dir.file("in.bin"), bytes);
    // No repair runs first, so this also shows that set-blob creates a store that is not there
    // yet.
    ASSERT_EQ(run({"store", "set-blob", "some key", dir.file("in.bin"), "--store", store}).status, 0);
    ASSERT_EQ(run({"store", "get-blob", "some key", dir.file("out.bin"), "--store", store}).status, 0);
    EXPECT_TRUE(readFile(dir.file("out.bin")) == bytes);
    // For binary values get prints hex, two digits a byte: the first four bytes are 0, 7, 14 and
    // 21, which read 00 07 0e 15.
    EXPECT_EQ(run({"store", "get", "some key", "--store", store}).out.substr(0, 8), "00070e15");
}

TEST_F(HairballToolTest, ErrorsGiveOneLineAndAFailingStatus) {
    ASSERT_EQ(run({"repair", "--store", store}).status, 0);
    writeFile(dir.file("garbage.sqlite"), std::string(2048, 'x'));
    // Pairs the words of a command line with a part of the message it must give. The store is
    // repaired beforehand, so cases that name it fail for their own reason and not for want of a
    // store.
    const struct {
        std::vector<std::string> words;
        const char* says;
    } cases[] = {
        {{"store", "frobnicate", "--store", store}, "unknown subcommand 'frobnicate'"},
        {{"store", "--store", store}, "needs a subcommand"},
        {{"store", "list"}, "needs --store"},
        {{"store", "get", "--store", store}, "usage: store get KEY"},
        {{"store", "get", "noSuchKey", "--store", store}, "no key 'noSuchKey'"},
        {{"store", "get-blob", "resetSaveCount", dir.file("x.bin"), "--store", store}, "not binary"},
        {{"store", "get-blob", "PASD", dir.file("no-folder/x.bin"), "--store", store}, "cannot write"},
        {{"store", "set-blob", "PASD", dir.file("missing.bin"), "--store", store}, "cannot read"},
        {{"store", "list", "--store", dir.file("absent.sqlite")}, "no store at"},
        {{"store", "list", "--store", dir.file("garbage.sqlite")}, "not a database"},
        {{"save-dump", "--store", dir.file("no-folder/store.sqlite")}, "no store at"},
        {{"save-dump", "--store", dir.file("absent.sqlite")}, "no store at"},
        {{"repair"}, "usage: repair --store PATH"},
        {{"save-dump"}, "needs --store"},
        {{"nonsense"}, "unknown command 'nonsense'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const ToolRun r = run(c.words);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Exactly one line break, so neither a longer usage text nor a second message may follow;
        // standard output stays empty, so a script reading it gets no half result.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent.sqlite"))) << "looking creates nothing";
    EXPECT_EQ(readFile(dir.file("garbage.sqlite")), std::string(2048, 'x')) << "looking changes nothing";
}

}  // namespace
