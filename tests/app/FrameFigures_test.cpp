// The frame figures of --frame-times: percentiles from the histogram, the frames and script
// lines the recorder writes down, and its minute-by-minute reading of resident memory.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "programs/desktop/DurationHistogram.h"
#include "programs/desktop/FrameRecorder.h"
#include "programs/desktop/ResidentMemory.h"
#include "engine/scene/Scene.h"
#include "testsupport/Files.h"
#include "testsupport/TestWorld.h"

namespace {

// Feeds known durations to the histogram, then drives real frames on a headless driver and reads
// back what the recorder says about them. The fixture's `record` attaches a recorder as the
// director's frame probe, runs the test's frames, detaches it and returns its text; `csvRows`
// parses the file that recorder wrote. Both go through `csvPath_`, so `csvRows` has to come after
// `record`. The histogram takes seconds, and this factor lets the tables speak in microseconds.
constexpr double kMicrosecond = 1e-6;

TEST(DurationHistogramTest, PercentilesAreTheBucketsHoldingTheirRank) {
    struct Case {
        const char* what;
        std::vector<double> microseconds;
        double p50, p99, longest;  // microseconds
    };
    const auto oneToHundred = [] {
        std::vector<double> v;
        // Values in the middle of their buckets cannot slip over an edge when converted to
        // seconds. Rank 50 holds 49.5 and reads as 50; rank 99 holds 98.5 and reads as 99.
        for (int i = 1; i <= 100; ++i) v.push_back(i - 0.5);
        return v;
    };
    std::vector<double> withOneSlow = oneToHundred();
    withOneSlow.back() = 80'000;  // past the timed buckets
    std::vector<double> withTwoSlow = withOneSlow;
    // Index 98 holds the 99th value, the rank p99 asks for. Past the timed buckets there is no
    // edge to report, so the longest, 80'000, is expected and not 70'000.
    withTwoSlow[98] = 70'000;
    const Case cases[] = {
        {"nothing counted", {}, 0, 0, 0},
        {"one", {12.5}, 13, 13, 12.5},
        {"0.5 to 99.5 us", oneToHundred(), 50, 99, 99.5},
        {"the slowest past 50 ms does not move p99", withOneSlow, 50, 99, 80'000},
        {"p99 past 50 ms is the longest", withTwoSlow, 50, 80'000, 80'000},
        {"negative durations count as none", {-3, 2.2}, 1, 3, 2.2},
    };
    for (const Case& c : cases) {
        app::DurationHistogram histogram;
        for (const double us : c.microseconds) histogram.add(us * kMicrosecond);
        // A negative duration still counts: -3 and 2.2 make two, with -3 in the first bucket,
        // which puts p50 at 1.
        EXPECT_EQ(histogram.count(), c.microseconds.size()) << c.what;
        EXPECT_NEAR(histogram.percentile(0.5) / kMicrosecond, c.p50, 1e-6) << c.what;
        EXPECT_NEAR(histogram.percentile(0.99) / kMicrosecond, c.p99, 1e-6) << c.what;
        EXPECT_NEAR(histogram.longest() / kMicrosecond, c.longest, 1e-6) << c.what;
    }
}

TEST(ResidentMemoryTest, TheProcessHoldsSomethingAndItsPeakIsAtLeastThat) {
    const app::ResidentMemory memory = app::readResidentMemory();
    EXPECT_GT(memory.currentKilobytes, 1000) << "a test program holds more than a megabyte";
    EXPECT_GE(memory.peakKilobytes, memory.currentKilobytes);
}

class FrameRecorderTest : public ::testing::Test {
protected:
    FrameRecorderTest() { driver().runScene(engine::Scene::create()); }
    engine::headless::Driver& driver() { return world_.driver(); }

    // Frames recorded by `play` (the recorder is done, and its file closed, when it returns).
    std::string record(const std::function<void(app::FrameRecorder&)>& play) {
        app::FrameRecorder recorder(1.0 / 60);
        EXPECT_TRUE(recorder.writeFramesTo(csvPath_));
        driver().director().setFrameProbe(&recorder);
        play(recorder);
        // The director was given the address of a local, so it must let go of it before the
        // recorder is destroyed on return.
        driver().director().setFrameProbe(nullptr);
        return recorder.describe();
    }
    // The CSV's lines after its header, each split at its commas.
    std::vector<std::vector<std::string>> csvRows() const {
        std::istringstream lines(testsupport::readFile(csvPath_));
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            // Reading up to a comma yields no cell after a trailing one, so a row whose last
            // column is empty comes out a field short.
            for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
            rows.push_back(fields);
        }
        EXPECT_FALSE(rows.empty());
        // The failed expectation above does not end the function, so `front` and `erase` need
        // their own guard against an empty file.
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(),
                      (std::vector<std::string>{"frame", "update_ms", "events_ms", "draw_ms", "present_ms", "script_line",
                                                "resident_kb"}));
            rows.erase(rows.begin());
        }
        return rows;
    }

    testsupport::TestWorld world_{testsupport::TestWorld::headless()};
    // Declared before `csvPath_`, whose initializer asks this folder for its path.
    engine::TemporaryFolder folder_{"hb-frames"};
    std::string csvPath_ = (folder_.path() / "frames.csv").string();
};

TEST_F(FrameRecorderTest, EveryFrameIsWrittenWithTheScriptLineWhoseCommandBeganIt) {
    const std::string figures = record([&](app::FrameRecorder& recorder) {
        recorder.setScriptLine(7);
        driver().step(2);
        // A touch made for line 9 begins the next frame's work, which line 10 ends.
        recorder.setScriptLine(9);
        driver().touchDown({100, 100});
        recorder.setScriptLine(10);
        driver().step();
        driver().director().stopAnimation();
        driver().step(5);  // skipped frames are no frames
    });
    const auto rows = csvRows();
    ASSERT_EQ(rows.size(), 3u);
    const char* const lines[] = {"7", "7", "9"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Stops here on a short row, since the checks below index up to column 6.
        ASSERT_EQ(rows[i].size(), 7u) << "row " << i;
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][5], lines[i]) << "row " << i;
        EXPECT_GE(std::stod(rows[i][1]), std::stod(rows[i][2])) << "events are a part of update";
        EXPECT_GT(std::stol(rows[i][6]), 1000) << "resident kilobytes, row " << i;
    }
    EXPECT_GT(std::stod(rows[2][2]), 0.0) << "the touch is the third frame's";
    EXPECT_EQ(std::stod(rows[0][2]), 0.0);
    // Three frames of 1/60 s are 0.05 s, printed with one decimal as 0.1.
    EXPECT_NE(figures.find("frames   3 (0.1 s of play)\n"), std::string::npos) << figures;
    for (const char* line : {"\nupdate   p50 ", "\ndraw     p50 ", "\npresent  p50 ", "\nresident peak "}) {
        EXPECT_NE(figures.find(line), std::string::npos) << line << " in\n" << figures;
    }
    EXPECT_NE(figures.find("resident by minute (none: under a minute of frames)\n"), std::string::npos) << figures;
    EXPECT_NE(figures.find("resident growth: fewer than two whole minutes of frames\n"), std::string::npos) << figures;
}

TEST_F(FrameRecorderTest, ResidentMemoryIsReadAtEveryWholeMinuteOfFrames) {
    // At 60 frames a second this is 10799 frames, so whole minutes end at frames 3600 and 7200 and
    // the third is one frame away.
    const std::string figures = record([&](app::FrameRecorder&) { driver().step(3 * 3600 - 1); });
    const std::size_t byMinute = figures.find("resident by minute ");
    ASSERT_NE(byMinute, std::string::npos) << figures;
    const std::string line = figures.substr(byMinute, figures.find('\n', byMinute) - byMinute);
    std::istringstream words(line.substr(std::string("resident by minute ").size()));
    std::vector<std::string> readings;
    for (std::string word; words >> word;) readings.push_back(word);
    EXPECT_EQ(readings.size(), 3u) << "two minutes and a frame short of the third, and the unit: " << line;
    EXPECT_NE(figures.find("resident growth from minute 1 to minute 2: "), std::string::npos) << figures;
}

}  // namespace
