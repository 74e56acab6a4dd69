#pragma once
// Plays a parsed script against the running game in virtual time, each command mapped onto the
// input player (engine/headless/InputPlayer.h): frames of the director's interval (1/60 s) with
// the manual clock moving along, touches with id 0 in design points, `tap-node` (and
// `expect-text`, which reads a text) on the topmost shown node of that name (or, with #N, the
// Nth in reading order). After a tap, a key, a foreground and an away one more frame runs.
// describe-room prints the room's debug description and writes it to the log. Failed
// expectations (expect-node, expect-state, expect-text, count-nodes) are logged with their line
// and the run goes on; a command that cannot be carried out (a node to tap that is not shown, a
// file that cannot be written) stops it.
// Relative files are taken from the working folder; with an output folder, every file a command
// writes is a plain name inside it and any other name stops the run. dump-save writes the three save generations
// exactly as the store holds them (hex), for checks that compare saves byte for byte.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "programs/desktop/Script.h"
#include "engine/backend/Backend.h"
#include "engine/headless/InputPlayer.h"

class MainRoomLayer;

namespace engine {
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
    // Told of every command just before it runs (the frame figures name the line). Optional.
    void setCommandObserver(std::function<void(const ScriptCommand&)> observer) {
        commandObserver_ = std::move(observer);
    }

    // Confines every file the script writes to this folder (a script from outside the machine).
    void setOutputFolder(std::string folder) { outputFolder_ = std::move(folder); }

    ScriptOutcome run(const std::vector<ScriptCommand>& commands);

private:
    // Reads the window's input before a frame; false once a quit came or the game ended.
    bool readLiveInput();
    bool runOne(const ScriptCommand& command, ScriptOutcome& outcome);
    // Where a command writes the file it names; empty when the output folder refuses the name.
    std::string outputPath(const std::string& name) const;
    // The game scene's room under `node`, or null.
    static const MainRoomLayer* findRoom(const engine::Node* node);

    engine::Director& director_;
    engine::ManualClock& clock_;
    engine::headless::InputPlayer player_;
    StateDump stateDump_;
    engine::InputBackend* liveInput_ = nullptr;
    std::function<void(const ScriptCommand&)> commandObserver_;
    std::vector<engine::InputEvent> liveInputs_;  // reused every frame
    std::string outputFolder_;  // empty: files anywhere, relative to the working folder
    bool quit_ = false;
};

}  // namespace app
