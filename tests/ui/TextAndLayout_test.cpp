#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layout/support/DriverFixture.h"

namespace engine::ui {
namespace {

using TextTest = test::DriverFixture;
using LayoutTest = test::DriverFixture;

// The headless metric: 0.6 x size per ASCII character, 1.0 x size per other character.
TEST_F(TextTest, WrapsLatinAtSpacesAndCjkAnywhere) {
    struct Case {
        std::string text;
        float areaWidth;
        std::vector<std::string> lines;
    };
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
    EXPECT_FLOAT_EQ(text->getContentSize().height, 12);
    text->setString("hello world");
    EXPECT_FLOAT_EQ(text->getContentSize().width, 66);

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
    EXPECT_EQ(icon->getDisplayedOpacity(), 128);
    EXPECT_EQ(icon->getDisplayedColor(), (Color3B{255, 0, 0}));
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
    EXPECT_EQ(draws[0].texture, kNoTexture);
    ASSERT_EQ(draws[0].vertices.size(), 4u);
    EXPECT_EQ(draws[0].vertices[0].b, 255);
    EXPECT_EQ(draws[0].vertices[0].r, 0);
    EXPECT_EQ(draws[0].vertices[0].a, 100);
}

TEST_F(LayoutTest, AnImageViewTakesItsImageSizeAndLogsAMissingOne) {
    ImageView* view = ImageView::create("image/test/icon_b.png");
    EXPECT_EQ(view->getContentSize(), Size(60, 60));
    view->loadTexture("image/test/icon.png");
    EXPECT_EQ(view->getContentSize(), Size(50, 50));
    view->setScale9Enabled(true);
    view->setContentSize({120, 30});
    EXPECT_EQ(view->getContentSize(), Size(120, 30));
    view->loadTexture("image/test/absent.png");
    EXPECT_FALSE(view->hasImage());
}

}  // namespace
}  // namespace engine::ui
