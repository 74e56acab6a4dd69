#pragma once
// The game scene's worst steady case for the benchmarks: a room of 256 hairballs on the floor
// (restored from the record), the cat's timeline, a dream balloon waiting and the boost effect
// playing, with the boost and the balloon held for as long as a run lasts.

#include <functional>

class GameImplLayer;

namespace engine {
class Scene;
}

namespace bench {

// A fresh in-memory store and record (a new player) with `storedHairballs` waiting on the floor
// and the app last suspended `awaySeconds` ago on the engine's clock.
void freshRecord(int storedHairballs, double awaySeconds = 0);
// The game root of a scene made by GameLayer::createScene(); null when it has none.
GameImplLayer* gameRootOf(engine::Scene* scene);
// Brings the running game scene to the busy room; `step` runs one frame of 1/60 s.
void makeRoomBusy(GameImplLayer& root, const std::function<void()>& step);

}  // namespace bench
