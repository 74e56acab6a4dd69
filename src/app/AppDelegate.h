#pragma once
// The application object the director drives: the launch, background and foreground
// sequences of the game, the same on every platform. A program builds it with its host and the
// first scene's factory, hands it to the director and only maps its window's or activity's
// events onto the director.
//
// Launch: the host, the reward manager's start, view, design resolution for the frame's
// orientation, the content folder as the one search path, 1/60 s frames, ads and analytics,
// key-value defaults, the start count, the resolution analytics, the game record (loaded or
// reset), the sound volumes from its settings, then the first scene.
// Background: the background custom event, the tap-count analytics, the suspend time into the
// record, the save, the come-back reminder three days ahead (when notifications are on), then
// the frame loop, the facades and the sound stop. Foreground: sound and the facades, all
// notifications cancelled, the start count, the frame loop, then the foreground custom event.

#include <functional>
#include <memory>
#include <string>

#include "engine/director/Application.h"
#include "platform/Host.h"

namespace engine {
class Scene;
}

namespace app {

class AppDelegate final : public engine::Application {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    // host becomes the process-wide host when the launch begins (null keeps the one installed);
    // contentFolder becomes the file search path; firstScene makes the scene run at launch (null
    // from it ends the launch with false).
    AppDelegate(std::unique_ptr<platform::Host> host, std::string contentFolder, SceneFactory firstScene);
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    bool inBackground() const { return inBackground_; }

private:
    std::unique_ptr<platform::Host> host_;  // until the launch installs it
    std::string contentFolder_;
    SceneFactory firstScene_;
    bool inBackground_ = false;
};

// The view's name, which is the window title.
constexpr const char* kViewName = "app-korvex0002";

}  // namespace app
