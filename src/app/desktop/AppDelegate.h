#pragma once
// The application object the director drives: the launch, background and foreground
// sequences of the game.
//
// Launch: view, design resolution for the frame's orientation, the content folder as the one
// search path, 1/60 s frames, key-value defaults, the start count, the resolution analytics,
// the game record (loaded or reset), the sound volumes from its settings, then the first scene.
// Background: the background custom event, the tap-count analytics, the suspend time into the
// record, the save, then the frame loop and the sound stop. Foreground: sound, the start count, the frame loop, then
// the foreground custom event.

#include <functional>
#include <string>

#include "engine/director/Application.h"

namespace engine {
class Scene;
}

namespace app {

class AppDelegate final : public engine::Application {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    // contentFolder becomes the file search path; firstScene makes the scene run at launch
    // (null from it ends the launch with false).
    AppDelegate(std::string contentFolder, SceneFactory firstScene);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    bool inBackground() const { return inBackground_; }

private:
    std::string contentFolder_;
    SceneFactory firstScene_;
    bool inBackground_ = false;
};

// The view's name, which is the window title.
constexpr const char* kViewName = "app-korvex0002";

}  // namespace app
