#pragma once
// The director: the one context object of the engine. It owns the scheduler, the action
// manager, the event dispatcher, the file utilities and the sprite-frame cache, holds the
// running scene, and turns backend input into events.
//
// How a backend plugs in: it implements the three interfaces of engine/backend/Backend.h,
// constructs a Director with them (which becomes Director::getInstance() until it is
// destroyed), hands it the Application and calls launch(). Its main loop then feeds input
// (frame pixels, origin top left) through the handle* calls and calls stepFrame(dt) once per
// frame until isEnded(). Lifecycle changes go through enterBackground()/enterForeground().
//
// A frame: pending scene change, scheduler tick, action step (both skipped while paused),
// drawing through the render backend, images read ahead turned into textures (a bounded share
// a frame), then the autorelease pool is drained.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/DesignResolution.h"
#include "engine/director/FrameProbe.h"
#include "engine/event/Event.h"

namespace engine {

class ActionManager;
class Application;
class EventDispatcher;
class FileUtils;
class Renderer;
class Scene;
class Scheduler;
class SpriteFrameCache;
class Touch;

// One touch point of an input batch from the backend, in frame pixels.
struct TouchInput {
    int id = 0;
    float x = 0, y = 0;
};

class Director {
public:
    Director(RenderBackend& render, AudioBackend& audio, PlatformBackend& platform);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // The director in use; null when none exists.
    static Director* getInstance();

    // --- Application and lifecycle (called by the backend) -----------------------------------
    void setApplication(Application* application) { application_ = application; }
    Application* getApplication() const { return application_; }
    // Calls applicationDidFinishLaunching; false when there is no application or it failed.
    bool launch();
    // Forward to the application (pausing the director or sound is its business). Going to
    // the background first cancels the touches that are down.
    void enterBackground();
    void enterForeground();
    // The frame is now this size: recomputes the design mapping and tells the application.
    void screenSizeChanged(int width, int height);

    // --- View ------------------------------------------------------------------------------
    // The view exists once created; its name becomes the window title where there is one.
    bool hasView() const { return !viewName_.empty(); }
    void createView(const std::string& name);
    const std::string& getViewName() const { return viewName_; }

    // --- Scenes ----------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Takes effect at the next frame boundary (before the next update or drawing, whichever
    // comes first); the old scene is exited and released then, so asking from inside the old
    // scene's own update or callbacks is safe.
    void replaceScene(Scene* scene);
    // The scene being shown (the replacement counts once the next frame began).
    Scene* getRunningScene() const { return runningScene_.get(); }

    // --- Sizes -----------------------------------------------------------------------------
    // Frame pixels.
    Size getFrameSize() const;
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return resolution_.designSize; }
    // Show-all shows the whole design area: the visible size is the design size, origin (0, 0).
    Size getVisibleSize() const { return resolution_.designSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return resolution_.designSize; }
    const DesignResolution& getDesignResolution() const { return resolution_; }
    Vec2 convertFrameToDesign(Vec2 framePixel) const { return resolution_.frameToDesign(framePixel); }

    // --- Frame loop ------------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Runs one frame of `dt` seconds. Does nothing while the loop is stopped or after end().
    // Timers make up for every call a long frame spans, so a backend caps stalls: the time
    // spent in the background must not come back as one huge frame.
    void stepFrame(float dt);
    // Timers and actions stop; drawing and input go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stops and restarts the frame loop (frames do nothing while stopped).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Ends the application: the running scene is released at the next frame and the backend
    // is asked to quit.
    void end();
    bool isEnded() const { return ended_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // --- Input (frame pixels, origin top left) ---------------------------------------------
    // The one place input is cleaned, for every backend: a touch beginning with an id that is
    // still down first ends the old touch where it was last seen; moves and ends of ids that
    // are not down are dropped, and so are moves to where the touch already is.
    void handleTouchesBegan(const std::vector<TouchInput>& touches);
    void handleTouchesMoved(const std::vector<TouchInput>& touches);
    void handleTouchesEnded(const std::vector<TouchInput>& touches);
    void handleTouchesCancelled(const std::vector<TouchInput>& touches);
    void handleKeyPressed(KeyCode key);
    void handleKeyReleased(KeyCode key);
    // The mouse wheel turned `steps` notches over a frame point (see EventMouse).
    void handleMouseScroll(float x, float y, float steps);
    // Touches currently down.
    std::size_t getActiveTouchCount() const { return activeTouches_.size(); }

    // --- Services --------------------------------------------------------------------------
    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }
    FileUtils& getFileUtils() { return *fileUtils_; }
    SpriteFrameCache& getSpriteFrameCache() { return *spriteFrameCache_; }
    RenderBackend& getRenderBackend() { return render_; }
    AudioBackend& getAudioBackend() { return audio_; }
    PlatformBackend& getPlatformBackend() { return platform_; }

    // Writes the last completed frame as a PNG (a path in the writable folder or absolute). A
    // backend that draws straight to a window has the scene drawn once more, offscreen, for it.
    bool captureScreen(const std::string& pngPath);
    // Draws the running scene again without moving time (to look at it changed), and reads the
    // last frame back (false where the backend keeps no pixels).
    void redrawFrame();
    bool readFrame(FramePixels& out) { return render_.readFrame(out); }
    bool openURL(const std::string& url);

    // Told of every frame's phases from now on (null: none); not owned, must outlive its use.
    void setFrameProbe(FrameProbe* probe) { probe_ = probe; }

    // Draw calls and quads of the last frame.
    struct FrameStats {
        int drawCalls = 0;
        int quads = 0;
    };
    FrameStats getLastFrameStats() const;

private:
    // Reports one phase to the probe while it lives; a call made from inside another phase (a
    // touch dispatched while going to the background) stays part of that one.
    class ProbedPhase {
    public:
        ProbedPhase(Director& director, FramePhase phase);
        ~ProbedPhase();
        ProbedPhase(const ProbedPhase&) = delete;
        ProbedPhase& operator=(const ProbedPhase&) = delete;

    private:
        Director& director_;
        FramePhase phase_;
        bool reported_;
    };

    void applyPendingScene();
    // One touch of a batch: its id and, unless it stays where it was, its new design point.
    struct TouchStep {
        int id;
        std::optional<Vec2> location;
    };
    // A backend's batch, in frame pixels.
    void dispatchTouches(EventTouch::EventCode code, const std::vector<TouchInput>& touches);
    // Ends or cancels the touches of these ids that are down, where they were last seen.
    void finishTouchesWhereTheyAre(EventTouch::EventCode code, const std::vector<int>& ids);
    // The touches of the batch that are down (the others are dropped) go to the listeners;
    // moves that go nowhere are dropped too.
    void deliverTouches(EventTouch::EventCode code, const std::vector<TouchStep>& steps);
    void setRunningScene(Scene* scene);

    RenderBackend& render_;
    AudioBackend& audio_;
    PlatformBackend& platform_;
    Director* previous_ = nullptr;
    Application* application_ = nullptr;

    std::unique_ptr<FileUtils> fileUtils_;
    std::unique_ptr<SpriteFrameCache> spriteFrameCache_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<Renderer> renderer_;
    FrameProbe* probe_ = nullptr;
    bool inProbedPhase_ = false;

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::map<int, RefPtr<Touch>> activeTouches_;
    std::vector<Touch*> touchBatch_;

    DesignResolution resolution_;
    std::string viewName_;
    double animationInterval_ = 1.0 / 60.0;
    float deltaTime_ = 0;
    std::uint64_t totalFrames_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
