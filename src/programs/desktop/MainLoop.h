#pragma once
// The program's real-time loop: input is polled and frames are run at the director's frame
// interval until the window closes, a quit signal comes or the game ends itself. The session
// always ends with the background sequence (unless the app is already in the background), so
// the game saves before the program exits.

#include <functional>

namespace engine {
class Director;
class InputBackend;
}

namespace app {

class AppDelegate;

// Returns the exit status (0 for every orderly quit). `finish` ends the session (finishSession).
int runInteractive(engine::Director& director, engine::InputBackend& input, const std::function<void()>& finish);

// The background sequence once, when the app is still in the foreground.
void finishSession(engine::Director& director, AppDelegate& app);

}  // namespace app
