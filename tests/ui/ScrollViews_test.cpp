/*
 * Drives list and page views with scripted touches, wheel turns and frames, then reads where their
 * inner container came to rest. The list tests cover item layout, dragging, flinging, bouncing at
 * the ends, the wheel, clipping and changes to the items. The page tests cover the drag threshold,
 * the glide to a page and the event fired when it ends. Nothing moves on its own between calls: a
 * fling or glide advances as the driver steps frames, so the order of touches and steps in a test
 * decides its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "testsupport/DriverFixture.h"
#include "testsupport/TestWorld.h"

namespace engine::ui {
namespace {

using Type = Widget::TouchEventType;

// With the top shown, the items span y 650..750, 540..640, 430..530, 320..420 and 210..310. A
// touch point in a test is chosen from these: y 520 falls on item 2, y 700 on item 0.
class ListViewTest : public testsupport::DriverFixture {
protected:
    // A vertical list 400 x 250 at (100, 500): it spans y 500..750. Five items 100 tall,
    // 10 apart: 540 of content.
    ListViewTest() {
        list = ListView::create();
        list->setContentSize({400, 250});
        list->setPosition(100, 500);
        list->setItemsMargin(10);
        scene->addChild(list);
        for (int i = 0; i < 5; ++i) {
            Button* item = Button::create("image/test/button_normal.png");  // 200 x 80
            // With scale9 on, the button takes the 300 x 100 set next instead of its image's size,
            // which the 540 of content counts on.
            item->setScale9Enabled(true);
            item->setContentSize({300, 100});
            item->setTag(i);
            // The index is captured by value, so each listener keeps reporting its own item after
            // the loop variable has moved on.
            item->addTouchEventListener([this, i](Ref*, Type type) { touches.push_back({i, type}); });
            list->pushBackCustomItem(item);
        }
    }

    struct Touched {
        int item;
        Type type;
        // Lets EXPECT_EQ compare single touches and whole sequences of them.
        bool operator==(const Touched&) const = default;
    };
    ListView* list = nullptr;
    // Events of all items in the order they arrived; a test that checks the whole vector also
    // checks that no other item heard anything.
    std::vector<Touched> touches;

    // Down at `from`, a move a frame to `to` over `frames`, then the finger rests `restFrames`
    // before it rises: a rest of a tenth of a second or more leaves no speed to fling with.
    void dragAndRest(Vec2 from, Vec2 to, int frames, int restFrames) {
        driver.touchDown(from);
        for (int i = 1; i <= frames; ++i) {
            driver.step();
            // The last move has i equal to frames and so lands on `to`. From y 520 to 620 over 10
            // frames the finger goes 10 points at a time.
            driver.touchMove(from + (to - from) * (float(i) / float(frames)));
        }
        // No move is sent while these frames pass, so the finger counts as resting. With
        // restFrames 0 the release follows the last move directly and the speed is kept for a
        // fling.
        driver.step(restFrames);
        driver.touchUp(to);
        driver.step();
    }
    // Runs from -290 (250 - 540) with the top shown to 0 with the bottom shown: a larger value
    // means further down the list.
    float listY() const { return list->getInnerContainerPosition().y; }
    // Frames until the list stops moving on its own (at most five seconds); the positions seen.
    std::vector<float> settle() {
        std::vector<float> seen;
        // The frame limit keeps a list that never stops from hanging the test; the check after the
        // loop then reports it.
        for (int frame = 0; frame < 300 && list->isFlinging(); ++frame) {
            driver.step();
            seen.push_back(listY());
        }
        EXPECT_FALSE(list->isFlinging()) << "still moving after five seconds";
        return seen;
    }
};

TEST_F(ListViewTest, ItemsStackFromTheTop) {
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 540));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 250 - 540)) << "shows the top";
    // Item 0's top edge at the top of the list, centred across.
    Rect first = list->getItem(0)->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(first.getMaxY(), 750);
    EXPECT_FLOAT_EQ(first.getMidX(), 300);
    Rect second = list->getItem(1)->getWorldBoundingBox();
    // One item and one margin further down: 100 + 10.
    EXPECT_FLOAT_EQ(second.getMaxY(), 750 - 110);
    EXPECT_EQ(list->getIndex(list->getItem(3)), 3);
    // An index past the last item gives null instead of failing.
    EXPECT_EQ(list->getItem(9), nullptr);
}

TEST_F(ListViewTest, ADragThatRestsBeforeTheReleaseScrollsByTheDrag) {
    dragAndRest({300, 520}, {300, 620}, 10, 8);  // up by 100, starting on item 2
    EXPECT_EQ(listY(), -290 + 100);
    EXPECT_EQ(touches.front(), (Touched{2, Type::Began}));
    // The item gets Canceled rather than Ended, so a drag that scrolls the list does not also
    // press the button under the finger.
    EXPECT_EQ(touches.back(), (Touched{2, Type::Canceled})) << "the list took the touch over";
    EXPECT_FALSE(list->isFlinging());
    // A full second of frames would show any movement left over from the drag.
    driver.advance(1);
    EXPECT_EQ(listY(), -190) << "no fling after the finger rested";

    list->jumpToBottom();
    EXPECT_EQ(listY(), 0);
    list->jumpToTop();
    EXPECT_EQ(listY(), -290);
}

TEST_F(ListViewTest, AFlickKeepsTheListMovingAndSlowingUntilItStops) {
    // At 60 frames a second, 600 points a second is 10 points a frame, the figure the first fling
    // step is compared with below.
    driver.drag({300, 540}, {300, 600}, 0.1, 6);  // 60 up at 600 points a second
    const float released = listY();
    EXPECT_TRUE(list->isFlinging());
    const std::vector<float> seen = settle();
    // Needed before seen[0] is read, and long enough for the slowing to be checked over many
    // frames.
    ASSERT_GT(seen.size(), 10u);
    float step = seen[0] - released;
    EXPECT_GT(step, 5) << "the first frame keeps about the finger's 10 points a frame";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const float next = seen[i] - seen[i - 1];
        EXPECT_GE(next, 0) << "frame " << i << " turned back";
        // The small allowance covers float rounding in the subtraction of two positions; a real
        // gain in speed is larger.
        EXPECT_LE(next, step + 1e-3f) << "frame " << i << " sped up";
        step = next;
    }
    EXPECT_GT(listY() - released, 100) << "the fling carried the list well beyond the drag";
    EXPECT_LT(listY(), 0) << "and stopped short of the end";
    driver.advance(1);
    EXPECT_EQ(listY(), seen.back()) << "at rest it stays";
}

TEST_F(ListViewTest, AtTheEndsTheListBouncesBack) {
    struct Case {
        const char* what;
        Vec2 from, to;
        int frames, rest;
        float end;
    };
    // Each case heads for the end named in its last field. The flicks cover 200 points in 6 moves
    // and cross the end by their fling. The held drags cross it under the finger: 690 up from -290
    // would reach 400 if nothing held the list back.
    const Case cases[] = {
        {"flicked up past the bottom end", {300, 540}, {300, 740}, 6, 0, 0},
        {"flicked down past the top end", {300, 740}, {300, 540}, 6, 0, -290},
        {"dragged far up and held", {300, 510}, {300, 1200}, 20, 10, 0},
        {"dragged far down and held", {300, 740}, {300, 60}, 20, 10, -290},
    };
    for (const Case& c : cases) {
        // Starts at the end opposite to the one being tested, so the whole 290 of travel lies
        // ahead.
        c.end == 0 ? list->jumpToTop() : list->jumpToBottom();
        dragAndRest(c.from, c.to, c.frames, c.rest);
        // Begins with the position just after the release: settle() records positions only after
        // its own steps, and a held drag may be farthest out before them.
        std::vector<float> seen{listY()};
        for (float y : settle()) seen.push_back(y);
        const auto [lowest, highest] = std::minmax_element(seen.begin(), seen.end());
        // The distance beyond the end as a positive number: a highest position of 30 gives 30 past
        // the bottom end, a lowest of -320 gives 30 past the top end.
        const float past = c.end == 0 ? *highest : -290 - *lowest;
        EXPECT_GT(past, 5) << c.what << ": the list went past its end";
        EXPECT_LE(past, 250 * ScrollView::kMaxOverscroll + 0.01f) << c.what << ": at most a fifth of the view";
        EXPECT_EQ(listY(), c.end) << c.what << ": and came back to it";
    }
}

TEST_F(ListViewTest, ATouchStopsAFlingWhereItIs) {
    driver.drag({300, 540}, {300, 600}, 0.1, 6);
    // Three frames into the fling it still has speed, so what follows tests the touch and not a
    // fling that ended by itself.
    driver.step(3);
    ASSERT_TRUE(list->isFlinging());
    driver.touchDown({300, 600});
    // Read straight after the touch with no frame between, so any drift in the ten frames that
    // follow shows as a difference.
    const float caught = listY();
    driver.step(10);
    EXPECT_EQ(listY(), caught) << "held by the finger";
    driver.touchUp({300, 600});
    driver.step(10);
    EXPECT_EQ(listY(), caught) << "released without a move: it stays";
    EXPECT_FALSE(list->isFlinging());
}

TEST_F(ListViewTest, TheSameFlickScrollsTheSameWay) {
    // Returns the position of every frame of the fling. Jumping to the top first gives both runs
    // the same start, and the vectors are compared without tolerance, so motion must depend on
    // nothing but the touches and the frame steps.
    const auto flick = [this] {
        list->jumpToTop();
        driver.drag({300, 520}, {300, 640}, 0.15, 9);
        return settle();
    };
    EXPECT_EQ(flick(), flick());
}

// The mouse wheel over the list moves it a step a notch within its ends; elsewhere, or over a
// hidden list, it does nothing; over two lists the one drawn on top takes it.
TEST_F(ListViewTest, TheMouseWheelScrollsTheListUnderThePointer) {
    // The tests think in design points but the director takes the pointer in frame pixels, so the
    // point is converted first.
    const auto wheel = [this](Vec2 design, float steps) {
        const Vec2 pixel = driver.director().getDesignResolution().designToFrame(design);
        driver.director().handleMouseScroll(pixel.x, pixel.y, steps);
    };
    EXPECT_EQ(list->getInnerContainerPosition().y, -290) << "shows the top";
    wheel({300, 600}, -1);  // turned towards the player: further down the list
    EXPECT_EQ(list->getInnerContainerPosition().y, -290 + ScrollView::kWheelStep);
    // Half a notch the other way takes back half of the step just made, which shows that fractions
    // of a notch count.
    wheel({300, 600}, 0.5f);
    EXPECT_EQ(list->getInnerContainerPosition().y, -290 + ScrollView::kWheelStep / 2);
    // A hundred notches ask for far more than the 290 of travel. Unlike a drag, the wheel is
    // expected to stop exactly at the end, with no overscroll.
    wheel({300, 600}, -100);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0) << "stops at the bottom end";
    wheel({300, 600}, 100);
    EXPECT_EQ(list->getInnerContainerPosition().y, -290) << "stops at the top end";

    wheel({50, 600}, -1);  // beside the list
    EXPECT_EQ(list->getInnerContainerPosition().y, -290);
    list->setVisible(false);
    wheel({300, 600}, -1);
    EXPECT_EQ(list->getInnerContainerPosition().y, -290);
    list->setVisible(true);

    // A second list over the same rectangle. It is added to the scene after the first and so drawn
    // over it.
    ListView* above = ListView::create();
    above->setContentSize({400, 250});
    above->setPosition(100, 500);
    above->setItemsMargin(10);
    for (int i = 0; i < 5; ++i) {
        Button* item = Button::create("image/test/button_normal.png");
        item->setScale9Enabled(true);
        item->setContentSize({300, 100});
        above->pushBackCustomItem(item);
    }
    scene->addChild(above);
    driver.step();
    wheel({300, 600}, -1);
    EXPECT_EQ(above->getInnerContainerPosition().y, -290 + ScrollView::kWheelStep);
    EXPECT_EQ(list->getInnerContainerPosition().y, -290) << "the list below heard nothing";
}

TEST_F(ListViewTest, ASmallMoveLeavesTheTouchWithTheItem) {
    driver.touchDown({300, 700});
    // Five points are too few for the list to take the touch over, so the item hears Moved and
    // then Ended where a longer drag gives it Canceled.
    driver.touchMove({300, 705});
    driver.touchUp({300, 705});
    EXPECT_EQ(touches, (std::vector<Touched>{{0, Type::Began}, {0, Type::Moved}, {0, Type::Ended}}));
    EXPECT_EQ(list->getInnerContainerPosition().y, -290);
}

TEST_F(ListViewTest, ItemsAreDrawnClippedToTheView) {
    driver.step();
    const auto& draws = driver.backend().lastFrameDraws();
    // Without this an empty frame would pass the loop below unchecked.
    ASSERT_FALSE(draws.empty());
    for (const auto& draw : draws) {
        EXPECT_TRUE(draw.clipped);
        EXPECT_EQ(draw.clip.width, 400);
        EXPECT_EQ(draw.clip.height, 250);
    }
}

TEST_F(ListViewTest, ItemsOutsideTheClippedViewTakeNoTouches) {
    // Item 3 lies below the list's bottom edge (y 500) until scrolled.
    Rect third = list->getItem(3)->getWorldBoundingBox();
    ASSERT_LT(third.getMaxY(), 500);
    // Item 3 spans y 320..420 here, so the tap lands at 370, inside the item but outside the list.
    driver.tap({300, third.getMidY()});
    EXPECT_TRUE(touches.empty());
    list->jumpToBottom();
    // The position is read again because the jump raised the items by 290: item 3 now spans
    // 610..710 and the tap lands at 660.
    driver.tap({300, list->getItem(3)->getWorldBoundingBox().getMidY()});
    EXPECT_EQ(touches.back(), (Touched{3, Type::Ended}));
}

TEST_F(ListViewTest, RemovingAndInsertingItemsRelaysTheList) {
    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->getItem(0)->getTag(), 1);
    // Four items and three margins: 4 * 100 + 3 * 10.
    EXPECT_EQ(list->getInnerContainerSize().height, 430);

    Layout* extra = Layout::create();
    extra->setContentSize({50, 50});
    list->insertCustomItem(extra, 0);
    EXPECT_EQ(list->getItem(0), extra);
    EXPECT_FLOAT_EQ(extra->getWorldBoundingBox().getMaxY(), 750);

    // Index 1 is the item tagged 1, pushed there by the insertion. It is taken out through the
    // node itself, and the list's count and indices must still follow: the extra panel, then tags
    // 2, 3 and 4.
    list->getItem(1)->removeFromParent();  // behind the list's back
    EXPECT_EQ(list->getItemCount(), 4u);
    EXPECT_EQ(list->getItem(1)->getTag(), 2);

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 250)) << "never smaller than the view";
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

// Builds its own world because the list fixture holds a vertical list. Four items of 210 without a
// margin make 840, so the right end is at 300 - 840 = -540. A horizontal list starts at 0, where a
// vertical one starts at its negative end.
TEST(HorizontalListView, JumpsToItsEnds) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(testsupport::DriverFixture::options()));
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setContentSize({300, 100});
    for (int i = 0; i < 4; ++i) {
        Layout* item = Layout::create();
        item->setContentSize({210, 100});
        list->pushBackCustomItem(item);
    }
    EXPECT_EQ(list->getInnerContainerSize(), Size(840, 100));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    list->jumpToRight();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-540, 0));
    list->jumpToLeft();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
}

// Records the page index current at the moment of each event, so a test can check how often the
// event fired and what page it reported.
class PageViewTest : public testsupport::DriverFixture {
protected:
    // Three pages of 400 x 300, the view at (160, 400): x 160..560.
    PageViewTest() {
        pages = PageView::create();
        pages->setContentSize({400, 300});
        pages->setPosition(160, 400);
        scene->addChild(pages);
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setContentSize({400, 300});
            pages->addPage(page);
        }
        pages->addEventListener([this](Ref*, PageView::EventType) {
            turns.push_back(pages->getCurrentPageIndex());
        });
    }

    PageView* pages = nullptr;
    std::vector<int> turns;
};

TEST_F(PageViewTest, ADragPastTheThresholdTurnsThePage) {
    struct Case {
        const char* what;
        float fromX, toX;
        int page;
    };
    // The cases run on the same view, each starting on the page the one before left. With a
    // threshold of 200, the 220 left turns to page 1, the 100 left stays there, the 220 right
    // turns back to 0 and the 240 right has no page to go to. Exactly one event is expected in
    // each case, even where the page stays.
    const Case cases[] = {
        {"left past half the width", 500, 280, 1},
        {"left but short", 500, 400, 1},
        {"right past half the width", 300, 520, 0},
        {"right on the first page", 300, 540, 0},
    };
    for (const Case& c : cases) {
        turns.clear();
        driver.drag({c.fromX, 500}, {c.toX, 500}, 0.1);
        EXPECT_TRUE(turns.empty()) << c.what << ": the event waits for the glide";
        // A little longer than the glide, so that its last frame and the event are certainly
        // included.
        driver.advance(PageView::kScrollDuration + 0.05);
        EXPECT_EQ(turns, std::vector<int>{c.page}) << c.what;
        EXPECT_EQ(pages->getInnerContainerPosition().x, -400.0f * c.page) << c.what;
    }
}

TEST_F(PageViewTest, ACustomThresholdTurnsOnShorterDrags) {
    // Makes the threshold 50 points: the drag of 60 turns the page, though it is far short of the
    // default 200.
    pages->setCustomScrollThreshold(400 * 0.125f);
    driver.drag({500, 500}, {440, 500}, 0.1);
    driver.advance(0.4);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // Zero drops the custom value and brings back half the view's width.
    pages->setCustomScrollThreshold(0);
    EXPECT_EQ(pages->getScrollThreshold(), 200);
}

TEST_F(PageViewTest, ScrollToPageGlidesThenFires) {
    pages->scrollToPage(2);
    EXPECT_TRUE(pages->isScrolling());
    driver.advance(0.15);
    // Page 2 rests at -800, so a position strictly between 0 and -800 shows a glide and not a
    // jump.
    float halfway = pages->getInnerContainerPosition().x;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -800);
    EXPECT_TRUE(turns.empty());
    driver.advance(0.2);
    EXPECT_EQ(turns, std::vector<int>{2});
    EXPECT_FALSE(pages->isScrolling());

    pages->scrollToPage(7);
    driver.advance(0.4);
    EXPECT_EQ(turns.back(), 2) << "clamped to the last page";

    pages->setCurrentPageIndex(0);
    EXPECT_EQ(pages->getInnerContainerPosition().x, 0);
    // The two entries come from the two scrolls: the clamped one fired as well, although page 2
    // was already shown.
    EXPECT_EQ(turns.size(), 2u) << "a jump fires nothing";
}

TEST_F(PageViewTest, RemovingPagesKeepsTheIndexInRange) {
    pages->setCurrentPageIndex(2);
    pages->removePageAtIndex(2);
    // The current page was the last, so the index falls back to the new last page.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    pages->removeAllPages();
    // No pages means index -1, and a scroll request then starts nothing.
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    pages->scrollToPage(0);
    EXPECT_FALSE(pages->isScrolling());
}

}  // namespace
}  // namespace engine::ui
