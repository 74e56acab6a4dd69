/*
 * Runs the engine's frame loop and carries backend input, lifecycle calls and scene changes to the
 * scene, the application and the event listeners. stepFrame applies a waiting scene, advances
 * timers and actions, then draws and presents. The touch handlers share a map of touches that are
 * down, and pass through resolution_ to turn frame pixels into design points. Scene requests made
 * while a scene runs wait in nextScene_ until applyPendingScene. Once end() is called, the next
 * stepFrame takes the scene down and the input handlers stop dispatching.
 */
#include "engine/director/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/files/NativePaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {
Director* currentDirector = nullptr;
}

Director* Director::getInstance() { return currentDirector; }

// Becomes the current director before creating the services, and remembers the one it displaces so
// the destructor can put it back.
Director::Director(RenderBackend& render, AudioBackend& audio, PlatformBackend& platform)
    : render_(render), audio_(audio), platform_(platform), previous_(currentDirector) {
    currentDirector = this;
    fileUtils_ = std::make_unique<FileUtils>();
    fileUtils_->setWritablePath(platform.writablePath());
    spriteFrameCache_ = std::make_unique<SpriteFrameCache>();
    eventDispatcher_ = std::make_unique<EventDispatcher>();
    scheduler_ = std::make_unique<Scheduler>();
    actionManager_ = std::make_unique<ActionManager>();
    renderer_ = std::make_unique<Renderer>(render);
    // Until setDesignResolutionSize is called, design and frame sizes are equal, so the scale is 1
    // and only the y axis flips.
    Size frame = getFrameSize();
    resolution_ = DesignResolution::showAll(frame, frame);
}

Director::~Director() {
    // Take the scene graph down while the services it calls into still exist.
    activeTouches_.clear();
    nextScene_.reset();
    if (runningScene_) {
        // The local reference keeps the scene alive through onExit and cleanup, and drops it at
        // the end of this block, before the managers are emptied.
        RefPtr<Scene> scene = std::move(runningScene_);
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    // Drained here so that objects released by the scene go while the managers still hold their
    // contents. The second drain below handles whatever emptying the managers put into the pool.
    drainAutoreleasePool();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    spriteFrameCache_->removeSpriteFrames();
    drainAutoreleasePool();
    // Directors nest like a stack: one built while another is current must be destroyed first, or
    // this would restore the wrong pointer.
    currentDirector = previous_;
}

// --- Application ----------------------------------------------------------------------------

bool Director::launch() {
    if (!application_) {
        logError("Director::launch: no application");
        return false;
    }
    return application_->applicationDidFinishLaunching();
}

// Whether to report is settled once, at construction, so the outermost phase alone sets and clears
// inProbedPhase_ and an inner one leaves it untouched.
Director::ProbedPhase::ProbedPhase(Director& director, FramePhase phase)
    : director_(director), phase_(phase), reported_(director.probe_ != nullptr && !director.inProbedPhase_) {
    if (!reported_) return;
    director_.inProbedPhase_ = true;
    director_.probe_->begin(phase_);
}

Director::ProbedPhase::~ProbedPhase() {
    if (!reported_) return;
    director_.inProbedPhase_ = false;
    // Tested again because setFrameProbe(nullptr) may have been called while the phase was open.
    if (director_.probe_) director_.probe_->end(phase_);
}

void Director::enterBackground() {
    const ProbedPhase phase(*this, FramePhase::Events);
    // Fingers on the screen are lost with the window: their touches are cancelled first.
    std::vector<int> down;
    // The ids are copied first because deliverTouches erases from activeTouches_ as it goes.
    for (const auto& [id, touch] : activeTouches_) down.push_back(id);
    finishTouchesWhereTheyAre(EventTouch::EventCode::Cancelled, down);
    if (application_) application_->applicationDidEnterBackground();
}

void Director::enterForeground() {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (application_) application_->applicationWillEnterForeground();
}

void Director::screenSizeChanged(int width, int height) {
    const ProbedPhase phase(*this, FramePhase::Events);
    // The design size is kept and only scale and offset change. This comes before the application
    // is told, so its callback sees the new mapping and may still pick another design size.
    resolution_ = DesignResolution::showAll(resolution_.designSize,
                                            Size(static_cast<float>(width), static_cast<float>(height)));
    if (application_) application_->applicationScreenSizeChanged(width, height);
}

void Director::createView(const std::string& name) {
    // An empty name would make hasView() report no view, hence the fallback.
    viewName_ = name.empty() ? "view" : name;
    platform_.setWindowTitle(viewName_);
}

// --- Scenes ---------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("Director::runWithScene: null scene");
        return;
    }
    // With a scene already running or waiting, this is an ordinary replacement and takes effect at
    // the frame boundary.
    if (runningScene_ || nextScene_) {
        replaceScene(scene);
        return;
    }
    setRunningScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("Director::replaceScene: null scene");
        return;
    }
    if (!runningScene_) {
        setRunningScene(scene);
        return;
    }
    // A later request before the boundary overwrites this one, so the earlier scene is never
    // entered.
    nextScene_ = scene;
}

void Director::setRunningScene(Scene* scene) {
    // Set before onEnter so that the scene finds itself running there, and a replaceScene call
    // from inside onEnter is queued instead of entering at once.
    runningScene_ = scene;
    scene->onEnter();
}

void Director::applyPendingScene() {
    if (!nextScene_) return;
    // Moving both pointers into locals keeps the old scene alive through its exit and cleanup; its
    // reference is dropped before the next scene enters, so the director does not hold both while
    // onEnter runs.
    RefPtr<Scene> old = std::move(runningScene_);
    RefPtr<Scene> next = std::move(nextScene_);
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    old.reset();
    // The old scene's exit may itself have asked for another scene: the latest request wins.
    if (nextScene_) next = std::move(nextScene_);
    setRunningScene(next.get());
}

// --- Sizes ----------------------------------------------------------------------------------

Size Director::getFrameSize() const {
    // Asked of the backend at every call, whereas resolution_ keeps the frame size it was last
    // computed from.
    return {static_cast<float>(render_.frameWidth()), static_cast<float>(render_.frameHeight())};
}

void Director::setDesignResolutionSize(float width, float height) {
    if (width <= 0 || height <= 0) {
        logError("Director::setDesignResolutionSize: %.0f x %.0f is not a size", static_cast<double>(width),
                 static_cast<double>(height));
        return;
    }
    resolution_ = DesignResolution::showAll(Size(width, height), getFrameSize());
}

// --- Frame loop -----------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    // Zero and negative intervals leave the old value. stepFrame does not read the interval;
    // pacing is up to its caller.
    if (seconds > 0) animationInterval_ = seconds;
}

void Director::stepFrame(float dt) {
    if (ended_) {
        // The scene is taken down on the first step after end(); later steps find none and only
        // drain the pool.
        if (runningScene_) {
            RefPtr<Scene> scene = std::move(runningScene_);
            nextScene_.reset();
            if (scene->isRunning()) scene->onExit();
            scene->cleanup();
        }
        drainAutoreleasePool();
        return;
    }
    if (!animating_) return;
    {
        // The braces close each phase before the next opens: a ProbedPhase built while another
        // lives would report nothing.
        const ProbedPhase phase(*this, FramePhase::Update);
        // A negative step counts as zero, so timers and actions never run backwards. The value is
        // recorded even while paused.
        deltaTime_ = dt < 0 ? 0 : dt;
        applyPendingScene();
        if (!paused_) {
            scheduler_->update(deltaTime_);
            actionManager_->update(deltaTime_);
        }
        // A scene requested by a timer or action during this update is entered now, so this frame
        // already draws it and not the one it replaces.
        applyPendingScene();
    }
    {
        const ProbedPhase phase(*this, FramePhase::Draw);
        renderer_->drawFrame(runningScene_.get(), resolution_);
    }
    {
        const ProbedPhase phase(*this, FramePhase::Present);
        renderer_->presentFrame();
    }
    ++totalFrames_;
    {
        const ProbedPhase phase(*this, FramePhase::Update);
        // Uploading and draining come after presenting, so objects autoreleased during the update
        // last until the frame has been drawn.
        render_.uploadPrefetched();
        drainAutoreleasePool();
    }
    if (probe_) probe_->frameDone();
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }
void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }

void Director::end() {
    // Repeated calls return here, so the backend is asked to quit once.
    if (ended_) return;
    ended_ = true;
    platform_.requestQuit();
}

Director::FrameStats Director::getLastFrameStats() const {
    return {renderer_->getDrawCallCount(), renderer_->getQuadCount()};
}

// --- Input ----------------------------------------------------------------------------------

void Director::dispatchTouches(EventTouch::EventCode code, const std::vector<TouchInput>& touches) {
    std::vector<TouchStep> steps;
    steps.reserve(touches.size());
    for (const TouchInput& input : touches) {
        steps.push_back({input.id, resolution_.frameToDesign(Vec2(input.x, input.y))});
    }
    deliverTouches(code, steps);
}

void Director::finishTouchesWhereTheyAre(EventTouch::EventCode code, const std::vector<int>& ids) {
    if (ids.empty()) return;
    std::vector<TouchStep> steps;
    steps.reserve(ids.size());
    // An empty location means the touch stays put: deliverTouches then neither moves it nor
    // compares positions.
    for (int id : ids) steps.push_back({id, std::nullopt});
    deliverTouches(code, steps);
}

// Updates the touches and collects the affected ones first, then dispatches a single event for the
// whole batch, or none if every step was dropped.
void Director::deliverTouches(EventTouch::EventCode code, const std::vector<TouchStep>& steps) {
    touchBatch_.clear();
    std::vector<RefPtr<Touch>> finished;
    for (const TouchStep& step : steps) {
        auto it = activeTouches_.find(step.id);
        if (it == activeTouches_.end()) continue;  // never began (or already ended): dropped
        // An end or cancel that arrives at a new position also moves the touch, so listeners see
        // its final point; one at the same position is still delivered.
        const bool moves = step.location && *step.location != it->second->getLocation();
        // A move to where the touch already is is no move.
        if (code == EventTouch::EventCode::Moved && !moves) continue;
        if (moves) it->second->moveTo(*step.location);
        touchBatch_.push_back(it->second.get());
        if (code != EventTouch::EventCode::Moved) {
            // touchBatch_ holds plain pointers, so this reference keeps the touch alive until
            // dispatch is over. Erasing before dispatch means listeners already see it gone from
            // getActiveTouchCount(), and a repeated id in the batch is dropped.
            finished.push_back(it->second);
            activeTouches_.erase(it);
        }
    }
    if (touchBatch_.empty()) return;
    EventTouch event(code, touchBatch_);
    eventDispatcher_->dispatchEvent(event);
}

void Director::handleTouchesBegan(const std::vector<TouchInput>& touches) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (ended_) return;
    // The end of a touch whose id begins again was lost: it ended where it was last seen.
    std::vector<int> stale;
    // If id 3 is down and begins again, listeners get Ended for the old touch, then Began for a
    // new one. An id listed twice here is harmless, as its second step finds nothing.
    for (const TouchInput& input : touches) {
        if (activeTouches_.count(input.id)) stale.push_back(input.id);
    }
    finishTouchesWhereTheyAre(EventTouch::EventCode::Ended, stale);

    std::vector<Touch*> began;
    for (const TouchInput& input : touches) {
        if (activeTouches_.count(input.id)) continue;  // the same id twice in one batch
        Touch* touch = Touch::create(input.id, resolution_.frameToDesign(Vec2(input.x, input.y)));
        // The map's reference is what keeps the touch from one input call to the next; `began`
        // only borrows it.
        activeTouches_[input.id] = touch;
        began.push_back(touch);
    }
    if (began.empty()) return;
    EventTouch event(EventTouch::EventCode::Began, began);
    eventDispatcher_->dispatchEvent(event);
}

void Director::handleTouchesMoved(const std::vector<TouchInput>& touches) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (!ended_) dispatchTouches(EventTouch::EventCode::Moved, touches);
}

void Director::handleTouchesEnded(const std::vector<TouchInput>& touches) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (!ended_) dispatchTouches(EventTouch::EventCode::Ended, touches);
}

void Director::handleTouchesCancelled(const std::vector<TouchInput>& touches) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (!ended_) dispatchTouches(EventTouch::EventCode::Cancelled, touches);
}

void Director::handleKeyPressed(KeyCode key) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (ended_) return;
    EventKeyboard event(key, true);
    eventDispatcher_->dispatchEvent(event);
}

void Director::handleKeyReleased(KeyCode key) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (ended_) return;
    EventKeyboard event(key, false);
    eventDispatcher_->dispatchEvent(event);
}

void Director::handleMouseScroll(float x, float y, float steps) {
    const ProbedPhase phase(*this, FramePhase::Events);
    if (ended_) return;
    EventMouse event(resolution_.frameToDesign(Vec2(x, y)), steps);
    eventDispatcher_->dispatchEvent(event);
}

// --- Services -------------------------------------------------------------------------------

bool Director::captureScreen(const std::string& pngPath) {
    std::string path = pngPath;
    if (path.empty()) return false;
    // A relative name is appended to the writable path; an absolute path is used as given.
    if (!pathFromUtf8(path).is_absolute()) path = fileUtils_->getWritablePath() + path;
    // When the backend asks for it, the scene is drawn again with the current mapping but without
    // an update, so timers and actions do not advance.
    if (render_.beginCapture()) {
        renderer_->drawFrame(runningScene_.get(), resolution_);
        renderer_->presentFrame();
    }
    return render_.captureScreen(path);
}

void Director::redrawFrame() {
    if (!runningScene_) return;
    // Neither totalFrames_ nor the probe's frameDone() is touched, and a scene waiting in
    // nextScene_ keeps waiting.
    renderer_->drawFrame(runningScene_.get(), resolution_);
    renderer_->presentFrame();
}

bool Director::openURL(const std::string& url) { return platform_.openURL(url); }

}  // namespace engine
