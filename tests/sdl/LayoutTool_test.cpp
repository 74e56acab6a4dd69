// hairball-tool layout: one layout file to a PNG with the real renderer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/ProgramRun.h"
#include "support/SdlTestSupport.h"
#include "support/TestContent.h"

namespace {

namespace fs = std::filesystem;

// Runs the real tool as a separate process for each case and judges it by its exit status, its
// output and the PNG it writes. Tests go through layout(), which puts the subcommand first and
// blanks DISPLAY, so no case depends on a screen. The fixture's content folder is the input and a
// temporary folder takes the pictures. A failed check in SetUp keeps the test body from running.
class LayoutToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content_.ok());
        ASSERT_TRUE(fs::exists(sdltest::hairballToolProgram()));
    }
    sdltest::ProgramResult layout(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        args.insert(args.begin(), "layout");
        env["DISPLAY"] = "";
        return sdltest::runProgram(sdltest::hairballToolProgram(), args, env);
    }
    sdltest::TestContent content_;
    engine::TemporaryFolder out_{"hb_sdl"};
};

// Each channel may be off by at most 5, so red passes from 239 to 249; alpha is not looked at.
bool isBackground(sdltest::Rgba p) { return std::abs(p.r - 0xf4) < 6 && std::abs(p.g - 0xe4) < 6 && std::abs(p.b - 0xc8) < 6; }

TEST_F(LayoutToolTest, RendersALayoutAtAFrameOfItsAnimation) {
    const std::string still = out_.file("still.png");
    const std::string turned = out_.file("turned.png");
    // By content path and by file path; the temporary folder is not needed.
    auto result = layout({"cs/common/a_showcase.csb", "--out", still, "--data", content_.folder()},
                         {{"TMPDIR", out_.file("no-such-folder")}});
    ASSERT_EQ(result.status, 0) << result.output;
    // The same layout again, now by its full path and part-way through the animation, so the two
    // pictures differ only by the turn.
    result = layout({content_.folder() + "/cs/common/a_showcase.csb", "--anim", "spin", "--frame", "30", "--out",
                     turned, "--data", content_.folder()});
    ASSERT_EQ(result.status, 0) << result.output;

    const auto a = sdltest::readPng(still);
    const auto b = sdltest::readPng(turned);
    ASSERT_EQ(a.width, 720);
    ASSERT_EQ(b.height, 1280);
    // "spin" turns the first sprite (centre 120, 850) by 90 degrees over 60 frames: at frame 30
    // the corners of its still rectangle are empty.
    const int cornerX = 120 - 46, cornerY = 1279 - (850 + 30);
    // Layout heights count up from the bottom and PNG rows down from the top, hence the 1279
    // minus. The point 46 left of and 30 above the centre is column 74, row 1279 - 880 = 399, and
    // the same pixel is read in both pictures.
    EXPECT_FALSE(isBackground(a.at(cornerX, cornerY)));
    EXPECT_TRUE(isBackground(b.at(cornerX, cornerY)));
    EXPECT_TRUE(isBackground(b.at(20, 600))) << "the rest is drawn as well";
}

TEST_F(LayoutToolTest, LandscapeLayoutsGetALandscapeFrame) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool reads it.
    std::ofstream(content_.folder() + "/cs/common/wide.csb")
        << "<Layout width=\"1280\" height=\"720\"><Panel width=\"1280\" height=\"720\" backgroundColor=\"#102030\"/></Layout>";
    const std::string png = out_.file("wide.png");
    const auto result = layout({"cs/common/wide.csb", "--out", png, "--data", content_.folder()});
    ASSERT_EQ(result.status, 0) << result.output;
    const auto shot = sdltest::readPng(png);
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    // Ten pixels in from the right and bottom edges: the panel's blue there shows that it fills
    // the wide frame to its far corner.
    EXPECT_EQ(shot.at(1270, 710).b, 0x30);
}

TEST_F(LayoutToolTest, ReportsWhatItCannotDo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string data = content_.folder();
    const std::string png = out_.file("x.png");
    // Each row pairs arguments with a part of the message they must bring. The first passes none,
    // so the tool sees only its subcommand; "-3" must be taken as the value of --frame and refused
    // as such.
    const Case cases[] = {
        {{}, "needs a layout FILE"},
        {{"cs/common/a_showcase.csb", "--data", data}, "needs --out PNG"},
        {{"cs/common/missing.csb", "--out", png, "--data", data}, "no layout file"},
        {{"cs/zh-Hans/c_broken.csb", "--out", png, "--data", data}, "cannot load"},
        {{"cs/common/a_showcase.csb", "--anim", "dance", "--out", png, "--data", data}, "no animation \"dance\""},
        {{"cs/common/a_showcase.csb", "--frame", "3", "--out", png, "--data", data}, "--frame needs --anim"},
        {{"cs/common/a_showcase.csb", "--anim", "spin", "--frame", "-3", "--out", png, "--data", data}, "--frame wants"},
        {{"cs/common/a_showcase.csb", "--zoom", "2", "--out", png}, "unknown option \"--zoom\""},
        {{"cs/common/a_showcase.csb", "--data", data, "--out", out_.file("no/folder/x.png")}, "cannot write"},
    };
    // The checks in the loop do not stop the test, so one run reports all the rows that fail.
    for (const auto& c : cases) {
        const auto result = layout(c.args);
        EXPECT_EQ(result.status, 1) << c.message << "\n" << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << result.output;
    }
    // Most rows name this same PNG, so one check at the end shows that none of those refusals left
    // a picture behind.
    EXPECT_FALSE(fs::exists(png));
}

}  // namespace
