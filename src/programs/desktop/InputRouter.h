#pragma once
// Hands the backend's input to the director: touches, the back key, lifecycle changes and
// frame size changes. A quit is the caller's business (it runs the background sequence).

#include "engine/backend/Backend.h"

namespace engine {
class Director;
}

namespace app {

// Returns false for a quit, true for everything else.
bool routeInput(engine::Director& director, const engine::InputEvent& input);

}  // namespace app
