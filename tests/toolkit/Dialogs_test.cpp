/*
 * Checks the modal layer, the checker that lets one button of a group act at a time, the press
 * animation for nested buttons and the review dialog. The tests send touches through a driver, the
 * handlers on the buttons note what happened in counters or lists, and the tests compare those
 * with the state of the nodes. Time moves only when the driver steps or advances, so the dialog
 * tests must advance past an animation before they look at its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Common.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/headless/LogCapture.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "testsupport/DriverFixture.h"
#include "util/ButtonAnimation.h"
#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"
#include "util/ReviewDialogLayer.h"

namespace util {
namespace {

using engine::Node;
using engine::Vec2;
using engine::ui::Button;
using Type = engine::ui::Widget::TouchEventType;

// The button is centred on the position, so one at (360, 640) covers x 260..460 and y 600..680.
// The tests use (100, 100) as a spot outside the buttons placed higher up.
Button* makeButton(Vec2 position) {
    Button* button = Button::create("image/test/button_normal.png");  // 200 x 80
    button->setPosition(position);
    return button;
}

class ModalLayerTest : public testsupport::DriverFixture {
protected:
    // The "room": a button and a layer that hears every touch batch, as the gesture layer does.
    ModalLayerTest() {
        room = engine::Layer::create();
        scene->addChild(room);
        roomButton = makeButton({360, 640});
        roomButton->addClickEventListener([this](engine::Ref*) { ++roomClicks; });
        room->addChild(roomButton);
        auto* listener = engine::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<engine::Touch*>&, engine::Event*) {
            ++roomBatches;
        };
        // Scene graph priority gives the listener the room's place in the drawing order, so nodes
        // drawn above it get a touch first and can swallow it.
        driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, room);
    }

    engine::Layer* room = nullptr;
    Button* roomButton = nullptr;
    int roomClicks = 0;
    // Counts only touches that nothing above the room swallowed, so a tap on the room's own button
    // does not add to it.
    int roomBatches = 0;
};

TEST_F(ModalLayerTest, NothingBelowReactsWhileItsOwnButtonsWork) {
    // Shows that the room does react before the modal layer is there. Without these two taps the
    // unchanged counts further down would prove nothing.
    driver.tap({360, 640});
    driver.tap({100, 100});
    ASSERT_EQ(roomClicks, 1);
    ASSERT_EQ(roomBatches, 1) << "the button swallowed the first tap";

    ModalLayer* modal = ModalLayer::create();
    ASSERT_NE(modal, nullptr);
    scene->addChild(modal);
    Button* own = makeButton({360, 300});
    int ownClicks = 0;
    own->addClickEventListener([&](engine::Ref*) { ++ownClicks; });
    modal->addChild(own);

    // The same two spots as before, which must now leave both room counters at 1, then the layer's
    // own button, which must still work.
    driver.tap({360, 640});
    driver.tap({100, 100});
    driver.tap({360, 300});
    EXPECT_EQ(roomClicks, 1);
    EXPECT_EQ(roomBatches, 1);
    EXPECT_EQ(ownClicks, 1);

    modal->removeFromParent();
    driver.tap({360, 640});
    EXPECT_EQ(roomClicks, 2) << "gone with the layer";
}

TEST_F(ModalLayerTest, ItBlocksAgainWhenShownAgain) {
    ModalLayer* modal = ModalLayer::create();
    // Removing the layer from the scene drops the scene's reference. This one keeps the layer
    // alive until it is added again.
    engine::RefPtr<ModalLayer> keep(modal);
    scene->addChild(modal);
    // Even without clean-up, leaving the scene has to take the touch listener away, and entering
    // again has to bring it back.
    modal->removeFromParentAndCleanup(false);
    EXPECT_EQ(modal->getTouchListener(), nullptr) << "leaving the scene removes the listener";
    scene->addChild(modal);
    driver.tap({360, 640});
    EXPECT_EQ(roomClicks, 0);
}

TEST_F(ModalLayerTest, ItBlocksWhenShownAfterACleanUpOffStage) {
    // Built inside a screen that is not shown yet; the screen is cleaned up and shown later.
    engine::RefPtr<Node> screen(Node::create());
    ModalLayer* modal = ModalLayer::create();
    screen->addChild(modal);
    // The clean-up reaches the modal layer before it has ever been on stage. Blocking must
    // therefore be set up when the layer enters the scene, not only once when it is created.
    screen->cleanup();
    driver.step();
    scene->addChild(screen.get());
    driver.tap({360, 640});
    EXPECT_EQ(roomClicks, 0);
    EXPECT_NE(modal->getTouchListener(), nullptr);
}

// A modal layer that counts the touches it took itself.
class CountingModalLayer : public ModalLayer {
public:
    // A static create is not virtual, so the subclass needs its own. The inherited one would build
    // a plain ModalLayer without the counter.
    static CountingModalLayer* create() {
        auto* layer = new CountingModalLayer();
        return engine::autoreleaseIf(layer, layer->init());
    }
    int blockedEnds = 0;

protected:
    // Called for touches the layer took itself. A touch taken by a button on the layer does not
    // arrive here.
    void onBlockedTouchEnded(engine::Touch*) override { ++blockedEnds; }
};

TEST_F(ModalLayerTest, ASubclassHearsTheEndsOfTheTouchesItTookAlsoWhenShownAgain) {
    CountingModalLayer* modal = CountingModalLayer::create();
    engine::RefPtr<CountingModalLayer> keep(modal);
    scene->addChild(modal);
    Button* own = makeButton({360, 300});
    modal->addChild(own);
    // The first tap lands on the empty part of the layer and counts; the second lands on its own
    // button and does not, which leaves the count at 1.
    driver.tap({100, 100});
    driver.tap({360, 300});
    EXPECT_EQ(modal->blockedEnds, 1) << "not the touch its own button took";

    modal->removeFromParentAndCleanup(false);
    scene->addChild(modal);
    driver.tap({100, 100});
    EXPECT_EQ(modal->blockedEnds, 2);
    EXPECT_EQ(roomBatches, 0);
}

class CheckerTest : public testsupport::DriverFixture {
protected:
    // Two buttons of one group: A at y 900, B at y 400; each acts on an accepted end.
    CheckerTest() {
        checker = std::make_unique<MultipleButtonsChecker>();
        for (int i = 0; i < 2; ++i) {
            Button* button = makeButton({360, i == 0 ? 900.0f : 400.0f});
            button->setTag(i);
            button->addTouchEventListener([this](engine::Ref* sender, Type type) {
                // The check has to come first, because it also does the bookkeeping for Began and
                // Canceled. With the operands swapped it would never see a Began, and would then
                // refuse the Ended as coming from a button nobody holds.
                if (checker->check(sender, type) && type == Type::Ended) {
                    acted.push_back(static_cast<Node*>(sender)->getTag());
                }
            });
            scene->addChild(button);
            checker->regist(button);
            buttons.push_back(button);
        }
    }

    // Held by pointer so that a test can destroy the checker while the buttons live on.
    std::unique_ptr<MultipleButtonsChecker> checker;
    std::vector<Button*> buttons;
    std::vector<int> acted;
};

TEST_F(CheckerTest, WhileOneButtonIsHeldTheOthersTakeNoTouches) {
    // The last argument is the touch id: finger 0 holds button A while finger 1 taps button B.
    driver.touchDown({360, 900}, 0);
    EXPECT_FALSE(buttons[1]->isTouchEnabled());
    driver.tap({360, 400}, 1);
    EXPECT_TRUE(acted.empty());
    driver.touchUp({360, 900}, 0);
    EXPECT_EQ(acted, std::vector<int>{0});
    EXPECT_TRUE(buttons[1]->isTouchEnabled());
    driver.tap({360, 400});
    EXPECT_EQ(acted, (std::vector<int>{0, 1}));
}

// Button A covers x 260..460 and y 860..940, so a release at (700, 1200) is outside and reaches
// the checker as Canceled. That must free the group just as an accepted end does.
TEST_F(CheckerTest, ACancelledTouchReleasesTheGroupWithoutActing) {
    driver.touchDown({360, 900});
    driver.touchMove({700, 1200});
    driver.touchUp({700, 1200});
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(checker->getActiveButton(), nullptr);
    EXPECT_TRUE(buttons[1]->isTouchEnabled());
    driver.tap({360, 400});
    EXPECT_EQ(acted, std::vector<int>{1});
}

TEST_F(CheckerTest, NothingActsBetweenBackgroundAndForeground) {
    auto& dispatcher = driver.director().getEventDispatcher();
    driver.touchDown({360, 900});
    dispatcher.dispatchCustomEvent("EnterBackgroundCustomEvent");
    EXPECT_TRUE(checker->isSuspended());
    // The touch ends on the button, yet the check refuses it while suspended. The group is freed
    // all the same; otherwise B would stay untouchable after the return to the foreground.
    driver.touchUp({360, 900});
    EXPECT_TRUE(acted.empty());
    EXPECT_TRUE(buttons[1]->isTouchEnabled()) << "the bookkeeping went on";
    driver.tap({360, 400});
    EXPECT_TRUE(acted.empty());
    dispatcher.dispatchCustomEvent("EnterForegroundCustomEvent");
    driver.tap({360, 400});
    EXPECT_EQ(acted, std::vector<int>{1});
}

TEST_F(CheckerTest, CheckAnswersByTypeAndHolder) {
    Button* a = buttons[0];
    Button* b = buttons[1];
    struct Step {
        Button* sender;
        Type type;
        bool expected;
        Button* activeAfter;
    };
    // The steps run in order on one checker, so each starts from the holder the step before left.
    // Only the holder's Began, Ended or Canceled can be accepted: B's Began and Ended are refused
    // while A holds the group, Moved is refused even from A, and the values 7 and -1, which are no
    // known event types, change nothing.
    const Step steps[] = {
        {a, Type::Moved, false, nullptr},
        {a, Type::Ended, false, nullptr},  // not held by anyone
        {a, Type::Began, true, a},
        {b, Type::Began, false, a},
        {a, Type::Moved, false, a},
        {a, static_cast<Type>(7), false, a},
        {a, static_cast<Type>(-1), false, a},
        {b, Type::Ended, false, a},
        {a, Type::Canceled, true, nullptr},
    };
    int i = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(checker->check(step.sender, step.type), step.expected) << "step " << i;
        EXPECT_EQ(checker->getActiveButton(), step.activeAfter) << "step " << i;
        ++i;
    }
}

TEST_F(CheckerTest, ItsListenersGoWithIt) {
    auto& dispatcher = driver.director().getEventDispatcher();
    std::size_t with = dispatcher.getListenerCount();
    checker.reset();
    // Exactly two fewer, in line with the two custom events the checker reacts to. The listeners
    // of the buttons stay, as the buttons are still in the scene.
    EXPECT_EQ(dispatcher.getListenerCount(), with - 2);
    dispatcher.dispatchCustomEvent("EnterBackgroundCustomEvent");  // nothing dangles
}

using ButtonAnimation = testsupport::DriverFixture;

TEST_F(ButtonAnimation, ReachesEveryNestedButtonButNotTheNodeItself) {
    engine::layout::LoadedLayout loaded = engine::layout::loadLayout("cs/test/nested_buttons.csb");
    ASSERT_TRUE(loaded);
    setRecursiveButtonAnimation(loaded.node);
    // The leading "//" searches the whole tree below the node, while a bare name, as used for
    // "inside_button" further down, looks among direct children.
    for (const char* name : {"//top", "//deep", "//middle", "//inside_button", "//list_item"}) {
        auto* button = loaded.node->getChildByName<Button>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isPressedActionEnabled()) << name;
        // A negative zoom scale shrinks the button while it is held: 1 - 0.2 gives 0.8 of its
        // size.
        EXPECT_FLOAT_EQ(button->getZoomScale(), -0.2f) << name;
    }

    auto* middle = loaded.node->getChildByName<Button>("//middle");
    // Both flags are switched off first, so that what the next call switches on, and what it
    // leaves alone, can be seen.
    middle->setPressedActionEnabled(false);
    middle->getChildByName<Button>("inside_button")->setPressedActionEnabled(false);
    setRecursiveButtonAnimation(middle);
    EXPECT_FALSE(middle->isPressedActionEnabled()) << "the node itself is left alone";
    EXPECT_TRUE(middle->getChildByName<Button>("inside_button")->isPressedActionEnabled());
    // A null node has to be accepted and ignored.
    setRecursiveButtonAnimation(nullptr);
}

class ReviewDialogTest : public testsupport::DriverFixture {
protected:
    // This is SetUp and not a constructor because the ASSERT macros return from the function,
    // which a constructor does not allow. A failure here also keeps the test body from running
    // with a null dialog.
    void SetUp() override {
        dialog = ReviewDialogLayer::create();
        ASSERT_NE(dialog, nullptr);
        scene->addChild(dialog);
        ASSERT_TRUE(dialog->setup("cs/test/review_dialog_layer.csb"));
        dialog->setResultFuncYes([this] { results.push_back("yes"); });
        dialog->setResultFuncAgain([this] { results.push_back("again"); });
        dialog->setResultFuncNo([this] { results.push_back("no"); });
    }

    ReviewDialogLayer* dialog = nullptr;
    std::vector<std::string> results;
};

TEST_F(ReviewDialogTest, AppearsWithAFadeAndAScale) {
    Node* panel = dialog->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.9f);
    // The opening animation lasts 0.1 seconds; the extra 0.02 makes sure that the last frame has
    // passed it.
    driver.advance(0.1 + 0.02);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(dialog->getScale(), 1.0f);
    // The first element is spelled out as a std::pair because the type of the list is deduced from
    // it; the bare braces after it then convert to the same type.
    for (auto [name, tag] : {std::pair{"button_yes", 0}, {"button_again", 1}, {"button_no", 2}}) {
        auto* button = panel->getChildByName<Button>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), tag) << name;
        EXPECT_TRUE(button->isPressedActionEnabled()) << name;
    }
}

TEST_F(ReviewDialogTest, EachButtonCallsItsResultAfterTheClosingAnimation) {
    struct Case {
        Vec2 point;
        const char* result;
    };
    const Case cases[] = {{{360, 800}, "yes"}, {{360, 640}, "again"}, {{360, 480}, "no"}};
    for (const Case& c : cases) {
        results.clear();
        // In the first round this lets the opening animation finish. Later rounds begin with the
        // dialog already faded out and smaller, and its buttons must still answer.
        driver.advance(0.2);
        driver.tap(c.point);
        EXPECT_TRUE(results.empty()) << c.result << ": waits for the fade-out";
        driver.advance(0.1 + 0.02);
        EXPECT_EQ(results, std::vector<std::string>{c.result});
        EXPECT_EQ(dialog->getPanel()->getOpacity(), 0);
        EXPECT_FLOAT_EQ(dialog->getScale(), 0.9f);
        EXPECT_EQ(dialog->getParent(), scene) << "the dialog never removes itself";
    }
}

TEST_F(ReviewDialogTest, AResultFunctionMayDestroyTheDialog) {
    // Replaces the function set in SetUp. The scene's reference goes away in the middle of the
    // dialog's own call, so the dialog must not use its members once the result function has
    // returned.
    dialog->setResultFuncNo([this] {
        results.push_back("no");
        dialog->removeFromParent();
    });
    // Tapped without waiting, while the opening animation is still to run. The 0.2 seconds that
    // follow cover the closing one.
    driver.tap({360, 480});
    driver.advance(0.2);
    EXPECT_EQ(results, std::vector<std::string>{"no"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ReviewDialogTest, ItIsModal) {
    Button* below = makeButton({100, 100});
    int clicks = 0;
    below->addClickEventListener([&](engine::Ref*) { ++clicks; });
    // The order -1 puts the button below the dialog. Added later with the default order, it would
    // lie on top and take the tap itself.
    scene->addChild(below, -1);
    driver.tap({100, 100});
    EXPECT_EQ(clicks, 0);

    // The same tap reaches the button once the dialog is gone.
    dialog->removeFromParent();
    driver.tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

using ReviewDialogErrors = testsupport::DriverFixture;

TEST_F(ReviewDialogErrors, AMissingLayoutOrResultIsLoggedNotFatal) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    ReviewDialogLayer* dialog = ReviewDialogLayer::create();
    scene->addChild(dialog);
    EXPECT_FALSE(dialog->setup("cs/test/absent.csb"));
    EXPECT_TRUE(log.hasError("absent.csb"));

    // A second dialog, this time with a layout but no result functions. The first one stays below
    // it in the scene.
    ReviewDialogLayer* unset = ReviewDialogLayer::create();
    scene->addChild(unset);
    ASSERT_TRUE(unset->setup("cs/test/review_dialog_layer.csb"));
    driver.tap({360, 800});
    // The result is due only after the closing animation, so the error cannot be expected before
    // this point.
    driver.advance(0.2);
    EXPECT_TRUE(log.hasError("no result function")) << log.all();
}

}  // namespace
}  // namespace util
