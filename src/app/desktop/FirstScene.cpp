/*
 * Looks up the layout files once, at construction, and builds each gallery from that list.
 */
#include "app/desktop/FirstScene.h"

#include "app/desktop/LayoutGallery.h"

namespace app {

FirstScene::FirstScene(const std::string& contentFolder) : layoutFiles_(findLayoutFiles(contentFolder)) {}

engine::Scene* FirstScene::create() const { return LayoutGallery::create(layoutFiles_); }

}  // namespace app
