#pragma once
// Plays a parsed script against the running game in virtual time.
//
// Every frame is 1/60 s: the manual clock moves on by that much, then the director runs the
// frame. Touches use id 0 and are given in design points, turned into frame pixels through the
// director's design resolution. A tap is down, a frame, up, a frame; a swipe moves once a frame
// over its duration; `away` is the background sequence, both clocks moved on, the foreground
// sequence. describe-room prints the room's debug description and writes it to the log. Failed
// expectations (expect-node, expect-state, count-nodes) are logged with their line and the run
// goes on; a command that
// cannot be carried out (a node to tap that is not shown, a file that cannot be written) stops
// it. Relative files are taken from the working folder.

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/Script.h"
#include "engine/backend/Backend.h"

class MainRoomLayer;

namespace engine {
class Director;
class ManualClock;
class Node;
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
    // The node tap-node means: the first from the top of the drawing order, or the #N-th in
    // reading order; null when there is none.
    engine::Node* nodeToTap(const ScriptCommand& command) const;
    // The game scene's room under `node`, or null.
    static const MainRoomLayer* findRoom(const engine::Node* node);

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
