/*
 * Builds a headless world over two content folders, runs an empty scene in it and gives tests the
 * means to replace content, press buttons and read the result. Lookups go by node name through the
 * driver, and sounds and log lines are counted from what the world has recorded since it was made.
 * Content must be written before the screen that reads it is created.
 */
#include "support/ScreenWorld.h"

#include <filesystem>
#include <fstream>

#include "engine/headless/Driver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace test {

namespace {

engine::headless::DriverOptions overlaidContent(const engine::TemporaryFolder& overlay) {
    engine::headless::DriverOptions options;
    // The order matters: the test's own folder comes first, so its copy of a file wins over the
    // built one.
    options.searchPaths = {overlay.path().string(), HB_DEFAULT_DATA_DIR};
    return options;
}

// A visible node under a hidden parent is not drawn, so the walk goes up to the root and stops at
// the first hidden node.
bool shownInTree(const engine::Node* node) {
    if (node == nullptr) return false;
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

// overlay is declared before world in the class and so is constructed first; swapping the two
// would pass an unbuilt folder to overlaidContent().
ScreenWorld::ScreenWorld() : world(testsupport::TestWorld::headless(overlaidContent(overlay))) {
    scene = engine::Scene::create();
    driver().runScene(scene);
}

void ScreenWorld::writeContent(const std::string& path, const std::string& text) {
    const std::filesystem::path file = overlay.path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller goes on.
    std::ofstream(file, std::ios::binary) << text;
}

engine::Node* ScreenWorld::node(const std::string& name) {
    engine::Node* found = driver().findNode(name);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The caller
    // still receives the null.
    EXPECT_NE(found, nullptr) << "no node " << name;
    return found;
}

std::string ScreenWorld::text(const std::string& name) {
    auto* found = dynamic_cast<engine::ui::Text*>(driver().findNode(name));
    return found != nullptr ? found->getString() : "<no " + name + ">";
}

bool ScreenWorld::shows(const std::string& name) { return shownInTree(driver().findNode(name)); }

std::string ScreenWorld::picture(const std::string& name) {
    auto* found = dynamic_cast<engine::Sprite*>(driver().findNode(name));
    return found != nullptr ? found->getImageName() : "<no " + name + ">";
}

bool ScreenWorld::press(const std::string& name) {
    if (!driver().tapNode(name)) return false;
    driver().advance(0.2);
    return true;
}

int ScreenWorld::logLines(const std::string& fragment) {
    int count = 0;
    for (const auto& entry : world.log().entries()) {
        if (entry.message.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

int ScreenWorld::effectCount(const std::string& sound) {
    int count = 0;
    for (const auto& effect : driver().backend().effects()) {
        if (effect.path.ends_with(sound)) ++count;
    }
    return count;
}

}  // namespace test
