#pragma once
// The test driver: a director on the headless backend, a manual clock and an input player for
// input in design points. Every test of the game drives the engine through one of these:
//
//   engine::headless::Driver driver;            // 720 x 1280 frame, clock at a fixed start
//   driver.runScene(MyLayer::createScene());
//   driver.tap({360, 640});                      // down, a frame, up, a frame
//   driver.advance(1.5);                         // frames of 1/60 s, clock moving with them
//   EXPECT_TRUE(driver.tapNode("button_ok"));
//
// Only one driver exists at a time (it installs its director as the current one and a manual
// clock into engine::timeAndChance(); the system clock is restored when it goes).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/event/Event.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/InputPlayer.h"

namespace engine {
class Node;
class Scene;
}

namespace engine::headless {

struct DriverOptions {
    int frameWidth = 720;
    int frameHeight = 1280;
    double startTime = 1'700'000'000.0;   // the manual clock's start, seconds since the epoch
    std::uint32_t seed = 12345;           // seeds engine::random()
    // Added as search paths (absolute). Default: the build's content folder.
    std::vector<std::string> searchPaths;
    // The folder relative search paths (the game's "data") hang off. Default: the folder
    // holding the build's content folder, so "data" finds the build's content.
    std::string resourceRoot;
    std::string writablePath;             // default: a fresh folder under the system temp dir
    // Draws (reads pictures, measures and renders text) instead of the headless backend, for
    // benchmarks on a real renderer; not owned, must outlive the driver. Sound and the platform
    // stay headless.
    RenderBackend* render = nullptr;
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    Director& director() { return *director_; }
    HeadlessBackend& backend() { return backend_; }
    ManualClock& clock() { return *clock_; }
    // The player behind every input and time call below.
    InputPlayer& player() { return *player_; }
    const DriverOptions& options() const { return options_; }

    // Runs (or replaces) the scene and steps one frame so it has entered.
    void runScene(Scene* scene);
    Scene* runningScene() const;
    // Launches an application the way a backend does (launch, then one frame).
    bool launch(Application& application);

    // Frames of the director's frame interval, moving the clock with them.
    void step(int frames = 1) { player_->step(frames); }
    // Frames until `seconds` have passed (the last one shorter when needed).
    void advance(double seconds) { player_->advance(seconds); }
    // One frame of exactly `dt` seconds.
    void stepBy(double dt) { player_->stepBy(dt); }

    // --- Touches in design points (origin bottom left); each call dispatches at once ---------
    using TouchPoint = InputPlayer::TouchPoint;
    void touchDown(Vec2 point, int id = 0) { player_->touch(EventTouch::EventCode::Began, point, id); }
    void touchMove(Vec2 point, int id = 0) { player_->touch(EventTouch::EventCode::Moved, point, id); }
    void touchUp(Vec2 point, int id = 0) { player_->touch(EventTouch::EventCode::Ended, point, id); }
    void touchCancel(Vec2 point, int id = 0) { player_->touch(EventTouch::EventCode::Cancelled, point, id); }
    void touchesDown(const std::vector<TouchPoint>& t) { player_->touches(EventTouch::EventCode::Began, t); }
    void touchesMove(const std::vector<TouchPoint>& t) { player_->touches(EventTouch::EventCode::Moved, t); }
    void touchesUp(const std::vector<TouchPoint>& t) { player_->touches(EventTouch::EventCode::Ended, t); }
    void touchesCancel(const std::vector<TouchPoint>& t) { player_->touches(EventTouch::EventCode::Cancelled, t); }
    // Down, one frame, up, one frame.
    void tap(Vec2 point, int id = 0) { player_->tap(point, id); }
    // Down at `from`, moves in `steps` frames spread over `seconds`, up at `to`, one frame.
    void drag(Vec2 from, Vec2 to, double seconds, int steps = 10, int id = 0) {
        player_->swipe(from, to, seconds, steps, id);
    }

    // The node found by name under the running scene ("//" optional), depth first: null when
    // absent. For reading a node; taps go to the topmost shown one (tapNode).
    Node* findNode(const std::string& name) const;
    // Taps the centre of the topmost shown node of that name. False (and no touch, an error
    // logged) when none is shown.
    bool tapNode(const std::string& name);

    // --- Keys and lifecycle ----------------------------------------------------------------
    void pressKey(KeyCode key) { player_->pressKey(key); }  // pressed, then released
    void pressBack() { pressKey(KeyCode::Back); }
    void enterBackground() { player_->enterBackground(); }
    void enterForeground() { player_->enterForeground(); }
    void resizeFrame(int width, int height);

private:
    DriverOptions options_;
    // The writable folder the driver made itself (none when the options named one); removed
    // with the driver.
    std::unique_ptr<TemporaryFolder> scratch_;
    HeadlessBackend backend_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Director> director_;
    std::unique_ptr<InputPlayer> player_;
};

}  // namespace engine::headless
