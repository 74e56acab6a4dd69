#pragma once
// The demonstration's progress for the person watching the terminal: it plays for minutes with
// nothing to see headless, so each screenshot is told once its file is written (the command
// after it is about to run), the folder is named once it holds the first one, and a long stretch
// of game time (the wait for the first dream) is told before it is played.

#include <cstdio>
#include <string>
#include <vector>

#include "programs/desktop/Script.h"

namespace app {

class DemoProgress {
public:
    // An empty folder: not a demonstration, nothing is told.
    DemoProgress(std::string folder, const std::vector<ScriptCommand>& commands, std::FILE* out = stdout);
    void beforeCommand(const ScriptCommand& command);

    // Waits at least this long (game seconds) are told before they run.
    static constexpr double kLongWait = 10;

private:
    std::string folder_;
    std::FILE* out_;
    int total_ = 0;
    int taken_ = 0;
    const ScriptCommand* previous_ = nullptr;
};

}  // namespace app
