// Start-up of the desktop program, headless, on the build's content with a fresh store.
//
// Each iteration starts `hairball --headless` with a script and times it up to the line that
// the script's `dump-save` logs right after the frames of interest (a cheap command), or up to
// the program's exit. The first scene is the logo.
//
// BM_StartToFirstFrame: to the logo's first frame, drawn and presented (goal: under 300 ms).
// BM_StartToExit: the same session to its end, the save at the end and the shutdown included.
// BM_StartThroughTheLogo runs the logo's second of frames and the game scene's first frame, on a
// frame of 72 x 128 pixels so the sixty logo frames cost next to nothing to draw; its time less
// BM_StartToFirstFrameSmall's (the same start at that size) is what the hand-over to the game
// scene costs beyond the logo's second (goal: under 100 ms).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What dump-save logs; the scripts below put it right after the frames they time.
constexpr const char* kMarkLine = "save data ";

// The benchmark programs live in <build>/bench, the game program in <build>/src.
fs::path hairballProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "src" / "hairball";
}

struct Timings {
    double toMark = -1;  // seconds to the marking line; -1 when it never came
    double toExit = -1;  // seconds to the exit; -1 when the program failed
};

// Runs the program once with its output in a pipe, noting when the marking line appears.
Timings timeOneRun(std::vector<char*>& argv) {
    Timings timings;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return timings;
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, ends[1], 1);
    posix_spawn_file_actions_adddup2(&output, ends[1], 2);
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &output, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        return timings;
    }
    std::string log;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
        log.append(buffer, std::size_t(got));
        if (timings.toMark < 0 && log.find(kMarkLine) != std::string::npos) {
            timings.toMark = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        timings.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return timings;
}

// `frames` is the script up to the moment timed; `size` is "" for the default frame.
void runProgram(benchmark::State& state, const char* frames, const std::string& size, double Timings::*measured) {
    const fs::path program = hairballProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("build the hairball program first");
        return;
    }
    const engine::TemporaryFolder scratch{"hb-bench"};
    const fs::path& folder = scratch.path();
    const std::string script = (folder / "start.txt").string();
    std::ofstream(script) << frames << "dump-save " << (folder / "save.json").string() << "\nquit\n";
    const std::string store = (folder / "store.sqlite").string();

    std::vector<std::string> words{program.string(), "--headless", "--store", store, "--script", script};
    if (!size.empty()) words.insert(words.end(), {"--size", size});
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    for (auto _ : state) {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store + suffix, ignored);
        const Timings timings = timeOneRun(argv);
        if (timings.toExit < 0 || timings.*measured < 0) {
            state.SkipWithError("hairball failed");
            break;
        }
        state.SetIterationTime(timings.*measured);
    }
}

constexpr const char* kOneFrame = "wait 0.0166\n";
// The logo hands over in the frame that reaches 1 s; the game scene draws in the next.
constexpr const char* kThroughTheLogo = "wait 1.0333\nexpect-node tap_area visible\n";

void BM_StartToFirstFrame(benchmark::State& state) { runProgram(state, kOneFrame, "", &Timings::toMark); }
void BM_StartToExit(benchmark::State& state) { runProgram(state, kOneFrame, "", &Timings::toExit); }
void BM_StartToFirstFrameSmall(benchmark::State& state) {
    runProgram(state, kOneFrame, "72x128", &Timings::toMark);
}
void BM_StartThroughTheLogo(benchmark::State& state) {
    runProgram(state, kThroughTheLogo, "72x128", &Timings::toMark);
}

BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartToExit)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartToFirstFrameSmall)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartThroughTheLogo)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
