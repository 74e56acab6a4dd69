// A menu screen put together the way the game's panels are: a layout with a list view, rows
// loaded from their own layout, their "base_node" detached and appended to the list, every
// button given the press animation and registered with one checker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Common.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/NodeSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "testsupport/DriverFixture.h"
#include "util/ButtonAnimation.h"
#include "util/MultipleButtonsChecker.h"

namespace util {
namespace {

using engine::Node;
using engine::ui::Button;
using Type = engine::ui::Widget::TouchEventType;

// Holds the screen under test. Each button reports its touches to the one checker, and only an
// accepted end adds the button's name to the list that the tests compare.
class MenuScreen : public testsupport::DriverFixture {
protected:
    void SetUp() override {
        checker = std::make_unique<MultipleButtonsChecker>();
        root = engine::layout::loadNode("cs/test/menu_layer.csb");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        list = root->getChildByName<engine::ui::ListView>("listview");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 6; ++i) {
            Node* row = engine::layout::loadNode("cs/test/menu_row.csb");
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->getChildByName("base_node"), nullptr);
            // Takes a reference before the node leaves its row, since removal drops the one held
            // by the parent. The node needs to be free of its old parent before the list can take
            // it.
            engine::RefPtr<Node> base(row->getChildByName("base_node"));
            base->removeFromParent();  // with clean-up, as the game detaches rows
            list->pushBackCustomItem(base.get());
            auto* buy = base->getChildByName<Button>("button_buy");
            buy->setTag(i);
            addHandler(buy, "buy" + std::to_string(i));
        }
        ASSERT_NE(root->getChildByName<Button>("button_close"), nullptr);
        addHandler(root->getChildByName<Button>("button_close"), "close");
        // Has to come after the rows are in the list: the call walks the tree as it is now and
        // would miss buttons added later.
        setRecursiveButtonAnimation(root);
    }

    void addHandler(Button* button, std::string name) {
        // The name is captured by value because the handler outlives this call. The check runs for
        // each event, not just for Ended, so that the checker also learns of presses and cancels.
        button->addTouchEventListener([this, name](engine::Ref* sender, Type type) {
            if (checker->check(sender, type) && type == Type::Ended) acted.push_back(name);
        });
        checker->regist(button);
    }

    // The list item is the detached base node itself, so the button is its direct child. The index
    // counts from 0 and must be below the number of rows.
    Button* buyButton(int i) const {
        return list->getItem(std::size_t(i))->getChildByName<Button>("button_buy");
    }

    std::unique_ptr<MultipleButtonsChecker> checker;
    Node* root = nullptr;
    engine::ui::ListView* list = nullptr;
    std::vector<std::string> acted;
};

TEST_F(MenuScreen, RowButtonsWorkAfterBeingMovedIntoTheList) {
    ASSERT_EQ(list->getItemCount(), 6u);
    EXPECT_TRUE(buyButton(5)->isPressedActionEnabled()) << "the animation reaches list rows";
    EXPECT_FLOAT_EQ(buyButton(5)->getZoomScale(), -0.2f);
    driver.tap(engine::worldCentreOf(*buyButton(0)));
    EXPECT_EQ(acted, std::vector<std::string>{"buy0"});
}

TEST_F(MenuScreen, ADragOverARowScrollsAndFreesTheOtherButtons) {
    // Worked out once before the drag, because the button moves along with the list as it scrolls.
    engine::Vec2 start = engine::worldCentreOf(*buyButton(1));
    driver.touchDown(start);
    EXPECT_FALSE(root->getChildByName<Button>("button_close")->isTouchEnabled());
    // Moves in five steps of 30, up to 150, with the finger staying down. The group has to be free
    // before the finger lifts.
    for (int step = 1; step <= 5; ++step) driver.touchMove(start + engine::Vec2(0, 30.0f * step));
    EXPECT_TRUE(root->getChildByName<Button>("button_close")->isTouchEnabled())
        << "the list took the touch, so the group is free again";
    driver.touchUp(start + engine::Vec2(0, 150));
    EXPECT_TRUE(acted.empty());
    // The content starts at 500 - 720 = -220 and follows the finger by the full 150, which leaves
    // it at -70.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 500 - 720 + 150);

    driver.tapNode("button_close");
    EXPECT_EQ(acted, std::vector<std::string>{"close"});
}

}  // namespace
}  // namespace util
