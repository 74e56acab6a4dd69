/*
 * Starts a program with its output going into a pipe, and reads that pipe until the child has
 * closed it. The same loop watches the clock and sends SIGKILL when the planned moment or the
 * time-out comes. For a kill tied to a save, it scans the log for save traces as they arrive and
 * sets the moment from the right one. The child is reaped after the loop, and its wait status
 * fills the result.
 */
#include "SessionRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "SaveHistory.h"

extern char** environ;

namespace crashtest {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// This process's environment with the given entries set (replacing any of the same name).
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> all;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        const bool replaced = std::any_of(extra.begin(), extra.end(),
                                          [&](const std::string& e) { return e.substr(0, e.find('=')) == name; });
        if (!replaced) all.push_back(text);
    }
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

// The pointers refer into words, which must stay alive and unchanged until the spawn. The closing
// null ends the list, as the spawn call requires.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

SessionResult runSession(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const KillPlan& plan, double timeoutSeconds) {
    SessionResult result;
    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of children that other threads start meanwhile. Such a child
    // would hold the write end open and delay the end of this log. The copies made by adddup2 do
    // not carry the flag, so this child keeps its output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = environmentWith(env);
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envPointers = pointersTo(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this process's own write end still open, read would never report the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        result.log = std::string("cannot start ") + program + ": " + std::strerror(spawned);
        return result;
    }
    result.started = true;

    // -1 means no kill moment is known. For AfterSaveBegins it stays so until the wanted trace has
    // been read.
    double killAt = plan.when == KillPlan::When::AfterSeconds ? plan.seconds : -1;
    int savesSeen = 0;
    std::size_t scanned = 0;  // where the next unscanned line of the log begins
    bool killSent = false, timedOut = false;
    char buffer[4096];
    for (;;) {
        const double now = secondsSince(start);
        if (!killSent && ((killAt >= 0 && now >= killAt) || now >= timeoutSeconds)) {
            timedOut = killAt < 0 || now < killAt;
            // The child is not reaped before the loop ends, so pid still names it even if it has
            // just exited by itself.
            kill(pid, SIGKILL);
            killSent = true;
        }
        const double wait = killSent ? 1.0 : std::min(killAt >= 0 ? killAt : timeoutSeconds, timeoutSeconds) - now;
        // The wait is above zero here, because a kill already due was sent above and then waits
        // 1.0.
        if (wait < 0.001) {
            // Finer than poll's milliseconds, so kills spread evenly over short moments.
            const timespec pause{0, long(wait * 1e9)};
            nanosleep(&pause, nullptr);
            continue;
        }
        pollfd watch{pipeEnds[0], POLLIN, 0};
        // The time-out is cut to whole milliseconds: 2.7 ms polls for 2, and the rest is left to
        // the short sleep above.
        if (poll(&watch, 1, int(wait * 1000.0)) <= 0) continue;
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;  // every writer is gone: the child has ended
        result.log.append(buffer, std::size_t(got));
        if (killSent || plan.when != KillPlan::When::AfterSaveBegins) continue;
        // scanned moves past complete lines only, so a trace split between two reads is recognised
        // once its newline has arrived.
        for (std::size_t end; (end = result.log.find('\n', scanned)) != std::string::npos; scanned = end + 1) {
            if (!isSaveStart(std::string_view(result.log).substr(scanned, end - scanned))) continue;
            if (++savesSeen == plan.save) killAt = secondsSince(start) + plan.seconds;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.seconds = secondsSince(start);
    result.timedOut = timedOut;
    // A child that ended by itself just before the signal reached it is reported by its exit
    // status, not as killed.
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && !timedOut;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace crashtest
