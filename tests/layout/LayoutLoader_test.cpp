/*
 * Loads layouts from cs/test through loadLayout and loadNode and checks the node tree, the
 * timeline and the errors that come out. Each test clears the captured log, loads by path, and
 * then looks at the result and at what was logged. The expected names, sizes and positions mirror
 * those content files, so a change there needs a matching change here. LayoutLoader is only
 * another name for the shared fixture; it gives the suite its name and supplies world, scene and
 * driver.
 */
#include "engine/layout/LayoutLoader.h"

#include <gtest/gtest.h>

#include "engine/headless/LogCapture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "testsupport/DriverFixture.h"

namespace engine::layout {
namespace {

using LayoutLoader = testsupport::DriverFixture;

// Pointers and list sizes are checked with ASSERT because the lines after them dereference or
// index, while plain values use EXPECT so that one run shows every mismatch.
TEST_F(LayoutLoader, BuildsEveryKindWithItsProperties) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    LoadedLayout loaded = loadLayout("cs/test/full.csb");
    ASSERT_TRUE(loaded);
    ASSERT_NE(loaded.timeline, nullptr);
    scene->addChild(loaded.node);
    Node* root = loaded.node;
    EXPECT_EQ(root->getName(), "full_root");
    EXPECT_EQ(root->getContentSize(), Size(720, 1280));

    Node* group = root->getChildByName("group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getPosition(), Vec2(100, 200));
    EXPECT_EQ(group->getLocalZOrder(), 2);
    EXPECT_EQ(group->getScaleX(), 2.0f);
    EXPECT_EQ(group->getScaleY(), 2.0f);
    EXPECT_EQ(group->getRotation(), 30.0f);
    EXPECT_EQ(group->getOpacity(), 128);
    EXPECT_EQ(group->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(group->getTag(), 7);
    EXPECT_EQ(group->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(group->getContentSize(), Size(10, 20));
    // Children are kept in drawing order, so the highest z stands at the back of the list. The
    // group has 2 and the inner node checked further down has 1.
    EXPECT_EQ(root->getChildren().back(), group) << "z 2 is drawn last";

    auto* sprite = group->getChildByName<Sprite>("sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFlippedX());
    // The content size is the node's own and leaves out the scale of its parent: under a group
    // scaled by 2 it still reads 50 by 50.
    EXPECT_EQ(sprite->getContentSize(), Size(50, 50));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    auto* missing = group->getChildByName<Sprite>("missing_sprite");
    ASSERT_NE(missing, nullptr) << "a sprite without its image keeps its place";
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));

    auto* text = root->getChildByName<ui::Text>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "hello world");
    EXPECT_EQ(text->getFontSize(), 20.0f);
    EXPECT_EQ(text->getAdditionalKerning(), 2.0f);
    EXPECT_EQ(text->getTextAreaSize().width, 100.0f);
    EXPECT_EQ(text->getColor(), (Color3B{10, 20, 30}));

    auto* button = root->getChildByName<ui::Button>("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(200, 80)) << "the image's size, not width=999";
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_FLOAT_EQ(button->getZoomScale(), -0.2f);
    EXPECT_EQ(button->getTitleText(), "OK");
    // Enabled, bright and touch are separate flags. This button is disabled and in the Disabled
    // state while its touch flag stays true, so code that turns one off must not clear the others.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isBright());
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getState(), ui::Button::State::Disabled);

    auto* button9 = root->getChildByName<ui::Button>("button9");
    ASSERT_NE(button9, nullptr);
    EXPECT_TRUE(button9->isScale9Enabled());
    // With scale9 on, the size is free of the image's: 300 by 90 here, where the plain button
    // above kept the 200 by 80 of its picture.
    EXPECT_EQ(button9->getContentSize(), Size(300, 90));
    EXPECT_FALSE(button9->isTouchEnabled());

    auto* image = root->getChildByName<ui::ImageView>("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(60, 60));
    EXPECT_TRUE(image->isTouchEnabled());
    EXPECT_FALSE(image->isVisible());

    auto* panel = root->getChildByName<ui::Layout>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getBackGroundColorType(), ui::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 100);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_FALSE(panel->isCascadeOpacityEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));

    auto* list = panel->getChildByName<ui::ListView>("listview");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ui::ScrollView::Direction::Horizontal);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[1]->getName(), "item_b");
    EXPECT_EQ(list->getItemsMargin(), 10.0f);
    EXPECT_EQ(list->getItems()[1]->getPositionX(), 60.0f) << "50 wide plus the margin";
    // The "//" prefix searches below the direct children: item_b lies two levels down, inside the
    // list in the panel. Comparing pointers shows that the search finds the very node the list
    // holds.
    EXPECT_EQ(root->getChildByName("//item_b"), list->getItems()[1]);

    auto* pages = panel->getChildByName<ui::PageView>("pageview");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getScrollThreshold(), 40.0f);

    Node* inner = root->getChildByName("inner");
    ASSERT_NE(inner, nullptr) << "the nested root takes the name written on <File>";
    EXPECT_EQ(inner->getPosition(), Vec2(5, 9)) << "x from <File>, y from the nested file";
    EXPECT_EQ(inner->getLocalZOrder(), 1);
    // A nested file has a timeline of its own, attached to its own root. An animation such as spin
    // is therefore looked up through the inner node and not through loaded.timeline.
    ASSERT_NE(getTimeline(inner), nullptr);
    EXPECT_TRUE(getTimeline(inner)->hasAnimation("spin"));
    EXPECT_EQ(getTimeline(group), nullptr) << "only file roots carry timelines";

    // A missing picture is logged as an error, yet the load as a whole succeeds, as the checks
    // above have shown.
    EXPECT_TRUE(log.hasError("image/test/none.png")) << log.all();
}

TEST_F(LayoutLoader, BadFilesGiveNullAndALoggedError) {
    struct Case {
        const char* path;
        const char* error;
    };
    // Three different ways to fail: the file is absent, its text cannot be parsed, or the path
    // climbs out with "..". The last must give the refusal message, since "no such file" would
    // mean that the path had been tried.
    const Case cases[] = {
        {"cs/test/absent.csb", "no such file"},
        {"cs/test/broken.csb", "not well-formed"},
        {"../outside.csb", "rejected content path \"../outside.csb\""},  // refused, not looked for
    };
    for (const Case& c : cases) {
        engine::headless::LogCapture& log = world.log();
        log.clear();  // what this test logs from here on
        LoadedLayout loaded = loadLayout(c.path);
        // EXPECT lets the remaining cases run after a failure.
        EXPECT_FALSE(loaded) << c.path;
        EXPECT_EQ(loaded.timeline, nullptr) << c.path;
        // Both loaders run before the log is read, so the expected error may come from either of
        // them.
        EXPECT_EQ(loadNode(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.hasError(c.error)) << c.path << "\ngot:\n" << log.all();
    }
}

// The nodes before and after stand for the rest of the outer file, which must survive. The node b
// is still built, and only its child loop, where the nesting would close, is left out.
TEST_F(LayoutLoader, AFileThatNestsItselfIsCutWhereItLoops) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    LoadedLayout loaded = loadLayout("cs/test/self_nest.csb");
    ASSERT_TRUE(loaded) << "the outer file still loads";
    EXPECT_NE(loaded.node->getChildByName("before"), nullptr);
    EXPECT_NE(loaded.node->getChildByName("after"), nullptr);
    Node* b = loaded.node->getChildByName("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getChildByName("loop"), nullptr);
    EXPECT_TRUE(log.hasError("nests itself")) << log.all();
}

TEST_F(LayoutLoader, ATrackWithoutItsNodeIsLoggedAndTheRestPlays) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    LoadedLayout loaded = loadLayout("cs/test/missing_track.csb");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.hasError("gone/nowhere")) << log.all();
    // The layout has to be in the running scene before the steps below, because a timeline does
    // not advance outside it.
    scene->addChild(loaded.node);
    EXPECT_TRUE(loaded.timeline->play("in", false));
    // Thirty frames bring the mover to its last position, which shows that the faulty track did
    // not stop the others.
    driver.step(30);
    EXPECT_EQ(loaded.node->getChildByName("mover")->getPosition(), Vec2(300, -60));
}

}  // namespace
}  // namespace engine::layout
