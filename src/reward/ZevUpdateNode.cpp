/*
 * Passes the frame time and the return to the foreground on to the one shared Zevmanager, so two
 * of these nodes on stage at once would run its timers down twice as fast.
 */
#include "reward/ZevUpdateNode.h"

#include "app/config/Common.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "reward/Zevmanager.h"

ZevUpdateNode* ZevUpdateNode::create() {
    auto* node = new ZevUpdateNode();
    return engine::autoreleaseIf(node, node->init());
}

bool ZevUpdateNode::init() {
    if (!engine::Node::init()) return false;
    scheduleUpdate();
    Zevmanager::getInstance()->GetAllCD();
    if (engine::Director* director = engine::Director::getInstance()) {
        // The callback captures nothing and asks for the manager anew, so it does not depend on
        // this node's state.
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(
            engine::EventListenerCustom::create(Common::getEnterForegroundEventName(),
                                                [](engine::EventCustom*) { Zevmanager::getInstance()->GetAllCD(); }),
            this);
    }
    return true;
}

void ZevUpdateNode::update(float dt) { Zevmanager::getInstance()->ZevmanagerUpdate(dt); }
