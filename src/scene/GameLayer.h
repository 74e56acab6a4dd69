#pragma once
// GameLayer: the factory of the scene the whole game is played in. The scene holds the game
// root (GameImplLayer) and nothing else the caller needs to know of.

namespace engine {
class Scene;
}

class GameLayer {
public:
    GameLayer() = delete;
    // A new scene (autoreleased); it stands empty (logged) when the game root cannot be built.
    static engine::Scene* createScene();
};
