// The two popups of the heads-up layer's chain on a bare scene: the new-goods picture and the
// tutorial step.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "testsupport/ScreenWorld.h"
#include "scene/NewGoodsMakeFinishLayer.h"
#include "scene/SimpleTutorialLayer.h"
#include "util/ParamTable.h"

namespace {

// Also the file that one case below overwrites with its own rows.
const char* const kTutorialTable = "setting/zh-Hans/tutorial_param.xml";

class GamePopupsTest : public testsupport::ScreenWorld {
protected:
    // Null when no node of that name is a sprite. The cases use the result directly, so a popup
    // has to be on show first.
    engine::Sprite* image() { return dynamic_cast<engine::Sprite*>(driver.findNode("image")); }
    std::string message() {
        auto* text = dynamic_cast<engine::ui::Text*>(driver.findNode("text"));
        // A marker instead of a crash: with no text node the comparison fails and shows what was
        // missing.
        return text ? text->getString() : "<no text>";
    }
    std::string tableText(const char* file, int index, const char* key) {
        util::ParamTable table;
        table.load(file);
        for (const auto& row : table.getRows()) {
            // Returns the first matching row, while the popup takes the last. The two agree as
            // long as the table has one row per index.
            if (row.getInt("index") == index) return row.getString(key);
        }
        return "<no row>";
    }
};

// Caught right after show, the popup is partly transparent and scaled between 0.9 and 1; 0.2 s
// later both have reached their end values.
TEST_F(GamePopupsTest, TheNewGoodsPopupShowsTheGoodsPictureAndOpensWithAFadeAndAZoom) {
    auto* popup = show(NewGoodsMakeFinishLayer::create(3));
    EXPECT_EQ(image()->getImageName(), tableText("setting/zh-Hans/goods_param.xml", 3, "iconFileName"));
    EXPECT_LT(popup->getContentNode()->getOpacity(), 255);
    EXPECT_LT(popup->getScale(), 1.0f);
    EXPECT_GE(popup->getScale(), 0.9f);
    driver.advance(0.2);
    EXPECT_EQ(popup->getContentNode()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
}

TEST_F(GamePopupsTest, AnIndexWithoutARowLeavesTheLayoutsPictureAndText) {
    show(SimpleTutorialLayer::create(0));
    // Index 0 fills in nothing, so these are the layout's own picture and text, kept for
    // comparison with a filled popup.
    const std::string layoutImage = image()->getImageName();
    const std::string layoutText = message();
    EXPECT_EQ(layoutImage, "image_ext/tutorial/tutorial01.png") << "as the layout has it";

    // The lookups go by node name, so the earlier popup has to leave before the next one is
    // examined.
    scene->removeAllChildren();
    show(SimpleTutorialLayer::create(2));
    EXPECT_EQ(image()->getImageName(), tableText(kTutorialTable, 2, "iconFileName"));
    EXPECT_EQ(message(), tableText(kTutorialTable, 2, "msg"));
    // Shows that the table's text differs from the layout's, so the match above cannot come from
    // an unfilled popup.
    EXPECT_NE(message(), layoutText);

    scene->removeAllChildren();
    show(NewGoodsMakeFinishLayer::create(99));
    EXPECT_EQ(image()->getImageName(), "image_ext/ui/icon_goods/goods_secret.png");
}

// The matching rows have different tags, filter and other, and both count. The index 2 row stands
// last in the file, so it would win if the index were ignored.
TEST_F(GamePopupsTest, OfSeveralMatchingRowsTheLastWins) {
    // Written before the popup is created, so that it finds these rows.
    writeContent(kTutorialTable,
                 "<tutorial_param>"
                 "<filter><index>1</index><msg>first</msg><iconFileName>image_ext/tutorial/tutorial02.png</iconFileName></filter>"
                 "<other><index>1</index><msg>second</msg><iconFileName>image_ext/tutorial/tutorial03.png</iconFileName></other>"
                 "<filter><index>2</index><msg>not this</msg></filter>"
                 "</tutorial_param>");
    show(SimpleTutorialLayer::create(1));
    EXPECT_EQ(message(), "second");
    EXPECT_EQ(image()->getImageName(), "image_ext/tutorial/tutorial03.png");
}

TEST_F(GamePopupsTest, BackClosesOnceAndNothingBelowReactsMeanwhile) {
    // A probe under the popup: its press count tells whether a tap at that point got through.
    auto* below = engine::ui::Button::create("image/ui/common/btn_s_grey.png");
    below->setPosition(360, 200);
    int belowPresses = 0;
    below->addClickEventListener([&](engine::Ref*) { ++belowPresses; });
    scene->addChild(below);

    using Make = util::PopupLayer* (*)();
    // Functions and not ready popups, so that each one is created when its turn comes.
    const Make makers[] = {[]() -> util::PopupLayer* { return NewGoodsMakeFinishLayer::create(0); },
                           []() -> util::PopupLayer* { return SimpleTutorialLayer::create(1); }};
    for (const Make make : makers) {
        util::PopupLayer* popup = show(make());
        ASSERT_NE(popup, nullptr);
        int closes = 0;
        popup->setCloseCallback([&] { ++closes; });
        driver.tap({360, 200});
        EXPECT_EQ(belowPresses, 0);
        // Counted after the blocked tap, so the difference below belongs to the back button alone.
        const int sounds = effectCount("sound/se/tap.wav");
        ASSERT_TRUE(driver.tapNode("button_back"));
        // The button is still there while the popup closes; this second press must neither close
        // again nor sound again.
        ASSERT_TRUE(driver.tapNode("button_back"));
        driver.advance(0.3);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(effectCount("sound/se/tap.wav"), sounds + 1);
        EXPECT_EQ(driver.findNode("button_back"), nullptr) << "the popup removed itself";
    }
    // With both popups gone the same tap reaches the button, which proves that the popups were
    // what blocked it.
    driver.tap({360, 200});
    EXPECT_EQ(belowPresses, 1);
}

}  // namespace
