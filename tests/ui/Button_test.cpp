/*
 * Drives buttons with touches and checks the events they report, the area in which they take a
 * touch, and what they draw. The fixture's button notes its touch events in order and counts its
 * clicks, and the tests compare both after each gesture. Drawing is read from the headless
 * backend's last frame, so those tests must step the driver after a change before they look.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testsupport/DriverFixture.h"

namespace engine::ui {
namespace {

using Type = Widget::TouchEventType;

class ButtonTest : public testsupport::DriverFixture {
protected:
    // A 200 x 80 button centred at (360, 640): it spans x 260..460, y 600..680.
    Button* addButton(Node* parent) {
        Button* button = Button::create("image/test/button_normal.png",
                                        "image/test/button_pressed.png",
                                        "image/test/button_disabled.png");
        button->setPosition(360, 640);
        // One touch feeds both listeners: this one sees each phase, while the click listener is
        // called only for a touch that ends on the button.
        button->addTouchEventListener([this](Ref*, Type type) { types.push_back(type); });
        button->addClickEventListener([this](Ref*) { ++clicks; });
        parent->addChild(button);
        return button;
    }

    // Grows over the whole test, so a test with several cases has to clear it before each one.
    std::vector<Type> types;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapInsideIsBeganThenEndedAndAClick) {
    Button* button = addButton(scene);
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    driver.tap({360, 640});
    EXPECT_EQ(types, (std::vector<Type>{Type::Began, Type::Ended}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ATouchThatEndsOutsideIsCancelled) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        Vec2 release;
        bool cancelBySystem;
        std::vector<Type> expected;
        int clicks;
    };
    // The place of the release decides, not the path: sliding off and back still clicks, while a
    // release at x 461, one past the edge at 460, cancels even without a move. A cancel by the
    // system never clicks, although its point is inside the button.
    const Case cases[] = {
        {"slid off and released outside", {{600, 640}}, {600, 640}, false,
         {Type::Began, Type::Moved, Type::Canceled}, 0},
        {"slid off and back", {{600, 640}, {380, 650}}, {380, 650}, false,
         {Type::Began, Type::Moved, Type::Moved, Type::Ended}, 1},
        {"released just past the edge", {}, {461, 640}, false, {Type::Began, Type::Canceled}, 0},
        {"cancelled by the system", {}, {360, 640}, true, {Type::Began, Type::Canceled}, 0},
    };
    // One button serves all the cases, so each gesture must also leave it ready for the next.
    Button* button = addButton(scene);
    for (const Case& c : cases) {
        types.clear();
        clicks = 0;
        driver.touchDown({360, 640});
        EXPECT_TRUE(button->isHighlighted()) << c.what;
        for (Vec2 move : c.moves) driver.touchMove(move);
        if (c.cancelBySystem) driver.touchCancel(c.release);
        else driver.touchUp(c.release);
        EXPECT_EQ(types, c.expected) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
    }
}

TEST_F(ButtonTest, TakesNoTouchWhenItCannot) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*prepare)(Button&);
        Vec2 point;
    };
    const Case cases[] = {
        {"disabled", [](Button& b) { b.setEnabled(false); }, {360, 640}},
        {"touch disabled", [](Button& b) { b.setTouchEnabled(false); }, {360, 640}},
        {"hidden", [](Button& b) { b.setVisible(false); }, {360, 640}},
        {"parent hidden", [](Button& b) { b.getParent()->setVisible(false); }, {360, 640}},
        {"outside", [](Button&) {}, {360, 590}},
    };
    for (const Case& c : cases) {
        // A new holder and button for each case, because the preparation changes them for good.
        // The last case changes nothing and taps at y 590, below the lower edge at 600.
        Node* holder = Node::create();
        scene->addChild(holder);
        Button* button = addButton(holder);
        c.prepare(*button);
        types.clear();
        driver.tap(c.point);
        EXPECT_TRUE(types.empty()) << c.what;
        holder->removeFromParent();
    }
}

TEST_F(ButtonTest, HitTestingFollowsTheWorldTransform) {
    Node* holder = Node::create();
    holder->setPosition(100, 100);
    holder->setScale(2);
    holder->setRotation(90);  // clockwise: the button's long side now runs down the screen
    scene->addChild(holder);
    Button* button = addButton(holder);
    button->setPosition(0, 0);
    // The button's centre is the holder's origin; its 200 x 80 box, doubled and turned,
    // covers x 20..180 and y -100..300 in the world.
    Vec2 centre = button->convertToWorldSpace({100, 40});
    // (100, 40) is the middle of the 200 x 80 button in its own coordinates, counted from its
    // lower left corner.
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 100, 1e-3);
    // This point is 180 above the centre. The turned long side reaches 200, so it is inside;
    // without the rotation the box would reach only 80 and the tap would miss.
    driver.tap({100, 280});
    EXPECT_EQ(clicks, 1) << "inside the turned button";
    // This point is 150 to the right of the centre, where the turned box reaches only 80.
    driver.tap({250, 100});
    EXPECT_EQ(clicks, 1) << "inside the unturned box, outside the turned one";
}

TEST_F(ButtonTest, TheTopButtonSwallowsTheTouch) {
    Button* below = addButton(scene);
    int belowClicks = 0;
    below->addClickEventListener([&](Ref*) { ++belowClicks; });
    // Same place and same order as the first button, so being added later is what puts it on top.
    Button* above = addButton(scene);
    (void)above;
    driver.tap({360, 640});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);
}

TEST_F(ButtonTest, HeldWithThePressedActionItZoomsAndShowsThePressedImage) {
    Button* button = addButton(scene);
    button->setPressedActionEnabled(true);
    button->setZoomScale(-0.2f);
    driver.touchDown({360, 640});
    // Touch events arrive at once, but the picture changes only with the next frame.
    driver.step();
    EXPECT_EQ(button->getState(), Button::State::Pressed);
    // 1 plus the zoom scale of -0.2.
    EXPECT_FLOAT_EQ(button->getCurrentZoom(), 0.8f);

    // The drawn quad is 0.8 times the button, around its centre.
    const auto& draws = driver.backend().lastFrameDraws();
    ASSERT_EQ(draws.size(), 1u);
    const auto* texture = driver.backend().texture(draws[0].texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->path.find("button_pressed.png"), std::string::npos);
    auto [minX, maxX] = std::minmax_element(draws[0].vertices.begin(), draws[0].vertices.end(),
                                            [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
    // 0.8 of 200 is 160, so the quad runs from x 280 to 440 and its middle stays at 360.
    EXPECT_NEAR(maxX->x - minX->x, 160, 0.5);
    EXPECT_NEAR((maxX->x + minX->x) / 2, 360, 0.5);

    driver.touchUp({360, 640});
    driver.step();
    EXPECT_FLOAT_EQ(button->getCurrentZoom(), 1.0f);
    EXPECT_EQ(button->getState(), Button::State::Normal);
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), Button::State::Disabled);
}

TEST_F(ButtonTest, NineSlicesKeepTheBordersAtTheirSize) {
    Button* button = Button::create("image/test/frame9.png");
    button->setScale9Enabled(true);
    // Keeps 10 units on each side unstretched. From x 100 to 400 the cuts therefore fall at 110
    // and 390, and only the middle part stretches.
    button->setCapInsets({10, 10, 10, 10});
    button->setContentSize({300, 90});
    button->setAnchorPoint({0, 0});
    button->setPosition(100, 100);
    scene->addChild(button);
    driver.step();
    const auto& draws = driver.backend().lastFrameDraws();
    ASSERT_EQ(draws.size(), 1u) << "one texture, one batch";
    // Four vertices for each of the nine quads.
    EXPECT_EQ(draws[0].vertices.size(), 36u) << "nine quads";
    std::vector<float> xs;
    for (const Vertex& v : draws[0].vertices) xs.push_back(v.x);
    std::sort(xs.begin(), xs.end());
    // Neighbouring quads share their edges, so each x occurs many times. std::unique drops only
    // adjacent repeats, which is why the list is sorted first, and the tolerance absorbs rounding.
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::abs(a - b) < 0.01f; }),
             xs.end());
    EXPECT_EQ(xs, (std::vector<float>{100, 110, 390, 400}));
}

TEST_F(ButtonTest, AHandlerMayRemoveItsButton) {
    Button* button = addButton(scene);
    // Takes the place of the listener set by addButton, so each event is noted once and a tap adds
    // two entries.
    button->addTouchEventListener([&](Ref* sender, Type type) {
        types.push_back(type);
        // The scene gives up the button while the button is still delivering its own event, so the
        // delivery has to survive losing that reference.
        if (type == Type::Ended) static_cast<Node*>(sender)->removeFromParent();
    });
    driver.tap({360, 640});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(types.back(), Type::Ended);
    driver.tap({360, 640});
    // Still the two entries of the first tap: the second one found no button.
    EXPECT_EQ(types.size(), 2u);
}

TEST_F(ButtonTest, AWidgetCleanedUpAndAddedAgainStillTakesTouches) {
    Node* holder = Node::create();
    scene->addChild(holder);
    Button* button = addButton(holder);
    // Keeps the button alive between leaving the holder and entering the scene.
    RefPtr<Button> keep(button);
    button->removeFromParent();  // with clean-up: its listener goes
    // Entering the scene has to register a listener again. The holder was at the origin, so the
    // button lands on the same spot and the tap point holds.
    scene->addChild(button);
    driver.tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
