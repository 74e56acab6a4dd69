/*
 * Builds a scene that takes the director's visible size once, at creation, or keeps the default
 * size when there is no director; the centred anchor then serves only as pivot.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return autoreleaseIf(scene, scene->init());
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    if (Director* director = Director::getInstance()) setContentSize(director->getVisibleSize());
    return true;
}

std::string Scene::getDescription() const {
    return formatString("<Scene | name = %s | children = %zu>", getName().c_str(), getChildrenCount());
}

}  // namespace engine
