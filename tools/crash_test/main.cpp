// hairball-crash-test: kills `hairball` with SIGKILL at random moments of a scripted session
// and checks that the store it leaves holds exactly one completed save (docs/crash-test.md).
//
//   hairball-crash-test --hairball PROGRAM --data DIR [--trials N] [--jobs N] [--seed N]
//                       [--script FILE] [--work DIR]
//
// Exit status: 0 when every trial kept its save, 1 when any was torn, lost or reset or a session
// misbehaved, 2 for a bad command line or a reference run that failed.

#include <atomic>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PlayScript.h"
#include "SaveHistory.h"
#include "SessionRun.h"
#include "StoreJudge.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using namespace crashtest;

// A kill right after a save begins lands within this long of its trace.
constexpr double kSaveWindowSeconds = 0.0005;
// Limits the reference session and each trial alike. A trial that reaches it counts as a failed
// session, not as a planned kill.
constexpr double kSessionTimeoutSeconds = 300;
// The session's own seed and clock, the same in every run, so every run saves the same bytes.
constexpr const char* kGameSeed = "7";
constexpr const char* kGameClock = "1800000000";

struct Options {
    std::string hairball, data, scriptFile, work;
    int trials = 1000;
    int jobs = 2;
    std::uint32_t seed = 0;
    bool seedGiven = false;
};

const char* const kUsage =
    "usage: hairball-crash-test --hairball PROGRAM --data DIR [--trials N] [--jobs N] [--seed N]\n"
    "                           [--script FILE] [--work DIR]\n";

// The whole text must be used up, so "12x" fails, and so do empty text and a leading space. For
// the unsigned seed a minus sign is refused as well.
bool parseNumber(const std::string& text, auto& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Options come in pairs of word and value, so a last word standing alone is an error before it is
// even looked up. A repeated option keeps its last value. error must be empty on entry, because
// the result at the end is read from it.
bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (i + 1 >= argc) {
            error = word + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        bool ok = true;
        if (word == "--hairball") o.hairball = value;
        else if (word == "--data") o.data = value;
        else if (word == "--script") o.scriptFile = value;
        else if (word == "--work") o.work = value;
        else if (word == "--trials") ok = parseNumber(value, o.trials) && o.trials > 0;
        else if (word == "--jobs") ok = parseNumber(value, o.jobs) && o.jobs > 0;
        else if (word == "--seed") ok = o.seedGiven = parseNumber(value, o.seed);
        else {
            error = "unknown option " + word;
            return false;
        }
        if (!ok) {
            error = word + " wants a positive whole number, got \"" + value + "\"";
            return false;
        }
    }
    if (o.hairball.empty() || o.data.empty()) error = "--hairball and --data are needed";
    return error.empty();
}

// Each element reaches the program as one argument without a shell, so paths with spaces need no
// quoting. Runs differ only in their store and script.
std::vector<std::string> sessionArgs(const Options& o, const std::string& store, const std::string& script) {
    return {"--headless", "--size", "720x1280", "--data", o.data, "--store", store,
            "--seed", kGameSeed, "--clock", kGameClock, "--script", script};
}

// The debug log carries the save traces that time the kills and number the saves. The two empty
// display entries replace any inherited from this process's environment.
const std::vector<std::string> kSessionEnv{"HB_LOG_DEBUG=1", "DISPLAY=", "WAYLAND_DISPLAY="};

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// The counters are atomic because the workers raise them at the same time. Each trial adds to
// trials and to exactly one of failures, finished, killedAtRandom and killedInSave. The verdict
// counters then divide the judged trials further, so they overlap with those groups.
struct Figures {
    std::atomic<int> trials{0}, killedAtRandom{0}, killedInSave{0}, finished{0}, keptPrevious{0};
    std::atomic<int> torn{0}, lost{0}, resets{0}, failures{0};
};

// Plays the trials on several threads against one reference history. Options, script path and
// history are const and read by the workers without a lock. What changes is the trial counter, the
// figures, and whatever the two mutexes guard.
class CrashTest {
public:
    CrashTest(Options options, std::string script, SaveHistory history, double referenceSeconds)
        : o_(std::move(options)), script_(std::move(script)), history_(std::move(history)),
          referenceSeconds_(referenceSeconds) {}

    void run() {
        std::vector<std::thread> workers;
        for (int j = 0; j < o_.jobs; ++j) {
            workers.emplace_back([this] {
                // next_++ hands out each trial number once, whichever worker asks. With 1000
                // trials and 2 jobs the numbers 0 to 999 are played, and the workers stop on
                // drawing 1000 and 1001. Surplus workers end at once.
                for (int trial; (trial = next_++) < o_.trials;) runTrial(trial);
            });
        }
        // After the joins no thread changes the figures any more, so main reads final numbers.
        for (std::thread& worker : workers) worker.join();
    }

    const Figures& figures() const { return figures_; }

private:
    // Even trials die at a moment of the whole session, odd ones within moments of a save's start.
    KillPlan planFor(int trial) const {
        // The generator depends on the seed and the trial number alone, not on the worker or the
        // order of trials: seed 5 and trial 3 start it with 8. The same seed therefore plans the
        // same kills for the same reference length and number of saves.
        engine::Random chance(o_.seed + std::uint32_t(trial));
        KillPlan plan;
        if (trial % 2 == 0) {
            plan.when = KillPlan::When::AfterSeconds;
            // The reference time includes the dumps, which the trials' script lacks, so a trial
            // can end before its kill. It is then counted as finished and judged as a complete
            // session.
            plan.seconds = chance.nextReal(0, referenceSeconds_);
        } else {
            plan.when = KillPlan::When::AfterSaveBegins;
            plan.save = chance.nextInt(1, history_.saveCount());
            plan.seconds = chance.nextReal(0, kSaveWindowSeconds);
        }
        return plan;
    }

    // Plays one session in a folder of its own, so trials running side by side never share a
    // store. It then sorts the result into a failed session or a judged one. The folder is removed
    // when nothing was wrong, and otherwise kept with the session's log beside the store.
    void runTrial(int trial) {
        const fs::path folder = fs::path(o_.work) / ("trial-" + std::to_string(trial));
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        const std::string store = (folder / "store.sqlite").string();
        const KillPlan plan = planFor(trial);
        const SessionResult session =
            runSession(o_.hairball, sessionArgs(o_, store, script_), kSessionEnv, plan, kSessionTimeoutSeconds);
        ++figures_.trials;

        std::string problem;
        Verdict verdict;
        // A child that died of some other signal has exit status -1 and was not killed by plan, so
        // it lands here too. Failed sessions are not judged.
        if (!session.started || session.timedOut || (!session.killed && session.exitStatus != 0)) {
            ++figures_.failures;
            problem = !session.started ? "did not start" : session.timedOut ? "timed out" : "ended with status " +
                                                                                 std::to_string(session.exitStatus);
        } else {
            if (!session.killed) ++figures_.finished;
            else if (plan.when == KillPlan::When::AfterSeconds) ++figures_.killedAtRandom;
            else ++figures_.killedInSave;
            // The log was read to its end after the kill, so this count includes a save that began
            // between the planned trace and the child's death.
            const int saves = countSaveStarts(session.log);
            {
                // The lock covers only the judging, so the other sessions go on running in
                // parallel.
                const std::lock_guard<std::mutex> oneAtATime(judging_);
                verdict = judgeStore(store, history_, saves, !session.killed);
            }
            if (verdict.keptPrevious) ++figures_.keptPrevious;
            if (verdict.outcome == Outcome::Torn) ++figures_.torn;
            if (verdict.outcome == Outcome::Lost) ++figures_.lost;
            if (verdict.outcome == Outcome::Reset) ++figures_.resets;
            if (verdict.outcome != Outcome::Kept) {
                problem = std::string(outcomeName(verdict.outcome)) + ": " + verdict.reason + " (" +
                          std::to_string(saves) + " saves begun)";
            }
        }
        if (problem.empty()) {
            fs::remove_all(folder, ignored);
            return;
        }
        writeText((folder / "session.log").string(), session.log);
        const std::lock_guard<std::mutex> oneAtATime(printing_);
        std::printf("trial %d: %s; kept in %s\n", trial, problem.c_str(), folder.c_str());
        // Flushing shows a failed trial at once, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }

    const Options o_;
    const std::string script_;
    const SaveHistory history_;
    const double referenceSeconds_;
    std::atomic<int> next_{0};
    std::mutex judging_, printing_;
    Figures figures_;
};

// Gives nullopt only when the file cannot be opened; an empty file gives empty text.
std::optional<std::string> readScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Prints the reason and returns 2, so that main can return the call directly. This status stands
// for problems before the first trial, apart from the trial failures that give 1.
int setupFailure(const std::string& message) {
    std::fprintf(stderr, "hairball-crash-test: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "hairball-crash-test: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // The loads of the judged stores log what they reject; a verdict's reason says it once.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    // A drawn seed is printed in the summary line below, so the same kill plans can be asked for
    // again with --seed.
    if (!o.seedGiven) o.seed = std::uint32_t(engine::random().nextInt(0, 0x7fffffff));
    std::string script = crashtest::defaultPlayScript();
    if (!o.scriptFile.empty()) {
        const auto text = readScript(o.scriptFile);
        if (!text) return setupFailure("cannot read the script " + o.scriptFile);
        script = *text;
    }
    // This has to be noted before o.work is filled in, since afterwards a folder made here looks
    // like one given by the user. Only a folder made here is removed at the end.
    const bool ownWork = o.work.empty();
    if (ownWork) o.work = engine::makeTemporaryFolder("hairball-crash");
    std::error_code ignored;
    const fs::path reference = fs::path(o.work) / "reference";
    fs::create_directories(reference, ignored);
    // Two versions of the session are needed: the reference run plays the one with dumps, and the
    // trials play the plain one. A script that parses yields at least the first dump line, so
    // empty text can only mean a parse error.
    const std::string dumped = crashtest::withSaveDumps(script, reference.string(), error);
    const std::string playFile = (fs::path(o.work) / "play.txt").string();
    const std::string referenceFile = (reference / "play.txt").string();
    if (dumped.empty()) return setupFailure("the script does not parse: " + error);
    if (!writeText(playFile, script) || !writeText(referenceFile, dumped)) {
        return setupFailure("cannot write the scripts into " + o.work);
    }

    // The uninterrupted session: what every save holds, and how long a whole session takes.
    const std::string referenceStore = (reference / "store.sqlite").string();
    // The empty plan means Never, so only the time-out can kill this run.
    const crashtest::SessionResult run = crashtest::runSession(
        o.hairball, sessionArgs(o, referenceStore, referenceFile), kSessionEnv, {}, kSessionTimeoutSeconds);
    writeText((reference / "session.log").string(), run.log);
    // The status is -1 for a program that did not start, died of a signal or timed out, so this
    // one test covers them all. If it did not start, the log holds the reason.
    if (run.exitStatus != 0) {
        return setupFailure("the reference session failed (log in " + reference.string() + "):\n" + run.log);
    }
    std::string storeMessage;
    auto store = engine::SqliteKeyValueStore::open(referenceStore, nullptr, &storeMessage);
    if (!store) return setupFailure("the reference store does not open: " + storeMessage);
    // The store's final set is checked against the dumps as well. A log without a set for some
    // save, or with two different ones, stops the test here, because the trials would have nothing
    // firm to be compared with.
    const auto history = crashtest::SaveHistory::fromReferenceRun(run.log, crashtest::savesInStore(*store), error);
    store.reset();
    if (!history) return setupFailure("the reference session: " + error);

    std::printf("crash test: %d trials, %d at once, seed %u; the session makes %d saves in %.2f s\n", o.trials,
                o.jobs, o.seed, history->saveCount(), run.seconds);
    std::fflush(stdout);
    CrashTest test(o, playFile, *history, run.seconds);
    test.run();
    const Figures& f = test.figures();
    std::printf("killed at a random moment: %d, just after a save began: %d, finished before the kill: %d\n",
                f.killedAtRandom.load(), f.killedInSave.load(), f.finished.load());
    std::printf("killed inside a save, before its commit (the save before it loaded): %d\n", f.keptPrevious.load());
    std::printf("trials: %d  torn: %d  lost: %d  resets: %d  failed sessions: %d\n", f.trials.load(), f.torn.load(),
                f.lost.load(), f.resets.load(), f.failures.load());
    // Only these four counters decide the result. Trials that finished early or fell back to the
    // previous save are expected and do not count against it.
    const bool clean = f.torn + f.lost + f.resets + f.failures == 0;
    // A folder given with --work stays even after a good run, with the reference session still in
    // it.
    if (clean && ownWork) fs::remove_all(o.work, ignored);
    if (!clean) std::printf("the failed trials are kept in %s\n", o.work.c_str());
    return clean ? 0 : 1;
}
