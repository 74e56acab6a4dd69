// Start-up of the desktop program, headless, on the build's content with a fresh store.
//
// Each iteration starts `hairball --headless` with a script that runs one frame, dumps the save
// data (a cheap command that logs a line) and quits. BM_StartToFirstFrame is the time from the
// process's start to that line: the launch, the first scene and its first frame drawn and
// presented (goal: under 300 ms). BM_StartToExit goes on to the end: the save at the end and the
// shutdown are in it too.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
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

constexpr const char* kFirstFrameLine = "save data ";

// The benchmark programs live in <build>/bench, the game program in <build>/src.
fs::path hairballProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "src" / "hairball";
}

struct Timings {
    double toFirstFrame = -1;  // seconds to the first-frame line; -1 when it never came
    double toExit = -1;        // seconds to the exit; -1 when the program failed
};

// Runs the program once with its output in a pipe, noting when the first-frame line appears.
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
        if (timings.toFirstFrame < 0 && log.find(kFirstFrameLine) != std::string::npos) {
            timings.toFirstFrame = std::chrono::duration<double>(Clock::now() - start).count();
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

void runStartUps(benchmark::State& state, double Timings::*measured) {
    const fs::path program = hairballProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("build the hairball program first");
        return;
    }
    const engine::TemporaryFolder scratch{"hb-bench"};
    const fs::path& folder = scratch.path();
    const std::string script = (folder / "first_frame.txt").string();
    std::ofstream(script) << "wait 0.0166\ndump-save " << (folder / "save.json").string() << "\nquit\n";
    const std::string store = (folder / "store.sqlite").string();

    std::vector<std::string> words{program.string(), "--headless", "--store", store, "--script", script};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    for (auto _ : state) {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store + suffix, ignored);
        const Timings timings = timeOneRun(argv);
        if (timings.*measured < 0) {
            state.SkipWithError("hairball failed or never showed its first frame");
            break;
        }
        state.SetIterationTime(timings.*measured);
    }
}

void BM_StartToFirstFrame(benchmark::State& state) { runStartUps(state, &Timings::toFirstFrame); }
void BM_StartToExit(benchmark::State& state) { runStartUps(state, &Timings::toExit); }

BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartToExit)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
