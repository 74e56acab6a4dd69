#include "scene/GameLayer.h"

#include "engine/scene/Scene.h"
#include "reward/ZevUpdateNode.h"
#include "scene/GameImplLayer.h"

engine::Scene* GameLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (GameImplLayer* root = GameImplLayer::create()) scene->addChild(root);
    if (ZevUpdateNode* rewards = ZevUpdateNode::create()) scene->addChild(rewards);
    return scene;
}
