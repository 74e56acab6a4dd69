// The desktop program's real-time loop on the manual clock: its waits let virtual time pass, so
// the test sees every second the loop would have slept.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "programs/desktop/MainLoop.h"
#include "testsupport/TestWorld.h"

namespace {

// Polls nothing for `frames` polls, then closes the window.
class ClosingInput final : public engine::InputBackend {
public:
    explicit ClosingInput(int frames) : left_(frames) {}
    void pollInput(std::vector<engine::InputEvent>& out) override {
        if (--left_ < 0) out.push_back({engine::InputKind::Quit});
    }

private:
    int left_;
};

class MainLoopTest : public ::testing::Test {
protected:
    MainLoopTest() { driver.runScene(engine::Scene::create()); }

    // Runs the loop for `frames` frames, calling duringFrame from inside each frame's update.
    void run(int frames, std::function<void(int frame)> duringFrame) {
        int frame = 0;
        director.getScheduler().scheduleForObject([&](float dt) {
            deltas.push_back(dt);
            duringFrame(frame++);
        }, this, 0, engine::kRepeatForever, 0, "probe");
        ClosingInput input(frames);
        EXPECT_EQ(0, app::runInteractive(director, input, [] {}));
        director.getScheduler().unscheduleAllForTarget(this);
    }

    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    engine::Director& director = driver.director();
    engine::ManualClock& clock = driver.clock();
    std::vector<float> deltas;
};

TEST_F(MainLoopTest, WallClockStepsInsideAFrameNeitherStallNorRushTheFrames) {
    struct Case {
        const char* name;
        std::vector<double> steps;  // wall clock steps, one a frame from the third frame on
    };
    const Case cases[] = {
        {"a day back", {-86400.0}},
        {"a year ahead", {365 * 86400.0}},
        {"a year ahead and back", {365 * 86400.0, -365 * 86400.0}},
    };
    for (const Case& c : cases) {
        deltas.clear();
        const double steadyStart = clock.steadyNow();
        const double wallStart = clock.now();
        constexpr int kFrames = 10;
        run(kFrames, [&](int frame) {
            if (frame >= 2 && std::size_t(frame - 2) < c.steps.size()) clock.stepWall(c.steps[std::size_t(frame - 2)]);
        });
        const double interval = director.getAnimationInterval();
        // Ten frames wait ten intervals, whatever the wall clock did meanwhile.
        EXPECT_NEAR(clock.steadyNow() - steadyStart, kFrames * interval, interval * 1.5) << c.name;
        double stepped = 0;
        for (double step : c.steps) stepped += step;
        EXPECT_NEAR(clock.now() - wallStart - stepped, kFrames * interval, interval * 1.5) << c.name;
        ASSERT_FALSE(deltas.empty()) << c.name;
        for (float dt : deltas) EXPECT_LE(dt, interval * 1.01) << c.name << ": no frame is thrown forward";
    }
}

}  // namespace
