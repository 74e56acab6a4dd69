#include "reward/ZevUpdateNode.h"

#include "reward/Zevmanager.h"

ZevUpdateNode* ZevUpdateNode::create() {
    auto* node = new ZevUpdateNode();
    return engine::autoreleaseIf(node, node->init());
}

bool ZevUpdateNode::init() {
    if (!engine::Node::init()) return false;
    scheduleUpdate();
    Zevmanager::getInstance()->GetAllCD();
    return true;
}

void ZevUpdateNode::update(float dt) { Zevmanager::getInstance()->ZevmanagerUpdate(dt); }
