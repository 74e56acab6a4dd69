// The back key on the desktop host, in scripted sessions of the program: the quit dialog, whose
// no keeps playing and whose yes saves and exits 0; and, after the publisher took the quit over
// (callback 99), "Quite" to the publisher, whose answer 50 saves and exits 0.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/files/TemporaryFolder.h"
#include "support/ProgramRun.h"

namespace {

class BackKeySessionTest : public ::testing::Test {
protected:
    sdltest::ProgramResult play(const char* session) {
        return sdltest::runProgram(sdltest::hairballProgram(),
                                   {"--headless", "--size", "180x320", "--store", store_, "--script",
                                    std::string(HB_TEST_DATA_DIR) + "/" + session},
                                   {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 120);
    }
    // The record the store holds, as hairball-tool dumps it.
    nlohmann::json saved() {
        const sdltest::ProgramResult dump =
            sdltest::runProgram(sdltest::hairballToolProgram(), {"save-dump", "--store", store_});
        const std::string text = dump.output.substr(dump.output.find('{'));
        return nlohmann::json::parse(text, nullptr, false);
    }

    engine::TemporaryFolder work_{"hb_back_key"};
    std::string store_ = work_.file("store.sqlite");
};

TEST_F(BackKeySessionTest, TheQuitDialogsNoKeepsPlayingAndItsYesSavesAndExits) {
    const sdltest::ProgramResult result = play("back_key_session.txt");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("script line"), std::string::npos) << "every expectation before the yes holds";
    EXPECT_NE(result.output.find("Application finish"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("the session was ended before its script"), std::string::npos);
    const nlohmann::json record = saved();
    ASSERT_FALSE(record.is_discarded());
    EXPECT_EQ(record["record"]["tapCountTotal"], "1") << "the tap after the no was saved at the end";
}

TEST_F(BackKeySessionTest, AfterThePublisherTookTheQuitItsAnswerSavesAndExits) {
    const sdltest::ProgramResult result = play("publisher_quit_session.txt");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("script line"), std::string::npos) << "no dialog was shown";
    EXPECT_NE(result.output.find("C++ call java Quite"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Application finish"), std::string::npos);
    const nlohmann::json record = saved();
    ASSERT_FALSE(record.is_discarded());
    EXPECT_EQ(record["record"]["tapCountTotal"], "1") << "the session's tap was saved at the end";
}

}  // namespace
