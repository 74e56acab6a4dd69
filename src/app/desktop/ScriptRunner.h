#pragma once
// Plays a parsed script against the running game in virtual time.
//
// Every frame is 1/60 s: the manual clock moves on by that much, then the director runs the
// frame. Touches use id 0 and are given in design points, turned into frame pixels through the
// director's design resolution. A tap is down, a frame, up, a frame; a swipe moves once a frame
// over its duration; `away` is the background sequence, both clocks moved on, the foreground
// sequence. Failed expectations are logged with their line and the run goes on; a command that
// cannot be carried out (a node to tap that is not shown, a file that cannot be written) stops
// it. Relative files are taken from the working folder. dump-save writes the three save
// generations exactly as the store holds them (hex), for checks that compare saves byte for byte.

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/Script.h"
#include "engine/backend/Backend.h"

namespace engine {
class Director;
class ManualClock;
}

namespace app {

struct ScriptOutcome {
    int status = 0;           // 0 when everything ran and held
    bool quitEarly = false;   // the window closed or a quit signal came during the run
    int failedLine = 0;       // the first line that failed, 0 when none
};

class ScriptRunner {
public:
    // The game record as JSON text (for dump-state).
    using StateDump = std::function<std::string()>;

    ScriptRunner(engine::Director& director, engine::ManualClock& clock, StateDump stateDump);
    // Real input is still read during the run (a window stays responsive, may be resized and
    // closed); its touches, keys and lifecycle changes are ignored. Optional.
    void setLiveInput(engine::InputBackend* input) { liveInput_ = input; }

    ScriptOutcome run(const std::vector<ScriptCommand>& commands);

    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    // Runs frames for `seconds` (at least one when `atLeastOne`); false when a quit came.
    bool frames(double seconds, bool atLeastOne = false);
    bool frame();
    void touch(int kind, float designX, float designY);
    bool runOne(const ScriptCommand& command, ScriptOutcome& outcome);

    engine::Director& director_;
    engine::ManualClock& clock_;
    StateDump stateDump_;
    engine::InputBackend* liveInput_ = nullptr;
    std::vector<engine::InputEvent> liveInputs_;  // reused every frame
    bool quit_ = false;
    double origin_ = 0;           // the clock at the run's start, plus the time spent away
    long long frameCount_ = 0;    // frames since the run's start
};

}  // namespace app
