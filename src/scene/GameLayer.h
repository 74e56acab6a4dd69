#pragma once
// GameLayer: the factory of the scene the whole game is played in. The scene holds the game
// root (GameImplLayer) and the node that drives the reward manager every frame (ZevUpdateNode).

namespace engine {
class Scene;
}

class GameLayer {
public:
    GameLayer() = delete;
    // A new scene (autoreleased); it stands empty (logged) when the game root cannot be built.
    static engine::Scene* createScene();
};
