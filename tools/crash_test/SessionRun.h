#pragma once
// Runs one `hairball` session as a child process and, when told to, kills it with SIGKILL.
//
// The child's standard output and error go into one pipe that is read while it runs, so the
// kill can follow what the game logs (a save beginning); after the kill the pipe is drained, so
// the log holds everything the child wrote before it died.

#include <string>
#include <vector>

namespace crashtest {

struct KillPlan {
    enum class When { Never, AfterSeconds, AfterSaveBegins };
    When when = When::Never;
    double seconds = 0;  // AfterSeconds: from the start; AfterSaveBegins: from the save's trace
    int save = 0;        // AfterSaveBegins: which save (1 is the first)
};

struct SessionResult {
    bool started = false;   // the program could be started at all
    bool killed = false;    // it died of the planned SIGKILL
    bool timedOut = false;  // it was still running at the time-out and was killed for that
    int exitStatus = -1;    // when it ended by itself
    double seconds = 0;     // wall time from start to end
    std::string log;        // its standard output and error
};

// Runs program with args; env entries ("NAME=value") are added to this process's environment.
// A session still running after timeoutSeconds is killed and reported as timed out.
SessionResult runSession(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const KillPlan& plan, double timeoutSeconds);

}  // namespace crashtest
