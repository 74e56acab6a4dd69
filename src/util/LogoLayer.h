#pragma once
// LogoLayer: the first scene of every run. It shows the title picture of the current language
// for one second, then replaces itself with the scene the caller names (the game scene); a
// touch skips the rest of the second. The hand-over happens once, however many frames the logo
// still gets after asking for it.

#include <functional>

namespace engine {
class Scene;
}

class LogoLayer {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    LogoLayer() = delete;
    // A new scene holding one logo layer; `next` makes the scene it hands over to.
    static engine::Scene* createScene(SceneFactory next);
};
