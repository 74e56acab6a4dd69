/*
 * Reports a scripted session's progress one command behind: each call first tells of the
 * screenshot the previous call was given, then announces a long wait before it runs.
 */
#include "programs/desktop/DemoProgress.h"

#include <algorithm>
#include <utility>

namespace app {

DemoProgress::DemoProgress(std::string folder, const std::vector<ScriptCommand>& commands, std::FILE* out)
    : folder_(std::move(folder)), out_(out) {
    if (folder_.empty()) return;
    total_ = int(std::count_if(commands.begin(), commands.end(),
                               [](const ScriptCommand& c) { return c.kind == ScriptCommandKind::Screenshot; }));
    std::fprintf(out_, "hairball: playing the demonstration headless (%d screenshots to take)\n", total_);
    std::fflush(out_);
}

void DemoProgress::beforeCommand(const ScriptCommand& command) {
    if (folder_.empty()) return;
    // A screenshot is told only when another command follows it. The demonstration scripts end
    // with quit, so their last one is told too.
    if (previous_ && previous_->kind == ScriptCommandKind::Screenshot) {
        ++taken_;
        if (taken_ == 1) std::fprintf(out_, "hairball: demo screenshots in %s\n", folder_.c_str());
        std::fprintf(out_, "hairball: demo screenshot %d of %d: %s\n", taken_, total_, previous_->text.c_str());
        std::fflush(out_);
    }
    if (command.kind == ScriptCommandKind::Wait && command.seconds >= kLongWait) {
        std::fprintf(out_, "hairball: demo: playing %.0f s of the game before the next screenshot\n", command.seconds);
        std::fflush(out_);
    }
    // Only the address is kept, so the command must stay alive and in place until the next call.
    previous_ = &command;
}

}  // namespace app
