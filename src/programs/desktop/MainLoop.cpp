#include "programs/desktop/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "programs/desktop/InputRouter.h"
#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"

namespace app {

namespace {

// A frame never claims more than this, so a stall (or a jump of the wall clock) does not
// throw the game forward.
constexpr double kLongestFrame = 0.25;
// How often input is looked at while the frame loop is stopped (in the background).
constexpr double kBackgroundPoll = 0.05;

void sleepSeconds(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

void finishSession(engine::Director& director, AppDelegate& app) {
    if (!app.inBackground()) director.enterBackground();
}

int runInteractive(engine::Director& director, engine::InputBackend& input, AppDelegate& app) {
    std::vector<engine::InputEvent> inputs;
    double last = engine::clockNow();
    while (!director.isEnded()) {
        inputs.clear();
        input.pollInput(inputs);
        for (const auto& happening : inputs) {
            if (happening.kind == engine::InputKind::FrameResized) {
                engine::logInfo("frame %dx%d", int(happening.x), int(happening.y));
            }
            if (!routeInput(director, happening)) {
                engine::logInfo("quit");
                finishSession(director, app);
                return 0;
            }
        }
        const double interval = director.getAnimationInterval();
        const double now = engine::clockNow();
        const double dt = std::clamp(now - last, 0.0, kLongestFrame);
        last = now;
        if (!director.isAnimating()) {
            sleepSeconds(kBackgroundPoll);
            continue;
        }
        director.stepFrame(float(dt));
        sleepSeconds(interval - (engine::clockNow() - now));
    }
    finishSession(director, app);
    return 0;
}

}  // namespace app
