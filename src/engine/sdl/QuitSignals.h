#pragma once
// Requests to quit that reach the program from outside its window, while the SdlRuntime lives:
// on POSIX SIGHUP and SIGQUIT (SDL itself turns SIGINT and SIGTERM into a quit); on Windows the
// console's events (Ctrl-C, Ctrl-Break, the console closed, logging off, shutting down). Each
// ends the session the way closing the window does, with its save. quitSignalReceived()
// (SdlRuntime.h) reports them.

namespace engine {

void installQuitSignals();
// Ends the watch; on Windows it also lets a console that is closing end the process, now that
// the session has ended.
void restoreQuitSignals();

}  // namespace engine
