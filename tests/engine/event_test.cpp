/*
 * Checks how the event dispatcher chooses who hears a touch, key or custom event, in what order,
 * and what happens when listeners or their nodes change during a dispatch. The fixture supplies a
 * running scene with one layer, and input enters through the driver, so it passes through the
 * director before it reaches the dispatcher. Recording listeners append short lines to a shared
 * log, which the tests compare whole. Several cases take a listener or node away inside its own
 * callback and then check that nothing is called afterwards and that no registration is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/scene/Layer.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using namespace engine;

namespace {

// The members are initialised in the order they are declared, and each of the three after the
// world is taken from one above it. Moving one up would read a reference or pointer that is not
// set yet.
class EventTest : public ::testing::Test {
protected:
    testsupport::TestWorld world{testsupport::TestWorld::headless(enginetest::testOptions())};
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    EventDispatcher& dispatcher = driver.director().getEventDispatcher();
    std::vector<std::string> log;

    // A one-by-one listener that records every call under `name` and claims when told.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name and the answer are copied because the listener is called long after this helper
        // has returned; the log is reached through the fixture.
        listener->onTouchBegan = [this, name, claims](Touch* t, Event*) {
            log.push_back(name + ":began" + std::to_string(t->getId()));
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return listener;
    }
    // The parent keeps the node after addChild, so callers may hold the bare pointer for as long
    // as the node stays in the tree.
    Node* nodeAt(int z, Node* parent = nullptr) {
        Node* node = Node::create();
        (parent ? parent : static_cast<Node*>(layer))->addChild(node, z);
        return node;
    }
};

using Log = std::vector<std::string>;

}  // namespace

// The higher node is asked first but declines, so the touch goes on to the lower one. Only the
// listener that returned true is told about the move and the end; the refusing one is silent after
// its first line.
TEST_F(EventTest, ClaimingListenerAloneGetsTheRestOfTheTouch) {
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("top", false, false), nodeAt(2));
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("bottom", true, false), nodeAt(1));
    driver.touchDown({10, 10});
    driver.touchMove({20, 20});
    driver.touchUp({20, 20});
    EXPECT_EQ((Log{"top:began0", "bottom:began0", "bottom:moved", "bottom:ended"}), log);
}

TEST_F(EventTest, SwallowingHidesClaimedTouchesFromLaterListeners) {
    std::vector<int> batchIds;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) batchIds.push_back(t->getId());
    };
    // A positive fixed priority comes after the scene graph listeners, so the batch listener is a
    // later listener that the modal one can hide touches from.
    dispatcher.addEventListenerWithFixedPriority(all, 5);
    auto* swallower = recorder("modal", true, true);
    // Claims only touch 1.
    swallower->onTouchBegan = [this](Touch* t, Event*) {
        log.push_back("modal:began" + std::to_string(t->getId()));
        return t->getId() == 1;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(swallower, nodeAt(10));
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("below", true, false), nodeAt(0));

    driver.touchesDown({{0, {10, 10}}, {1, {50, 50}}});
    // Touches are handled one after the other: touch 0 passes both listeners before touch 1 is
    // looked at. Swallowing needs a claim as well, so touch 0, refused by the modal listener,
    // still reaches the one below.
    EXPECT_EQ((Log{"modal:began0", "below:began0", "modal:began1"}), log);
    EXPECT_EQ((std::vector<int>{0}), batchIds) << "the swallowed touch stays out of the batch";
    log.clear();
    driver.touchesUp({{0, {10, 10}}, {1, {50, 50}}});
    // Each end goes straight to the listener that claimed that touch, in the order of the touches.
    // The modal listener swallows, yet it does not take the end of touch 0.
    EXPECT_EQ((Log{"below:ended", "modal:ended"}), log);
}

// Nodes are asked in the reverse of the drawing order. Drawing goes behindBack, back, childOfBack,
// front, because a child with negative z is drawn before its parent; touches therefore run front,
// childOfBack, back, behindBack. The listeners are registered in a mixed order, so registration
// order cannot produce the expected result.
TEST_F(EventTest, PrioritiesRunFixedNegativeThenTopmostNodeThenFixedPositive) {
    Node* back = nodeAt(0);
    Node* front = nodeAt(1);
    Node* childOfBack = nodeAt(0, back);
    Node* behindBack = nodeAt(-1, back);
    dispatcher.addEventListenerWithFixedPriority(recorder("fixed+2", false, false), 2);
    dispatcher.addEventListenerWithFixedPriority(recorder("fixed+1", false, false), 1);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("back", false, false), back);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("behindBack", false, false), behindBack);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("childOfBack", false, false), childOfBack);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("front", false, false), front);
    dispatcher.addEventListenerWithFixedPriority(recorder("fixed-1", false, false), -1);
    driver.touchDown({1, 1});
    EXPECT_EQ((Log{"fixed-1:began0", "front:began0", "childOfBack:began0", "back:began0", "behindBack:began0",
                   "fixed+1:began0", "fixed+2:began0"}),
              log);
}

TEST_F(EventTest, CancelledGoesToTheClaimingListenerInsteadOfEnded) {
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("a", true, false), nodeAt(0));
    driver.touchDown({5, 5});
    // The cancel closes the touch for good, so a listener that claimed it gets either a cancel or
    // an end, not both.
    driver.touchCancel({5, 5});
    driver.touchUp({5, 5});  // unknown by now: dropped
    EXPECT_EQ((Log{"a:began0", "a:cancelled"}), log);
}

// The log lists touches one by one, so it verifies their order, ids and positions, but not how
// many calls delivered them.
TEST_F(EventTest, AllAtOnceListenersGetBatchesWithIdsAndDesignLocations) {
    std::vector<std::string> seen;
    auto* all = EventListenerTouchAllAtOnce::create();
    auto record = [&](const char* what) {
        return [&, what](const std::vector<Touch*>& touches, Event*) {
            for (Touch* t : touches) {
                seen.push_back(std::string(what) + std::to_string(t->getId()) + "@" +
                               std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                               std::to_string(static_cast<int>(t->getLocation().y)));
            }
        };
    };
    all->onTouchesBegan = record("b");
    all->onTouchesMoved = record("m");
    all->onTouchesEnded = record("e");
    dispatcher.addEventListenerWithSceneGraphPriority(all, layer);
    driver.touchesDown({{3, {100, 200}}, {4, {300, 400}}});
    // Only finger 3 moves, so finger 4 must not turn up among the moved touches.
    driver.touchMove({110, 210}, 3);
    // The lift of finger 3 brings a new position, and the end must report that one, 120,220,
    // rather than the last move's 110,210.
    driver.touchesUp({{3, {120, 220}}, {4, {300, 400}}});
    EXPECT_EQ((std::vector<std::string>{"b3@100,200", "b4@300,400", "m3@110,210", "e3@120,220", "e4@300,400"}), seen);
}

TEST_F(EventTest, AddingAndRemovingDuringADispatchIsSafe) {
    auto* late = recorder("late", false, false);
    auto* victim = recorder("victim", false, false);
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("first");
        // This handler runs again for the second touch, when the listener is already in place;
        // without the check it would be registered twice, which the dispatcher logs as an error.
        if (!late->isRegistered()) dispatcher.addEventListenerWithFixedPriority(late, 3);
        // The victim's priority puts it after this listener, so it is removed before its turn in
        // the same dispatch. A walk over a list copied at the start has to check for this, or the
        // victim would still be called.
        dispatcher.removeEventListener(victim);
        return false;
    };
    dispatcher.addEventListenerWithFixedPriority(first, 1);
    dispatcher.addEventListenerWithFixedPriority(victim, 2);
    driver.touchDown({1, 1});
    EXPECT_EQ((Log{"first"}), log) << "the removed listener hears nothing; the added one waits";
    // Ends the first touch so that the second one starts a fresh dispatch, in which the added
    // listener takes part.
    driver.touchUp({1, 1});
    log.clear();
    driver.touchDown({1, 1}, 1);
    EXPECT_EQ((Log{"first", "late:began1"}), log);
}

TEST_F(EventTest, ListenerRemovingItselfAfterClaimingIsSafe) {
    auto* once = EventListenerTouchOneByOne::create();
    once->onTouchBegan = [&](Touch*, Event*) {
        dispatcher.removeEventListener(once);
        // The claim is returned by a listener that is no longer registered. The dispatcher must
        // not keep it as the owner of the touch, or the release would be sent to it.
        return true;
    };
    once->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
    dispatcher.addEventListenerWithFixedPriority(once, -1);
    driver.tap({1, 1});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(0u, dispatcher.getListenerCount());
}

TEST_F(EventTest, SceneGraphListenersHearOnlyWhileTheirNodeRuns) {
    Node* node = Node::create();
    // The node has no parent yet, so this reference keeps it alive until the layer takes over; it
    // is given back right after addChild.
    node->retain();
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("n", true, false), node);
    driver.touchDown({1, 1});
    // A listener whose node is off the stage stays registered but is passed over, so this first
    // touch leaves no trace.
    driver.touchUp({1, 1});
    EXPECT_TRUE(log.empty());
    layer->addChild(node);
    node->release();
    driver.touchDown({1, 1});
    EXPECT_EQ((Log{"n:began0"}), log);
    node->removeFromParent();
    // The listener had claimed the touch, but removing the node takes away its right to the end.
    driver.touchUp({1, 1});
    EXPECT_EQ(1u, log.size()) << "a removed node's listener does not get the end";
}

TEST_F(EventTest, CustomEventsCarryTextAndCanBeRemovedByName) {
    std::vector<std::string> got;
    dispatcher.addCustomEventListener("OnActivityLifecycleCustomEvent",
                                      [&](EventCustom* e) { got.push_back("a:" + e->getData()); });
    dispatcher.addCustomEventListener("OnActivityLifecycleCustomEvent",
                                      [&](EventCustom* e) { got.push_back("b:" + e->getData()); });
    dispatcher.addCustomEventListener("Other", [&](EventCustom*) { got.push_back("other"); });
    Node* offStage = Node::create();
    // The node is deliberately left without a parent. This reference keeps it and its listener
    // around while the dispatches show that the listener stays silent.
    offStage->retain();
    auto* nodeListener = EventListenerCustom::create("Other", [&](EventCustom*) { got.push_back("offstage"); });
    dispatcher.addEventListenerWithSceneGraphPriority(nodeListener, offStage);

    dispatcher.dispatchCustomEvent("OnActivityLifecycleCustomEvent", "onCreated");
    dispatcher.dispatchCustomEvent("Other");
    // Listeners for the same name are called in the order they were added, and an event of one
    // name does not reach listeners of another.
    EXPECT_EQ((std::vector<std::string>{"a:onCreated", "b:onCreated", "other"}), got);

    dispatcher.removeCustomEventListeners("OnActivityLifecycleCustomEvent");
    got.clear();
    dispatcher.dispatchCustomEvent("OnActivityLifecycleCustomEvent", "onDestroyed");
    dispatcher.dispatchCustomEvent("Other");
    EXPECT_EQ((std::vector<std::string>{"other"}), got);
    offStage->release();
}

TEST_F(EventTest, CustomListenerRemovingAllOfItsNameDuringDispatch) {
    int calls = 0;
    dispatcher.addCustomEventListener("CloubShowAD", [&](EventCustom*) {
        ++calls;
        // Removes the running listener together with the one still waiting. The second must not be
        // called in this dispatch, and the next dispatch finds nobody, so the count stays at 1.
        dispatcher.removeCustomEventListeners("CloubShowAD");
    });
    dispatcher.addCustomEventListener("CloubShowAD", [&](EventCustom*) { ++calls; });
    dispatcher.dispatchCustomEvent("CloubShowAD");
    dispatcher.dispatchCustomEvent("CloubShowAD");
    EXPECT_EQ(1, calls);
}

TEST_F(EventTest, KeyboardListenersGetTheBackKey) {
    std::vector<std::string> keys;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](KeyCode key, Event*) { keys.push_back(key == KeyCode::Back ? "down:back" : "down"); };
    keyboard->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back(key == KeyCode::Back ? "up:back" : "up"); };
    dispatcher.addEventListenerWithFixedPriority(keyboard, 1);
    driver.pressBack();
    EXPECT_EQ((std::vector<std::string>{"down:back", "up:back"}), keys);
}

TEST_F(EventTest, AKeyboardListenerMayStopTheKeyForTheListenersAfterIt) {
    std::vector<std::string> heard;
    // The name and the stop flag are copied into the handler because they are gone once this
    // helper returns; the list of heard names belongs to the test and is shared.
    const auto add = [&](const char* name, int priority, bool stop) {
        auto* keyboard = EventListenerKeyboard::create();
        keyboard->onKeyPressed = [&heard, name, stop](KeyCode, Event* event) {
            heard.push_back(name);
            if (stop) event->stopPropagation();
        };
        dispatcher.addEventListenerWithFixedPriority(keyboard, priority);
    };
    add("first", 1, false);
    add("dialog", 2, true);
    add("screen below", 3, false);
    driver.pressBack();
    EXPECT_EQ((std::vector<std::string>{"first", "dialog"}), heard);
    // The stop belongs to a single event. A second press again reaches the first two listeners,
    // making 2 + 2 = 4 entries; a stop left over from before would give fewer.
    driver.pressBack();
    EXPECT_EQ(4u, heard.size()) << "each key press starts unstopped";
}

TEST_F(EventTest, RegistrationMistakesAreLoggedAndIgnored) {
    headless::LogCapture& capture = world.log();
    capture.clear();  // what this test logs from here on
    auto* listener = recorder("x", true, false);
    // Priority 0 is refused for a fixed listener, and the refusal leaves the listener
    // unregistered, so it can still be added properly on the next line.
    dispatcher.addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    // The listener already has its place at fixed priority 1. The second request changes nothing
    // and leaves an error in the log.
    dispatcher.addEventListenerWithSceneGraphPriority(listener, layer);
    EXPECT_EQ(1u, dispatcher.getListenerCount());
    EXPECT_TRUE(capture.hasError("already registered"));
}

TEST_F(EventTest, DisabledListenerIsSkipped) {
    // Set to claim and swallow, and placed on the upper node: if it were asked at all, the
    // listener below would hear nothing.
    auto* listener = recorder("off", true, true);
    dispatcher.addEventListenerWithSceneGraphPriority(listener, nodeAt(1));
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("on", true, false), nodeAt(0));
    listener->setEnabled(false);
    driver.tap({1, 1});
    EXPECT_EQ((Log{"on:began0", "on:ended"}), log);
}

TEST_F(EventTest, RemovingThroughAHandleWhoseNodeWentIsHarmless) {
    Node* node = nodeAt(0);
    EventListener* handle = recorder("gone", true, false);
    dispatcher.addEventListenerWithSceneGraphPriority(handle, node);
    node->removeFromParent();  // clean-up releases the listener
    // Drains the pool, which may have held the last reference to the listener. The handle then has
    // to be treated as a bare pointer that the dispatcher no longer knows.
    driver.step();
    dispatcher.removeEventListener(handle);
    EXPECT_EQ(0u, dispatcher.getListenerCount());
}

// Whether a batch listener may see a touch is settled when the touch begins. Otherwise, once the
// modal node has gone, it would get a move and an end for a touch whose beginning it missed.
TEST_F(EventTest, BatchListenersNeverSeeTheRestOfATouchSwallowedAtItsStart) {
    std::vector<std::string> batch;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { batch.push_back("began"); };
    all->onTouchesMoved = [&](const std::vector<Touch*>&, Event*) { batch.push_back("moved"); };
    all->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { batch.push_back("ended"); };
    dispatcher.addEventListenerWithSceneGraphPriority(all, layer);
    Node* modal = nodeAt(5);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("modal", true, true), modal);
    driver.touchDown({1, 1});
    modal->removeFromParent();  // the dialog closes while the finger is down
    driver.touchMove({200, 200});
    driver.touchUp({200, 200});
    EXPECT_TRUE(batch.empty());
    // The tap uses the same touch id as before, so the exclusion must have been dropped when the
    // earlier touch ended.
    driver.tap({5, 5});
    EXPECT_EQ((std::vector<std::string>{"began", "ended"}), batch) << "the next touch is seen whole";
}

TEST_F(EventTest, BatchListenerAddedWhileAFingerIsDownSeesOnlyNewTouches) {
    driver.touchDown({1, 1}, 0);
    std::vector<std::string> batch;
    auto* all = EventListenerTouchAllAtOnce::create();
    auto record = [&](const char* what) {
        return [&batch, what](const std::vector<Touch*>& touches, Event*) {
            for (Touch* t : touches) batch.push_back(what + std::to_string(t->getId()));
        };
    };
    all->onTouchesBegan = record("began");
    all->onTouchesMoved = record("moved");
    all->onTouchesEnded = record("ended");
    dispatcher.addEventListenerWithSceneGraphPriority(all, layer);
    driver.touchDown({2, 2}, 1);
    // Both fingers move and are lifted together, but finger 0 went down before the listener was
    // added. It has to be filtered out of both batches, leaving only the lines for finger 1.
    driver.touchesMove({{0, {5, 5}}, {1, {6, 6}}});
    driver.touchesUp({{0, {5, 5}}, {1, {6, 6}}});
    EXPECT_EQ((std::vector<std::string>{"began1", "moved1", "ended1"}), batch);
}

TEST_F(EventTest, AHandlerMayRemoveItsOwnNodeAndStillUseIt) {
    // Each handler removes the node its listener belongs to (the parent held the only
    // reference) and then touches the node again, as a layer closing itself would.
    auto closeAndMark = [this](Node* node, const std::string& what) {
        // This drops the parent's reference, the last one counted, so the next line is valid only
        // if the dispatcher holds the node until the handler has returned.
        node->removeFromParent();
        node->setVisible(false);
        log.push_back(what);
    };
    Node* touched = nodeAt(1);
    auto* touch = EventListenerTouchOneByOne::create();
    // The node pointer is copied into the handler, while the helper is captured by reference and
    // lives until the test ends.
    touch->onTouchBegan = [&, touched](Touch*, Event*) {
        closeAndMark(touched, "touch");
        return true;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(touch, touched);

    Node* keyed = nodeAt(2);
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&, keyed](KeyCode, Event*) { closeAndMark(keyed, "key"); };
    dispatcher.addEventListenerWithSceneGraphPriority(keyboard, keyed);

    Node* told = nodeAt(3);
    auto* custom = EventListenerCustom::create("close", [&, told](EventCustom*) { closeAndMark(told, "custom"); });
    dispatcher.addEventListenerWithSceneGraphPriority(custom, told);
    driver.step();  // the creation references are gone: parents alone hold the nodes
    // Without this count the test would prove little: a leftover creation reference would keep the
    // node alive in the handler whatever the dispatcher did.
    ASSERT_EQ(1u, touched->getReferenceCount());

    driver.touchDown({10, 10});
    // The handler claimed the touch and then lost its listener with the node, so this release must
    // reach nobody.
    driver.touchUp({10, 10});
    driver.pressBack();
    dispatcher.dispatchCustomEvent("close");
    EXPECT_EQ((Log{"touch", "key", "custom"}), log);
    EXPECT_EQ(0u, layer->getChildrenCount());
    EXPECT_EQ(0u, dispatcher.getListenerCount()) << "the listeners went with their nodes";
}
