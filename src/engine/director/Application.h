#pragma once
// The application object a backend drives: the launch and the lifecycle of the app. The
// backend calls these through the director (Director::launch and friends), on the main thread.

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Sets up the engine and runs the first scene. Returning false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The frame changed size (frame pixels).
    virtual void applicationScreenSizeChanged(int /*width*/, int /*height*/) {}
};

}  // namespace engine
