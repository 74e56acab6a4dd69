#include "scene/GameLayer.h"

#include "engine/scene/Scene.h"
#include "reward/ZevUpdateNode.h"
#include "scene/GameImplLayer.h"
#include "util/LogoLayer.h"

engine::Scene* GameLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // A language change restarts through the logo into a new game scene.
    auto restart = [] { return LogoLayer::createScene(GameLayer::createScene); };
    if (GameImplLayer* root = GameImplLayer::create(restart)) scene->addChild(root);
    if (ZevUpdateNode* rewards = ZevUpdateNode::create()) scene->addChild(rewards);
    return scene;
}
