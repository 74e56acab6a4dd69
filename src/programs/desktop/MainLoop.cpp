#include "programs/desktop/MainLoop.h"

#include <algorithm>
#include <vector>

#include "app/AppDelegate.h"
#include "programs/desktop/InputRouter.h"
#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"

namespace app {

namespace {

// A frame never claims more than this, so a stall does not throw the game forward.
constexpr double kLongestFrame = 0.25;
// How often input is looked at while the frame loop is stopped (in the background).
constexpr double kBackgroundPoll = 0.05;

}  // namespace

void finishSession(engine::Director& director, AppDelegate& app) {
    if (!app.inBackground()) director.enterBackground();
}

int runInteractive(engine::Director& director, engine::InputBackend& input, const std::function<void()>& finish) {
    std::vector<engine::InputEvent> inputs;
    // Frames are paced on the steady clock: a wall clock set back a day must not sleep a day.
    double last = engine::steadyNow();
    while (!director.isEnded()) {
        inputs.clear();
        input.pollInput(inputs);
        for (const auto& happening : inputs) {
            if (happening.kind == engine::InputKind::FrameResized) {
                engine::logInfo("frame %dx%d", int(happening.x), int(happening.y));
            }
            if (!routeInput(director, happening)) {
                engine::logInfo("quit");
                finish();
                return 0;
            }
        }
        const double interval = director.getAnimationInterval();
        const double now = engine::steadyNow();
        const double dt = std::clamp(now - last, 0.0, kLongestFrame);
        last = now;
        if (!director.isAnimating()) {
            engine::sleepFor(kBackgroundPoll);
            continue;
        }
        director.stepFrame(float(dt));
        engine::sleepFor(interval - (engine::steadyNow() - now));
    }
    finish();
    return 0;
}

}  // namespace app
