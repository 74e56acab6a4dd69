#include "engine/headless/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::headless {

namespace fs = std::filesystem;

namespace {

// Makes the driver's own writable folder when the options name none.
std::unique_ptr<TemporaryFolder> scratchFor(DriverOptions& options) {
    if (!options.writablePath.empty()) return nullptr;
    auto folder = std::make_unique<TemporaryFolder>("hb_driver");
    options.writablePath = folder->path().empty() ? fs::temp_directory_path().string() : folder->path().string();
    return folder;
}

bool shownInTree(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      scratch_(scratchFor(options_)),
      backend_(options_.frameWidth, options_.frameHeight, options_.writablePath) {
    if (Director::getInstance()) {
        logError("Driver: a director is already in use; run one driver at a time");
    }
    clock_ = &timeAndChance().useManualClock(options_.startTime);
    engine::random().seed(options_.seed);
    director_ = std::make_unique<Director>(backend_, backend_, backend_);
    Size frame(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight));
    Size design = designSizeForFrame(frame);
    director_->setDesignResolutionSize(design.width, design.height);

    FileUtils& files = director_->getFileUtils();
    fs::path dataDir = HB_HEADLESS_DATA_DIR;
    files.setResourceRoot(options_.resourceRoot.empty() ? dataDir.parent_path().string() : options_.resourceRoot);
    if (options_.searchPaths.empty()) {
        files.setSearchPaths({dataDir.string()});
    } else {
        files.setSearchPaths(options_.searchPaths);
    }
}

Driver::~Driver() {
    director_.reset();
    timeAndChance().useSystemClock();
}

void Driver::runScene(Scene* scene) {
    director_->runWithScene(scene);
    step();
}

Scene* Driver::runningScene() const { return director_->getRunningScene(); }

bool Driver::launch(Application& application) {
    director_->setApplication(&application);
    bool launched = director_->launch();
    step();
    return launched;
}

void Driver::stepBy(double dt) {
    // Sum frame times apart from the epoch-sized clock reading so many small steps do not
    // drift; a clock moved by the test itself becomes the new base.
    if (clock_->now() != lastClockReading_) {
        clockBase_ = clock_->now();
        elapsedSinceBase_ = 0;
    }
    elapsedSinceBase_ += dt;
    lastClockReading_ = clockBase_ + elapsedSinceBase_;
    clock_->set(lastClockReading_);
    director_->stepFrame(static_cast<float>(dt));
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) stepBy(director_->getAnimationInterval());
}

void Driver::advance(double seconds) {
    const double interval = director_->getAnimationInterval();
    double left = seconds;
    while (left > 1e-9) {
        double dt = left < interval ? left : interval;
        stepBy(dt);
        left -= dt;
    }
}

void Driver::sendTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& touches) {
    std::vector<TouchInput> inputs;
    const DesignResolution& resolution = director_->getDesignResolution();
    for (const TouchPoint& touch : touches) {
        Vec2 pixel = resolution.designToFrame(touch.point);
        inputs.push_back({touch.id, pixel.x, pixel.y});
    }
    switch (code) {
        case EventTouch::EventCode::Began: director_->handleTouchesBegan(inputs); break;
        case EventTouch::EventCode::Moved: director_->handleTouchesMoved(inputs); break;
        case EventTouch::EventCode::Ended: director_->handleTouchesEnded(inputs); break;
        case EventTouch::EventCode::Cancelled: director_->handleTouchesCancelled(inputs); break;
    }
}

void Driver::touchDown(Vec2 point, int id) { sendTouches(EventTouch::EventCode::Began, {{id, point}}); }
void Driver::touchMove(Vec2 point, int id) { sendTouches(EventTouch::EventCode::Moved, {{id, point}}); }
void Driver::touchUp(Vec2 point, int id) { sendTouches(EventTouch::EventCode::Ended, {{id, point}}); }
void Driver::touchCancel(Vec2 point, int id) { sendTouches(EventTouch::EventCode::Cancelled, {{id, point}}); }
void Driver::touchesDown(const std::vector<TouchPoint>& t) { sendTouches(EventTouch::EventCode::Began, t); }
void Driver::touchesMove(const std::vector<TouchPoint>& t) { sendTouches(EventTouch::EventCode::Moved, t); }
void Driver::touchesUp(const std::vector<TouchPoint>& t) { sendTouches(EventTouch::EventCode::Ended, t); }
void Driver::touchesCancel(const std::vector<TouchPoint>& t) { sendTouches(EventTouch::EventCode::Cancelled, t); }

void Driver::tap(Vec2 point, int id) {
    touchDown(point, id);
    step();
    touchUp(point, id);
    step();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds, int steps, int id) {
    if (steps < 1) steps = 1;
    touchDown(from, id);
    for (int i = 1; i <= steps; ++i) {
        advance(seconds / steps);
        float f = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * f, id);
    }
    touchUp(to, id);
    step();
}

Node* Driver::findNode(const std::string& name) const {
    Scene* scene = director_->getRunningScene();
    if (!scene || name.empty()) return nullptr;
    return scene->getChildByName(name.starts_with("//") ? name : "//" + name);
}

Vec2 Driver::worldCenterOf(const Node& node) {
    const Size& size = node.getContentSize();
    return node.convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

bool Driver::tapNode(const std::string& name) {
    Node* node = findNode(name);
    if (!node) {
        logError("Driver::tapNode: no node \"%s\"", name.c_str());
        return false;
    }
    if (!shownInTree(node)) {
        logError("Driver::tapNode: \"%s\" is not shown", name.c_str());
        return false;
    }
    tap(worldCenterOf(*node));
    return true;
}

void Driver::pressKey(KeyCode key) {
    director_->handleKeyPressed(key);
    director_->handleKeyReleased(key);
}

void Driver::enterBackground() { director_->enterBackground(); }
void Driver::enterForeground() { director_->enterForeground(); }

void Driver::resizeFrame(int width, int height) {
    backend_.setFrameSize(width, height);
    director_->screenSizeChanged(width, height);
}

}  // namespace engine::headless
