// Start-up of the desktop program, headless: from process start to the first presented frame.
//
// Each iteration starts `hairball --headless` with a fresh store on the build's content and a
// script that runs one frame and quits, and waits for it to exit. The time measured therefore
// also holds the save at the end and the shutdown: it is an upper bound of the time to the first
// presented frame (goal: under 300 ms). The first scene is the logo.
//
// BM_StartThroughTheLogo runs the logo's second of frames and the game scene's first frame, on a
// frame of 72 x 128 pixels so the sixty logo frames cost next to nothing to draw; its time less
// BM_StartToFirstFrameSmall's (the same start at that size) is what the hand-over to the game
// scene costs beyond the logo's second (goal: under 100 ms).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The benchmark programs live in <build>/bench, the game program in <build>/src.
fs::path hairballProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "src" / "hairball";
}

// `script` runs in a fresh store; `size` is "" for the default frame.
void runProgram(benchmark::State& state, const char* scriptText, const std::string& size) {
    const fs::path program = hairballProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("build the hairball program first");
        return;
    }
    const engine::TemporaryFolder scratch{"hb-bench"};
    const fs::path& folder = scratch.path();
    const std::string script = (folder / "first_frame.txt").string();
    std::ofstream(script) << scriptText;
    const std::string store = (folder / "store.sqlite").string();

    std::vector<std::string> words{program.string(), "--headless", "--store", store, "--script", script, "--log", (folder / "log.txt").string()};
    if (!size.empty()) words.insert(words.end(), {"--size", size});
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store + suffix, ignored);
        state.ResumeTiming();
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start hairball");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("hairball failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
constexpr const char* kOneFrame = "wait 0.0166\nquit\n";
// The logo hands over in the frame that reaches 1 s; the game scene draws in the next.
constexpr const char* kThroughTheLogo = "wait 1.0333\nexpect-node tap_area visible\nquit\n";

void BM_StartToFirstFrame(benchmark::State& state) { runProgram(state, kOneFrame, ""); }
void BM_StartToFirstFrameSmall(benchmark::State& state) { runProgram(state, kOneFrame, "72x128"); }
void BM_StartThroughTheLogo(benchmark::State& state) { runProgram(state, kThroughTheLogo, "72x128"); }

BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartToFirstFrameSmall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartThroughTheLogo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
