#include "engine/sdl/QuitSignals.h"

#include <atomic>
#include <iterator>

#include "engine/sdl/SdlRuntime.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace engine {

namespace {

std::atomic<bool> quitAsked{false};

}  // namespace

bool quitSignalReceived() { return quitAsked.load(); }

#ifdef _WIN32

namespace {

// Set when the session has ended: a closing console waits for it, so the save is made.
HANDLE sessionEnded = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    quitAsked = true;
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // The console closed, a log-off or a shutdown: the process ends when this returns, and the
    // system allows a few seconds.
    if (sessionEnded) WaitForSingleObject(sessionEnded, 4500);
    return TRUE;
}

}  // namespace

void installQuitSignals() {
    if (!sessionEnded) sessionEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (sessionEnded) ResetEvent(sessionEnded);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void restoreQuitSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    if (sessionEnded) SetEvent(sessionEnded);
}

#else

namespace {

void onQuitSignal(int) { quitAsked = true; }

// A signal the parent ignores (nohup) stays ignored.
constexpr int kQuitSignals[] = {SIGHUP, SIGQUIT};
struct sigaction previousActions[std::size(kQuitSignals)];
bool installed[std::size(kQuitSignals)] = {};

}  // namespace

void installQuitSignals() {
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
        if (sigaction(kQuitSignals[i], nullptr, &previousActions[i]) != 0) continue;
        if (previousActions[i].sa_handler != SIG_DFL) continue;
        struct sigaction action = {};
        action.sa_handler = onQuitSignal;
        sigemptyset(&action.sa_mask);
        installed[i] = sigaction(kQuitSignals[i], &action, nullptr) == 0;
    }
}

void restoreQuitSignals() {
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
        if (installed[i]) sigaction(kQuitSignals[i], &previousActions[i], nullptr);
        installed[i] = false;
    }
}

#endif

}  // namespace engine
