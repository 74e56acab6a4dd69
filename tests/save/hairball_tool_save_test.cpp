// hairball-tool's store and save-dump commands, run as the built program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "testsupport/Files.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

struct ToolRun {
    int status;
    std::string out, err;
};

class HairballToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool << " is not built";
    }

    ToolRun run(const std::vector<std::string>& words) {
        std::string command = std::string("'") + kTool + "'";
        for (const std::string& word : words) command += " '" + word + "'";
        const std::string out = dir.file("stdout"), err = dir.file("stderr");
        command += " >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
    }

    nlohmann::json dump() {
        const ToolRun r = run({"save-dump", "--store", store});
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false);
    }

    static constexpr const char* kTool = HB_BINARY_DIR "/tools/hairball-tool";
    engine::TemporaryFolder dir{"hb-store"};
    std::string store = dir.file("store.sqlite");
};

TEST_F(HairballToolTest, SaveDumpStartsAFreshStoreAndThenLoadsIt) {
    const nlohmann::json first = dump();
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["cats"][0]["isUnlocked"], true);
    EXPECT_EQ(first["cats"][0]["level"], 1);
    EXPECT_EQ(first["hairball"], "0");
    EXPECT_EQ(first["hairballs"].size(), 0u);

    const ToolRun list = run({"store", "list", "--store", store});
    ASSERT_EQ(list.status, 0) << list.err;
    for (const char* line : {"PASD\tbinary\t", "PASDV2\tbinary\t", "PASDV3\tbinary\t", "resetSaveCount\tinteger\t1\n",
                             "isDisableReviewDialog\tbool\tfalse\n"}) {
        EXPECT_NE(list.out.find(line), std::string::npos) << line << " in\n" << list.out;
    }
    EXPECT_EQ(dump(), first) << "the second start loads what the first one saved";
    EXPECT_EQ(run({"store", "get", "resetSaveCount", "--store", store}).out, "1\n");
}

TEST_F(HairballToolTest, SaveDumpOnADamagedSaveKeepsItAndResets) {
    dump();
    const std::string garbage(333, '\x42');
    writeFile(dir.file("garbage.bin"), garbage);
    ASSERT_EQ(run({"store", "set-blob", "PASD", dir.file("garbage.bin"), "--store", store}).status, 0);

    const nlohmann::json state = dump();
    EXPECT_EQ(state["cats"][0]["level"], 1);
    EXPECT_EQ(run({"store", "get", "resetSaveCount", "--store", store}).out, "2\n");
    ASSERT_EQ(run({"store", "get-blob", "PASD.bad", dir.file("kept.bin"), "--store", store}).status, 0);
    EXPECT_TRUE(readFile(dir.file("kept.bin")) == garbage);
}

TEST_F(HairballToolTest, SaveDumpOnAStoreFileOfGarbageMovesItAside) {
    const std::string garbage(4096, '\x99');
    writeFile(store, garbage);
    const ToolRun r = run({"save-dump", "--store", store});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(nlohmann::json::parse(r.out, nullptr, false).is_discarded());
    EXPECT_NE(r.err.find(".damaged"), std::string::npos) << r.err;
    EXPECT_TRUE(readFile(store + ".damaged") == garbage);
}

TEST_F(HairballToolTest, BlobsGoInAndOutUnchanged) {
    std::string bytes(1000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    writeFile(dir.file("in.bin"), bytes);
    ASSERT_EQ(run({"store", "set-blob", "some key", dir.file("in.bin"), "--store", store}).status, 0);
    ASSERT_EQ(run({"store", "get-blob", "some key", dir.file("out.bin"), "--store", store}).status, 0);
    EXPECT_TRUE(readFile(dir.file("out.bin")) == bytes);
    EXPECT_EQ(run({"store", "get", "some key", "--store", store}).out.substr(0, 8), "00070e15");
}

TEST_F(HairballToolTest, ErrorsGiveOneLineAndAFailingStatus) {
    dump();
    writeFile(dir.file("garbage.sqlite"), std::string(2048, 'x'));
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
        {{"save-dump", "--store", dir.file("no-folder/store.sqlite")}, "cannot open or create a store"},
        {{"save-dump"}, "needs --store"},
        {{"nonsense"}, "unknown command 'nonsense'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const ToolRun r = run(c.words);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent.sqlite"))) << "looking creates nothing";
    EXPECT_EQ(readFile(dir.file("garbage.sqlite")), std::string(2048, 'x')) << "looking changes nothing";
}

}  // namespace
