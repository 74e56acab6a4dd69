/*
 * Sets up a Director on the headless backend with a manual clock and a fixed random seed, so that
 * runs can be repeated, and drives it through an InputPlayer. Running a scene and launching an
 * application both step one frame before they return. The clock and the random source are shared
 * by the whole engine, not owned by the driver.
 */
#include "engine/headless/Driver.h"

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
    // If no folder could be made, the system's temporary folder itself is used, and the scratch
    // object then has nothing to remove.
    options.writablePath = folder->path().empty() ? fs::temp_directory_path().string() : folder->path().string();
    return folder;
}

}  // namespace

// The initializers run in the order the members are declared, and that order matters: scratchFor
// may fill in options_.writablePath, which backend_ is then given.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      scratch_(scratchFor(options_)),
      backend_(options_.frameWidth, options_.frameHeight, options_.writablePath) {
    if (Director::getInstance()) {
        logError("Driver: a director is already in use; run one driver at a time");
    }
    clock_ = &timeAndChance().useManualClock(options_.startTime);
    engine::random().seed(options_.seed);
    // Only drawing can be replaced; backend_ still fills the director's other two roles.
    RenderBackend& render = options_.render ? *options_.render : static_cast<RenderBackend&>(backend_);
    director_ = std::make_unique<Director>(render, backend_, backend_);
    player_ = std::make_unique<InputPlayer>(*director_, *clock_);
    Size frame(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight));
    Size design = designSizeForFrame(frame);
    director_->setDesignResolutionSize(design.width, design.height);

    FileUtils& files = director_->getFileUtils();
    fs::path dataDir = HB_HEADLESS_DATA_DIR;
    // The parent serves as root so that a relative search path can name the content folder: for
    // "/build/data" the root is "/build".
    files.setResourceRoot(options_.resourceRoot.empty() ? dataDir.parent_path().string() : options_.resourceRoot);
    if (options_.searchPaths.empty()) {
        files.setSearchPaths({dataDir.string()});
    } else {
        files.setSearchPaths(options_.searchPaths);
    }
}

// The player refers to the director and the clock, so it goes first, and the system clock returns
// last. The backend and then the scratch folder are destroyed after this body.
Driver::~Driver() {
    player_.reset();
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
    // The frame is stepped even when the launch failed; the result reports the launch alone.
    step();
    return launched;
}

Node* Driver::findNode(const std::string& name) const {
    Scene* scene = director_->getRunningScene();
    if (!scene || name.empty()) return nullptr;
    // Adds the "//" search prefix only when it is missing, so "button_ok" and "//button_ok" find
    // the same node.
    return scene->getChildByName(name.starts_with("//") ? name : "//" + name);
}

bool Driver::tapNode(const std::string& name) {
    switch (player_->tapNode(name)) {
        case InputPlayer::TapNodeResult::Tapped: return true;
        case InputPlayer::TapNodeResult::NotShown: logError("Driver::tapNode: no shown node \"%s\"", name.c_str()); break;
        case InputPlayer::TapNodeResult::Stopped: logError("Driver::tapNode: the player has stopped"); break;
    }
    return false;
}

void Driver::resizeFrame(int width, int height) {
    // The backend takes the new size first, so that it is already current when the director
    // reacts.
    backend_.setFrameSize(width, height);
    director_->screenSizeChanged(width, height);
}

}  // namespace engine::headless
