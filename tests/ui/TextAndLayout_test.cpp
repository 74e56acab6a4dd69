/*
 * Checks how texts, panels and image views measure themselves and what they draw. The text tests
 * rely on the fixed character widths of the headless metric, so line breaks, sizes and shrunken
 * font sizes can be worked out by hand. The drawing tests add a node to the scene, step one frame
 * and read the recorded draw calls. The panel and image tests cover touches, colour passed to
 * children and the size taken from an image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "engine/headless/LogCapture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "testsupport/DriverFixture.h"

namespace engine::ui {
namespace {

using TextTest = testsupport::DriverFixture;
using LayoutTest = testsupport::DriverFixture;

// The headless metric: 0.6 x size per ASCII character, 1.0 x size per other character.
TEST_F(TextTest, WrapsLatinAtSpacesAndCjkAnywhere) {
    struct Case {
        std::string text;
        float areaWidth;
        std::vector<std::string> lines;
    };
    // At size 10 "hello" is 30 wide and "hello world" 66, so it breaks at 40 and fits in 70. The
    // Japanese characters are 10 wide each: two fit in 25, a third would need 30. A width of 0
    // means no wrapping, yet a newline still breaks the line.
    const std::vector<Case> cases = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 40, {"hello", "world"}},
        {"hello world", 70, {"hello world"}},
        {"こんにちは", 25, {"こん", "にち", "は"}},
        {"line one\nline two", 0, {"line one", "line two"}},
    };
    for (const Case& c : cases) {
        Text* text = Text::create(c.text, "", 10);
        text->setTextAreaSize({c.areaWidth, 0});
        EXPECT_EQ(text->getLines(), c.lines) << c.text << " in " << c.areaWidth;
    }
}

TEST_F(TextTest, ContentSizeIsTheRenderedSizeOrTheArea) {
    Text* text = Text::create("hello", "", 10);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 30);
    // A line is 1.2 times the font size tall, so 12 here and 24 for two lines.
    EXPECT_FLOAT_EQ(text->getContentSize().height, 12);
    text->setString("hello world");
    EXPECT_FLOAT_EQ(text->getContentSize().width, 66);

    // A zero in the area leaves that side to the text: the width becomes the set 40 while the
    // height still comes from the lines.
    text->setTextAreaSize({40, 0});
    EXPECT_FLOAT_EQ(text->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(text->getContentSize().height, 24) << "two lines";
    EXPECT_FLOAT_EQ(text->getAutoRenderSize().width, 30) << "the widest line itself";

    text->setTextAreaSize({200, 100});
    EXPECT_EQ(text->getContentSize(), Size(200, 100));

    Text* kerned = Text::create("hello", "", 10);
    float plain = kerned->getContentSize().width;
    kerned->setAdditionalKerning(-2);
    EXPECT_LT(kerned->getContentSize().width, plain);
}

TEST_F(TextTest, AShrinkingTextTakesTheLargestSizeThatFitsItsArea) {
    struct Case {
        const char* what;
        std::string text;
        Size area;
        float shownSize;
    };
    // At size 20 a digit is 12 wide, a CJK character 20, a line 24 tall.
    const Case cases[] = {
        {"a number that fits keeps its size", "1,000", {100, 24}, 20},
        {"a number too long for one line shrinks until it is one", "999,999,999,999", {120, 24}, 13},
        {"wrapped text shrinks until its lines fit the height", "猫猫猫猫猫猫", {60, 24}, 10},
        {"no smaller than 40 percent", "9999999999999999999999999999", {20, 24}, 8},
        {"a text free to grow down wraps instead", "1234567890", {60, 0}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* text = Text::create(c.text, "", 20);
        text->setTextAreaSize(c.area);
        text->setShrinkToFit(true);
        EXPECT_FLOAT_EQ(text->getShownFontSize(), c.shownSize);
        EXPECT_FLOAT_EQ(text->getFontSize(), 20) << "the set size stays";
        // At the floor the text may still overflow its area, so the fit is checked just for the
        // cases above it.
        if (c.shownSize > 8) {
            EXPECT_LE(text->getAutoRenderSize().width, c.area.width);
            if (c.area.height > 0) {
                EXPECT_LE(text->getAutoRenderSize().height, c.area.height);
            }
        }
    }
    // A shorter text grows back; turned off, the set size returns.
    Text* value = Text::create("999,999,999,999", "", 20);
    value->setTextAreaSize({120, 24});
    value->setShrinkToFit(true);
    // Set after the long text had already shrunk, so the size must be worked out anew from the set
    // 20 and not from the last shown size.
    value->setString("42");
    EXPECT_FLOAT_EQ(value->getShownFontSize(), 20);
    value->setString("999,999,999,999");
    value->setShrinkToFit(false);
    EXPECT_FLOAT_EQ(value->getShownFontSize(), 20);
    // At 20 the text is 15 * 12 = 180 wide, too much for one line of 120.
    EXPECT_EQ(value->getLines().size(), 2u) << "broken in two again";
}

// The bounds, in frame pixels, of the vertices of one draw call (the frame is the design size,
// with y turned down).
Rect drawnBounds(const engine::headless::HeadlessBackend::DrawCall& draw) {
    // The limits start reversed, so the first vertex replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : draw.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        // Subtracting from the frame's height turns y up again: a vertex at frame y 1080 comes
        // back as 200, ready to compare with node positions.
        minY = std::min(minY, 1280 - v.y);
        maxY = std::max(maxY, 1280 - v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

TEST_F(TextTest, IsDrawnOverItsContentRectangleInItsColour) {
    Text* text = Text::create("hello", "", 10);  // 30 x 12
    text->setPosition(100, 200);                 // anchor at the centre
    text->setTextColor({255, 0, 0, 255});
    scene->addChild(text);
    driver.step();
    const auto& draws = driver.backend().lastFrameDraws();
    // Must hold before draws[0] is read; it also shows that the whole word is drawn in one call.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(driver.backend().texture(draws[0].texture)->path, "text:hello");
    Rect drawn = drawnBounds(draws[0]);
    // Half of the width of 30 on either side of x 100.
    EXPECT_NEAR(drawn.getMinX(), 85, 0.5);
    EXPECT_NEAR(drawn.getMaxX(), 115, 0.5);
    EXPECT_NEAR(drawn.getMidY(), 200, 0.5);
    EXPECT_EQ(draws[0].vertices[0].r, 255);
    EXPECT_EQ(draws[0].vertices[0].g, 0);
}

TEST_F(TextTest, AButtonTitleSitsAtTheButtonsCentre) {
    Button* button = Button::create("image/test/button_normal.png");  // 200 x 80
    button->setTitleText("OK");
    button->setTitleFontSize(20);
    button->setPosition(360, 640);
    scene->addChild(button);
    driver.step();
    const auto& draws = driver.backend().lastFrameDraws();
    ASSERT_EQ(draws.size(), 2u) << "the image, then the title";
    Rect title = drawnBounds(draws[1]);
    EXPECT_NEAR(title.getMidX(), 360, 0.5);
    EXPECT_NEAR(title.getMidY(), 640, 0.5);
    // Two characters at size 20: 2 * 12. The title is measured by its own draw call, so the
    // button's image does not widen the bounds.
    EXPECT_NEAR(title.size.width, 24, 0.5);
}

TEST_F(LayoutTest, ATouchablePanelReportsClicks) {
    Layout* panel = Layout::create();
    panel->setContentSize({210, 210});
    panel->setPosition(100, 100);
    scene->addChild(panel);
    int clicks = 0;
    panel->addClickEventListener([&](Ref*) { ++clicks; });
    driver.tap({150, 150});
    EXPECT_EQ(clicks, 0) << "panels take no touches until made touchable";
    panel->setTouchEnabled(true);
    driver.tap({150, 150});
    // Misses on purpose: x 320 is 220 to the right of the panel's position, more than its width of
    // 210.
    driver.tap({320, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, ColourAndOpacityPassToChildren) {
    Layout* panel = Layout::create();
    Sprite* icon = Sprite::create("image/test/icon.png");
    panel->addChild(icon);
    scene->addChild(panel);
    panel->setOpacity(128);
    panel->setColor({255, 0, 0});
    // The displayed values combine the child's own with its parent's. The icon's own opacity and
    // colour are never set here, so it shows the panel's.
    EXPECT_EQ(icon->getDisplayedOpacity(), 128);
    EXPECT_EQ(icon->getDisplayedColor(), (Color3B{255, 0, 0}));
    // With the cascade off, the icon shows its own full opacity again, although the panel stays at
    // 128.
    panel->setCascadeOpacityEnabled(false);
    EXPECT_EQ(icon->getDisplayedOpacity(), 255);
}

TEST_F(LayoutTest, ABackgroundColourFillsThePanel) {
    Layout* panel = Layout::create();
    panel->setContentSize({100, 50});
    panel->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    panel->setBackGroundColor({0, 0, 255});
    panel->setBackGroundColorOpacity(100);
    scene->addChild(panel);
    driver.step();
    const auto& draws = driver.backend().lastFrameDraws();
    ASSERT_EQ(draws.size(), 1u);
    // A plain fill is a single four-cornered shape drawn without a texture.
    EXPECT_EQ(draws[0].texture, kNoTexture);
    ASSERT_EQ(draws[0].vertices.size(), 4u);
    // Blue stays 255 beside an alpha of 100, so the vertices carry the colour unmultiplied by its
    // opacity.
    EXPECT_EQ(draws[0].vertices[0].b, 255);
    EXPECT_EQ(draws[0].vertices[0].r, 0);
    EXPECT_EQ(draws[0].vertices[0].a, 100);
}

TEST_F(LayoutTest, AnImageViewTakesItsImageSizeAndLogsAMissingOne) {
    ImageView* view = ImageView::create("image/test/icon_b.png");
    EXPECT_EQ(view->getContentSize(), Size(60, 60));
    view->loadTexture("image/test/icon.png");
    EXPECT_EQ(view->getContentSize(), Size(50, 50));
    // From here the set size counts instead of the image's: 120 x 30 stays as given, where the
    // plain view above went from 60 to 50 with its picture.
    view->setScale9Enabled(true);
    view->setContentSize({120, 30});
    EXPECT_EQ(view->getContentSize(), Size(120, 30));
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    view->loadTexture("image/test/absent.png");
    // A failed load leaves the view with no picture; it does not keep the earlier icon.
    EXPECT_FALSE(view->hasImage());
    EXPECT_TRUE(log.hasError("image/test/absent.png"));
}

}  // namespace
}  // namespace engine::ui
