// The diary pager and the unlock card on a bare scene.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "menus/StoryLayer.h"
#include "menus/StoryUnLockLayer.h"
#include "model/GameData.h"
#include "testsupport/ScreenWorld.h"
#include "util/ParamTable.h"

namespace {

const char* const kStoryTable = "setting/zh-Hans/story_param.xml";
const char* const kPageSound = "sound/se/page_turning.wav";

class StoryScreensTest : public testsupport::ScreenWorld {
protected:
    // Mark stories as opened before calling this; the tests count the pages directly after it.
    StoryLayer* openPager() {
        StoryLayer* layer = show(StoryLayer::create());
        driver.advance(0.2);
        return layer;
    }
    // A missing node, or one that is not a Text, gives a marker such as "<no text_page_max>", so
    // the comparison fails with a readable value instead of following a null pointer.
    std::string text(const std::string& name) {
        auto* node = dynamic_cast<engine::ui::Text*>(driver.findNode(name));
        return node ? node->getString() : "<no " + name + ">";
    }
    // Asks the node for its own flag only; the ancestors are not looked at.
    bool shows(const std::string& name) {
        engine::Node* node = driver.findNode(name);
        return node != nullptr && node->isVisible();
    }
    // Null when no pager is on screen, and the tests use the result unchecked, so call it after
    // openPager().
    engine::ui::PageView* pageView() { return dynamic_cast<engine::ui::PageView*>(driver.findNode("pageview")); }
    // Takes the expected text from the table itself, so the tests survive a change of wording. It
    // matches the "index" column and not the row's position, and gives an empty string when no row
    // has that index.
    std::string explanation(int index) {
        util::ParamTable table;
        table.load(kStoryTable);
        for (const auto& row : table.getRows()) {
            if (row.getInt("index") == index) return row.getString("explanation");
        }
        return {};
    }
    // Works on any node that has a "text" node below it: the tests pass it the pager's pages and
    // also the unlock card's item root.
    static std::string pageText(engine::Node* page) {
        auto* node = page ? dynamic_cast<engine::ui::Text*>(page->findDescendantByName("text")) : nullptr;
        return node ? node->getString() : "<no text>";
    }
};

TEST_F(StoryScreensTest, WithNoOpenedStoryThePagerIsEmptyAndShowsNoArrows) {
    openPager();
    EXPECT_EQ(pageView()->getPageCount(), 0u);
    EXPECT_EQ(text("text_page_max"), "0");
    EXPECT_FALSE(shows("button_arrow_left"));
    EXPECT_FALSE(shows("button_arrow_right"));
    // Comparing the whole list means that opening the pager reports its screen exactly once.
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Story"});
}

TEST_F(StoryScreensTest, OneOpenedStoryMakesOnePageWithoutArrows) {
    getStoryData(6).isOpened = true;
    openPager();
    ASSERT_EQ(pageView()->getPageCount(), 1u);
    EXPECT_EQ(pageText(pageView()->getPage(0)), explanation(6));
    // A page has to be as wide as the view, or a turn would leave part of a neighbouring page
    // showing.
    EXPECT_EQ(pageView()->getPage(0)->getContentSize().width, pageView()->getContentSize().width);
    EXPECT_EQ(text("text_page_current"), "1");
    EXPECT_EQ(text("text_page_max"), "1");
    EXPECT_FALSE(shows("button_arrow_left"));
    EXPECT_FALSE(shows("button_arrow_right"));
}

TEST_F(StoryScreensTest, ArrowsTurnPagesWithTheCountAndOnePageSoundPerTurn) {
    // The gaps between 0, 3 and 9 tell a page's position from a story's index: page 1 must hold
    // story 3, not story 1.
    for (int i : {0, 3, 9}) getStoryData(i).isOpened = true;
    openPager();
    ASSERT_EQ(pageView()->getPageCount(), 3u);
    EXPECT_EQ(pageText(pageView()->getPage(1)), explanation(3)) << "opened stories in table order";
    EXPECT_EQ(text("text_page_max"), "3");
    EXPECT_TRUE(shows("button_arrow_right"));
    EXPECT_FALSE(shows("button_arrow_left"));

    ASSERT_TRUE(driver.tapNode("button_arrow_right"));
    driver.advance(0.5);
    // The page index counts from 0 and the text on screen from 1, so index 1 reads "2".
    EXPECT_EQ(pageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(text("text_page_current"), "2");
    EXPECT_TRUE(shows("button_arrow_left"));
    EXPECT_TRUE(shows("button_arrow_right"));
    EXPECT_EQ(effectCount(kPageSound), 1);

    ASSERT_TRUE(driver.tapNode("button_arrow_right"));
    driver.advance(0.5);
    EXPECT_EQ(text("text_page_current"), "3");
    EXPECT_FALSE(shows("button_arrow_right")) << "the last page";
    EXPECT_EQ(effectCount(kPageSound), 2);

    // A short drag springs back to the same page: the page event comes, the sound does not.
    const engine::Vec2 middle = engine::worldCentreOf(*pageView());
    // On the last page a drag to the right pulls towards page 1, which exists. The spring back
    // therefore comes from the short distance of 30 and not from having reached the end of the
    // pages.
    driver.drag(middle, middle + engine::Vec2(30, 0), 0.2);
    driver.advance(0.5);
    EXPECT_EQ(pageView()->getCurrentPageIndex(), 2);
    EXPECT_EQ(effectCount(kPageSound), 2);

    ASSERT_TRUE(driver.tapNode("button_arrow_left"));
    driver.advance(0.5);
    EXPECT_EQ(text("text_page_current"), "2");
    // Three turns and three sounds; the drag in between added none.
    EXPECT_EQ(effectCount(kPageSound), 3);
}

TEST_F(StoryScreensTest, BackClosesOnceCallingTheCallbackAndRemovingTheScreen) {
    getStoryData(0).isOpened = true;
    StoryLayer* layer = openPager();
    // Keeps the layer alive after it leaves the scene, so that getParent() can still be asked.
    engine::RefPtr<StoryLayer> keep(layer);
    int closes = 0;
    layer->setCloseCallback([&] { ++closes; });
    ASSERT_TRUE(driver.tapNode("button_back"));
    // Taps the button's position and not its name, so a touch is delivered there whatever state
    // the button is in. The single tap sound and the single close show that it was ignored.
    driver.tap(engine::worldCentreOf(*driver.findNode("button_back")));  // again, during the fade
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 1);
    driver.advance(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(driver.findNode("pageview"), nullptr);
}

// Story 4 is never marked as opened here, and the card shows its text all the same.
TEST_F(StoryScreensTest, TheUnlockCardShowsItsStoryOpenedOrNot) {
    StoryUnLockLayer* card = show(StoryUnLockLayer::create(4));
    ASSERT_NE(card, nullptr);
    driver.advance(0.2);
    engine::Node* itemRoot = driver.findNode("item_root_node");
    ASSERT_NE(itemRoot, nullptr);
    ASSERT_EQ(itemRoot->getChildrenCount(), 1u);
    EXPECT_EQ(pageText(itemRoot), explanation(4));
    // Opacity 255 and scale 1 are the resting values that the card must have reached after 0.2 s.
    EXPECT_EQ(card->getContentNode()->getOpacity(), 255) << "faded in";
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
}

// create(22) still returns a card; only the item below item_root_node is left out. Its back button
// has to work, or the player would be stuck behind an empty card.
TEST_F(StoryScreensTest, AnUnlockCardForAnIndexNoRowHasIsEmptyAndStillCloses) {
    StoryUnLockLayer* card = show(StoryUnLockLayer::create(22));
    ASSERT_NE(card, nullptr);
    driver.advance(0.2);
    EXPECT_EQ(driver.findNode("item_root_node")->getChildrenCount(), 0u);
    bool closed = false;
    card->setCloseCallback([&] { closed = true; });
    ASSERT_TRUE(driver.tapNode("button_back"));
    driver.advance(0.3);
    EXPECT_TRUE(closed);
    EXPECT_EQ(driver.findNode("item_root_node"), nullptr);
}

TEST_F(StoryScreensTest, AStoryRowOutsideTheStoriesIsLoggedAndSkipped) {
    const std::string table = readContent(kStoryTable);
    // The tags in the pattern keep it from matching an index such as 10. The changed table must be
    // written before the pager opens and reads it.
    writeContent(kStoryTable, std::regex_replace(table, std::regex("<index>0</index>"), "<index>40</index>"));
    getStoryData(0).isOpened = true;
    getStoryData(1).isOpened = true;
    auto& log = world.log();
    log.clear();
    openPager();
    // Stories 0 and 1 are both opened, but the row of story 0 now says 40 and is skipped, which
    // leaves the page of story 1.
    EXPECT_EQ(pageView()->getPageCount(), 1u);
    EXPECT_EQ(log.countContaining("index 40"), 1) << log.all();
}

}  // namespace
