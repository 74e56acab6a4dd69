/*
 * Chooses the opening scene by the mode set at construction. Each create builds a new scene, and
 * the game's is made only when the logo calls the function.
 */
#include "programs/desktop/FirstScene.h"

#include "programs/desktop/LayoutGallery.h"
#include "scene/GameLayer.h"
#include "util/LogoLayer.h"

namespace app {

FirstScene::FirstScene(const std::string& contentFolder, bool gallery)
    : gallery_(gallery), layoutFiles_(gallery ? findLayoutFiles(contentFolder) : std::vector<std::string>{}) {}

engine::Scene* FirstScene::create() const {
    if (gallery_) return LayoutGallery::create(layoutFiles_);
    return LogoLayer::createScene([] { return GameLayer::createScene(); });
}

}  // namespace app
