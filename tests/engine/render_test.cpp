/*
 * Builds small scenes on a headless driver, steps a frame and compares the recorded draw calls
 * with positions, texture coordinates, colours and clip boxes worked out by hand. A test adds
 * nodes to the fixture's running layer, then calls draw(), which advances one frame and hands back
 * its calls. Design y grows upwards and frame y downwards, so a point lands at 90 + 1.25 * x, 1600
 * - 1.25 * y. Label sizes are measured without a frame, and the menu tests send touches through
 * the driver and count callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using namespace engine;
using DrawCall = headless::HeadlessBackend::DrawCall;

namespace {

// Members initialise in the order they are declared: the driver comes out of the world, and the
// layer is run on that driver. Reordering them would use one before it is built.
class RenderTest : public ::testing::Test {
protected:
    // A frame of 1080 x 1600 shows the 720 x 1280 design at 1.25 with 90-pixel bars.
    testsupport::TestWorld world{testsupport::TestWorld::headless(enginetest::testOptions(1080, 1600))};
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);

    const std::vector<DrawCall>& draw() {
        driver.step();
        return driver.backend().lastFrameDraws();
    }
    Sprite* sprite(const char* path, Vec2 position) {
        Sprite* s = Sprite::create(path);
        s->setPosition(position);
        layer->addChild(s);
        return s;
    }
};

// Pixels may be off by a thousandth and texture coordinates by a millionth, to allow for float
// rounding.
void expectVertex(const Vertex& v, float x, float y, float u, float vv, const char* what) {
    EXPECT_NEAR(x, v.x, 1e-3) << what;
    EXPECT_NEAR(y, v.y, 1e-3) << what;
    EXPECT_NEAR(u, v.u, 1e-6) << what;
    EXPECT_NEAR(vv, v.v, 1e-6) << what;
}

}  // namespace

TEST_F(RenderTest, SpriteQuadLandsInFramePixelsWithTheLetterBox) {
    Sprite* s = sprite("image/wide.png", {20, 10});  // 40 x 20, anchored at its centre
    s->setColor({255, 128, 0});
    s->setOpacity(200);
    const auto& calls = draw();
    ASSERT_EQ(1u, calls.size());
    const DrawCall& call = calls[0];
    ASSERT_EQ(4u, call.vertices.size());
    // The corners come as bottom left, bottom right, top left, top right, and the other tests
    // index vertices by that order. The two triangles share the diagonal between vertices 1 and 2.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 2, 1, 3}), call.indices) << "two triangles";
    // Design (0..40, 0..20) -> frame x 90..140, y 1600..1575.
    expectVertex(call.vertices[0], 90, 1600, 0, 1, "bottom left");
    expectVertex(call.vertices[1], 140, 1600, 1, 1, "bottom right");
    expectVertex(call.vertices[2], 90, 1575, 0, 0, "top left");
    expectVertex(call.vertices[3], 140, 1575, 1, 0, "top right");
    EXPECT_EQ(128, call.vertices[0].g);
    EXPECT_EQ(200, call.vertices[0].a);
    EXPECT_NE(kNoTexture, call.texture);
}

TEST_F(RenderTest, FlipXSwapsTheHorizontalTextureCoordinates) {
    sprite("image/wide.png", {20, 10})->setFlippedX(true);
    const auto& calls = draw();
    ASSERT_EQ(1u, calls.size());
    expectVertex(calls[0].vertices[0], 90, 1600, 1, 1, "bottom left shows the right edge");
    expectVertex(calls[0].vertices[3], 140, 1575, 0, 0, "top right shows the left edge");
}

// The sheet is 64 x 32, so the stored region spans u 16/64 to 24/64 and v 0 to 24/32. The image
// lies in it turned a quarter clockwise: its top edge runs down the region's right side, its
// bottom edge down the left.
TEST_F(RenderTest, RotatedSheetFrameMapsItsCornersBack) {
    ASSERT_TRUE(driver.director().getSpriteFrameCache().addSpriteFramesWithFile("sheet/sprites.plist"));
    Sprite* s = Sprite::createWithSpriteFrameName("ball_2.png");  // 24 x 8 stored as 8 x 24 at (16, 0)
    s->setAnchorPoint({0, 0});
    layer->addChild(s);
    const auto& calls = draw();
    ASSERT_EQ(1u, calls.size());
    const auto& v = calls[0].vertices;
    // The image's top-left sits at the stored region's top-right.
    EXPECT_NEAR(24.0f / 64, v[2].u, 1e-6);
    EXPECT_NEAR(0, v[2].v, 1e-6);
    EXPECT_NEAR(16.0f / 64, v[0].u, 1e-6) << "bottom left comes from the region's top left";
    EXPECT_NEAR(0, v[0].v, 1e-6);
    EXPECT_NEAR(16.0f / 64, v[1].u, 1e-6) << "bottom right from the region's bottom left";
    EXPECT_NEAR(24.0f / 32, v[1].v, 1e-6);
}

// The parent's opacity multiplies the child's: 128 * 128 / 255 is about 64. The two buttons use
// another texture than the visible sprite, so drawing either one would add a call and fail the
// count.
TEST_F(RenderTest, OpacityCascadesIntoVertexColoursAndHiddenNodesAreSkipped) {
    Node* group = Node::create();
    group->setOpacity(128);
    layer->addChild(group);
    Sprite* a = Sprite::create("image/wide.png");
    a->setOpacity(128);
    group->addChild(a);
    Sprite* hidden = Sprite::create("image/button.png");
    hidden->setVisible(false);
    group->addChild(hidden);
    Sprite* transparent = Sprite::create("image/button.png");
    transparent->setOpacity(0);
    group->addChild(transparent);
    const auto& calls = draw();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(64, calls[0].vertices[0].a);
}

TEST_F(RenderTest, QuadsOfOneTextureShareADrawCallInDrawingOrder) {
    sprite("image/wide.png", {100, 100});
    sprite("image/wide.png", {200, 100});
    EXPECT_EQ(1u, draw().size());
    EXPECT_EQ(2, driver.director().getLastFrameStats().quads);

    // Drawing order is kept even where it costs calls: wide, wide, button, wide gives batches of
    // 2, 1 and 1 quads, although the last shares the first one's texture.
    sprite("image/button.png", {300, 100});
    sprite("image/wide.png", {400, 100});
    const auto& calls = draw();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ(8u, calls[0].vertices.size());
    EXPECT_EQ(calls[0].texture, calls[2].texture);
    EXPECT_NE(calls[0].texture, calls[1].texture);
}

TEST_F(RenderTest, NegativeZChildrenDrawBehindTheirParent) {
    auto* back = LayerColor::create({0, 0, 255, 255}, 10, 10);
    auto* panel = LayerColor::create({255, 0, 0, 255}, 10, 10);
    panel->addChild(back, -1);
    layer->addChild(panel);
    const auto& calls = draw();
    // Vertices 0 to 3 are the blue child and 4 to 7 the red parent; within a batch, later quads
    // paint over earlier ones.
    ASSERT_EQ(1u, calls.size()) << "untextured quads batch too";
    ASSERT_EQ(8u, calls[0].vertices.size());
    EXPECT_EQ(255, calls[0].vertices[0].b) << "the child at z -1 comes first";
    EXPECT_EQ(255, calls[0].vertices[4].r);
    EXPECT_EQ(kNoTexture, calls[0].texture);
}

TEST_F(RenderTest, ClippingNodeLimitsItsChildrenToItsWorldRectangle) {
    Node* clip = Node::create();
    clip->setContentSize({100, 200});
    clip->setPosition(100, 100);
    clip->setClippingEnabled(true);
    layer->addChild(clip);
    // Both sprites use one texture, so the split below comes from the change of clip box. This one
    // is centred on the node's corner, so a quarter of it lies inside the clip.
    Sprite* inside = Sprite::create("image/wide.png");
    clip->addChild(inside);
    sprite("image/wide.png", {500, 500});
    const auto& calls = draw();
    ASSERT_EQ(2u, calls.size()) << "the clip splits the batch";
    ASSERT_TRUE(calls[0].clipped);
    // Design (100..200, 100..300) -> frame x 215..340, y 1225..1475.
    EXPECT_EQ(215, calls[0].clip.x);
    // The box is measured from the top of the frame, so y comes from the upper design edge: 1600 -
    // 1.25 * 300 = 1225.
    EXPECT_EQ(1225, calls[0].clip.y);
    EXPECT_EQ(125, calls[0].clip.width);
    EXPECT_EQ(250, calls[0].clip.height);
    // Outside the clipping node only the letter-box applies: the design area, x 90..990.
    ASSERT_TRUE(calls[1].clipped);
    EXPECT_EQ(90, calls[1].clip.x);
    EXPECT_EQ(0, calls[1].clip.y);
    EXPECT_EQ(900, calls[1].clip.width);
    EXPECT_EQ(1600, calls[1].clip.height);
}

TEST_F(RenderTest, LabelSizesFollowTheTextMetric) {
    // A wrap width of 0 leaves the text unwrapped. Otherwise the label is as wide as the wrap
    // width, even if its lines are shorter: "aa bb" takes 60 of 70.
    struct Case {
        const char* what;
        std::string text;
        float kerning;
        float width;
        Size expected;
        std::vector<std::string> lines;
    };
    // At size 20 a Latin character is 12 wide, a CJK one 20, and a line is 24 high. Kerning counts
    // the gaps: "123" is 3 * 12 - 2 * 8 = 20. A closing mark that would begin a line pulls down
    // the character before it: at width 60 three 猫 fit and the comma does not, so the third goes
    // along. A line keeps its last character, so at width 20 the comma stands alone.
    const Case cases[] = {
        {"one line", "Hello", 0, 0, {60, 24}, {"Hello"}},
        {"explicit lines", "ab\nabcd", 0, 0, {4 * 12, 48}, {"ab", "abcd"}},
        {"CJK is square", "猫猫", 0, 0, {40, 24}, {"猫猫"}},
        {"kerning between characters", "123", -8, 0, {3 * 12 - 16, 24}, {"123"}},
        {"wrap at spaces", "aa bb cc", 0, 70, {70, 48}, {"aa bb", "cc"}},
        {"CJK wraps anywhere", "猫猫猫猫猫", 0, 60, {60, 48}, {"猫猫猫", "猫猫"}},
        {"a long word breaks where it must", "abcdefgh", 0, 50, {50, 48}, {"abcd", "efgh"}},
        {"a closing mark never begins a line", "猫猫猫，猫", 0, 60, {60, 48}, {"猫猫", "猫，猫"}},
        {"closing marks in a row go down together", "猫猫。」猫", 0, 60, {60, 72}, {"猫", "猫。」", "猫"}},
        {"a line of one character cannot give one away", "猫，", 0, 20, {20, 48}, {"猫", "，"}},
        // Chinese punctuation stays with its text: the character before it goes along.
        {"a full stop never begins a line", "猫猫猫。猫", 0, 60, {60, 48}, {"猫猫", "猫。猫"}},
        {"nor two closing marks", "猫猫猫。」猫", 0, 60, {60, 72}, {"猫猫", "猫。」", "猫"}},
        {"a comma after Latin text", "ab猫，猫", 0, 60, {60, 48}, {"ab", "猫，猫"}},
        {"an opening mark never ends a line", "猫猫「猫」", 0, 60, {60, 48}, {"猫猫", "「猫」"}},
        {"marks alone cannot move", "。。。。", 0, 60, {60, 48}, {"。。。", "。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* label = Label::createWithSystemFont(c.text, 20);
        label->setAdditionalKerning(c.kerning);
        if (c.width > 0) label->setDimensions(c.width, 0);
        EXPECT_NEAR(c.expected.width, label->getContentSize().width, 1e-3);
        EXPECT_NEAR(c.expected.height, label->getContentSize().height, 1e-3);
        EXPECT_EQ(c.lines, label->getLines());
    }
}

TEST_F(RenderTest, LabelTexturesAreMadeOnDrawAndReleasedWithTheLabel) {
    std::size_t before = driver.backend().liveTextureCount();
    Label* label = Label::create("Score", "font/missing.ttf", 30);
    label->setPosition(360, 640);
    label->setTextColor({105, 58, 6, 255});
    layer->addChild(label);
    const auto& calls = draw();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(105, calls[0].vertices[0].r);
    EXPECT_EQ(before + 1, driver.backend().liveTextureCount());
    label->setString("Score 2");
    draw();
    EXPECT_EQ(before + 1, driver.backend().liveTextureCount()) << "the old line texture was released";
    label->removeFromParent();
    // Removal ends the layer's hold on the label; the frame lets the autorelease pool drain before
    // the count is taken.
    driver.step();
    EXPECT_EQ(before, driver.backend().liveTextureCount());
}

TEST_F(RenderTest, TextLinesOutsideTheClipGetNoTextureUntilTheyShow) {
    // A list 100 points tall shows the top of a text of twenty 12-point lines.
    Node* list = Node::create();
    list->setContentSize({200, 100});
    list->setPosition(100, 100);
    list->setClippingEnabled(true);
    layer->addChild(list);
    std::string lines;
    for (int i = 0; i < 20; ++i) lines += (i ? "\nl" : "l") + std::to_string(i);
    Label* text = Label::create(lines, "", 10);
    text->setAnchorPoint({0, 1});
    text->setPosition(0, 100);
    list->addChild(text);
    const std::size_t before = driver.backend().liveTextureCount();
    // Each text line has its own texture, with the path "text:" plus the line, so the paths of a
    // frame's calls tell which lines were drawn.
    const auto shown = [&] {
        std::vector<std::string> paths;
        for (const DrawCall& call : draw()) paths.push_back(driver.backend().texture(call.texture)->path);
        return paths;
    };
    const auto has = [](const std::vector<std::string>& paths, const char* line) {
        return std::find(paths.begin(), paths.end(), std::string("text:") + line) != paths.end();
    };
    // Line i spans 100 - 12 * (i + 1) to 100 - 12 * i in the list: l8 covers -8 to 4 and just
    // shows, l12 covers -56 to -44 and does not. Nine lines show; the bound of 11 leaves room for
    // two more.
    std::vector<std::string> paths = shown();
    EXPECT_TRUE(has(paths, "l0") && has(paths, "l8")) << "the lines inside the list";
    EXPECT_FALSE(has(paths, "l12") || has(paths, "l19")) << "lines well below the list";
    EXPECT_LE(driver.backend().liveTextureCount() - before, 11u) << "a texture for each line shown, no more";

    // The top is now at 232, so l19 covers -8 to 4 and shows, while l0 covers 220 to 232, above
    // the list.
    text->setPositionY(100 + 12 * 11);  // scrolled to the end
    paths = shown();
    EXPECT_TRUE(has(paths, "l19")) << "a line that comes into the list gets its texture";
    EXPECT_FALSE(has(paths, "l0"));
}

TEST_F(RenderTest, MenuItemCallsBackWhenTheTouchEndsOnIt) {
    int presses = 0;
    auto* item = MenuItemImage::create("image/button.png", "image/button_on.png", [&](Node*) { ++presses; });
    ASSERT_NE(nullptr, item);
    item->setPosition(360, 640);
    item->setName("yes");
    auto* menu = Menu::create(item);
    // With the menu at the origin, the item's position is also the design point the touches aim
    // at.
    menu->setPosition(0, 0);
    layer->addChild(menu);
    driver.step();

    EXPECT_TRUE(driver.tapNode("yes"));
    EXPECT_EQ(1, presses);

    driver.touchDown({360, 640});
    EXPECT_TRUE(item->isSelected());
    driver.touchMove({600, 100});
    EXPECT_FALSE(item->isSelected());
    driver.touchUp({600, 100});
    EXPECT_EQ(1, presses) << "released off the item";

    item->setEnabled(false);
    driver.tap({360, 640});
    EXPECT_EQ(1, presses);
    // A normal image that cannot be loaded gives null instead of an item, hence the null checks
    // before an item is used.
    EXPECT_EQ(nullptr, MenuItemImage::create("image/missing.png", "", nullptr));
}

TEST_F(RenderTest, AMenuShownAgainAfterACleanUpAndOneLosingItsHeldItemStayUsable) {
    int presses = 0;
    auto* item = MenuItemImage::create("image/button.png", "", [&](Node*) { ++presses; });
    ASSERT_NE(nullptr, item);
    item->setPosition(360, 640);
    // This reference keeps the menu alive between its removal and its second adding, when no
    // parent holds it.
    RefPtr<Menu> menu(Menu::create(item));
    menu->setPosition(0, 0);
    layer->addChild(menu.get());
    driver.step();

    menu->removeFromParent();  // with clean-up: its listener is gone for good
    driver.step();
    layer->addChild(menu.get());
    driver.tap({360, 640});
    EXPECT_EQ(1, presses) << "shown again, it takes touches again";

    // The touch begins on the item, which is gone by the time it ends, so the release must find
    // nothing to call. The item pointer is not used after its removal.
    driver.touchDown({360, 640});
    item->removeFromParent();  // the held item goes while the finger is down
    driver.step();
    driver.touchUp({360, 640});
    EXPECT_EQ(1, presses);
}
