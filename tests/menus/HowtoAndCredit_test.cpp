// The how-to pager and the credits on a bare scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NodeSearch.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "menus/CreditLayer.h"
#include "menus/HowtoLayer.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/ScreenWorld.h"

namespace {

// The tests replace the table under this path, and the missing-table test looks for the same path
// in the error log, so it has to match the path the layer reads.
const char* const kHowtoTable = "setting/zh-Hans/howto_param.xml";
const char* const kPageSound = "sound/se/page_turning.wav";

// Both messages are built from the name, so page("first") carries "first one" and "first two" and
// a test can tell which page it reads. The pictures are the same for each page. Passing another
// element name makes an entry that is not a filter.
std::string page(const std::string& name, const std::string& element = "filter") {
    return "<" + element + "><name>" + name + "</name><iconFileName1>image_ext/howto/zh-Hans/howto02_1.png</iconFileName1>"
           "<iconFileName2>image_ext/howto/zh-Hans/howto02_2.png</iconFileName2><msg1>" + name + " one</msg1><msg2>" + name +
           " two</msg2></" + element + ">";
}

std::string table(const std::string& pages) { return "<howto_param>" + pages + "</howto_param>"; }

class HowtoLayerTest : public testsupport::ScreenWorld {
protected:
    HowtoLayer* open() { return showOpened(HowtoLayer::create()); }
    engine::ui::PageView* pageView() { return dynamic_cast<engine::ui::PageView*>(node("pageview")); }
    // Answers -1 when there is no page view, so a missing node cannot pass for a table with 0
    // pages.
    int pageCount() { return pageView() != nullptr ? static_cast<int>(pageView()->getPageCount()) : -1; }
    std::string pageText(int index, const char* name) {
        engine::Node* p = pageView()->getPage(static_cast<std::size_t>(index));
        auto* found = p ? dynamic_cast<engine::ui::Text*>(p->findDescendantByName(name)) : nullptr;
        return found ? found->getString() : std::string("<none>");
    }
    // The assertion leaves only this helper when it fails; the calling test runs on. Advancing by
    // the scroll duration lets the turn finish before the page number or the arrows are read.
    void turnWith(const std::string& arrow) {
        ASSERT_TRUE(press(arrow)) << arrow << " is not shown";
        driver.advance(engine::ui::PageView::kScrollDuration);
    }
};

TEST_F(HowtoLayerTest, PagesComeFromTheTableInOrderWithTheirPicturesAndTexts) {
    // The table has to be in place before open(), because the pages are already there when open()
    // returns.
    writeContent(kHowtoTable, table(page("first") + page("second")));
    open();
    ASSERT_EQ(pageCount(), 2);
    EXPECT_EQ(text("text_page_max"), "2");
    EXPECT_EQ(text("text_page_current"), "1");
    EXPECT_EQ(pageText(0, "text_1"), "first one");
    EXPECT_EQ(pageText(1, "text_2"), "second two");
    auto* sprite = dynamic_cast<engine::Sprite*>(pageView()->getPage(0)->findDescendantByName("sprite_2"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getImageName(), "image_ext/howto/zh-Hans/howto02_2.png");
    EXPECT_EQ(pageView()->getPage(1)->getContentSize().width, pageView()->getContentSize().width);
    // A drag has to cover an eighth of the view's width before it turns the page; the drag test
    // below relies on this.
    EXPECT_FLOAT_EQ(pageView()->getScrollThreshold(), pageView()->getContentSize().width / 8);
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Howto"});
}

TEST_F(HowtoLayerTest, ArrowsShowOnlyWhereThereIsAPageToTurnTo) {
    writeContent(kHowtoTable, table(page("a") + page("b")));
    open();
    EXPECT_TRUE(shows("button_arrow_right"));
    // With two pages each end shows exactly one arrow: right on page 1, left on page 2.
    EXPECT_FALSE(shows("button_arrow_left"));
    turnWith("button_arrow_right");
    EXPECT_EQ(text("text_page_current"), "2");
    EXPECT_FALSE(shows("button_arrow_right"));
    EXPECT_TRUE(shows("button_arrow_left"));
    EXPECT_EQ(effectCount(kPageSound), 1);
    turnWith("button_arrow_left");
    EXPECT_EQ(text("text_page_current"), "1");
    EXPECT_EQ(effectCount(kPageSound), 2);
}

TEST_F(HowtoLayerTest, TheBuiltTablePagesThroughToTheEnd) {
    // No table is written here, so the layer reads the one from the built content.
    open();
    const int pages = pageCount();
    // With fewer than two pages the loop below would turn nothing and the test would prove little.
    ASSERT_GE(pages, 2);
    // Starts at 1 because reaching the last page takes one turn fewer than there are pages: 3
    // pages need 2 turns, and so 2 sounds.
    for (int i = 1; i < pages; ++i) turnWith("button_arrow_right");
    EXPECT_EQ(text("text_page_current"), std::to_string(pages));
    EXPECT_FALSE(shows("button_arrow_right"));
    EXPECT_EQ(effectCount(kPageSound), pages - 1);
}

TEST_F(HowtoLayerTest, ADragBackToThePageShownPlaysNoSound) {
    writeContent(kHowtoTable, table(page("a") + page("b")));
    open();
    // Taken once and used for both drags; the two lengths, 30 and 200, lie on either side of the
    // turning threshold.
    const engine::Vec2 centre = engine::worldCentreOf(*pageView());
    driver.drag(centre, centre + engine::Vec2(-30, 0), 0.2);  // shorter than the threshold
    driver.advance(0.5);
    EXPECT_EQ(text("text_page_current"), "1");
    EXPECT_EQ(effectCount(kPageSound), 0);
    driver.drag(centre, centre + engine::Vec2(-200, 0), 0.2);
    driver.advance(0.5);
    EXPECT_EQ(text("text_page_current"), "2");
    EXPECT_EQ(effectCount(kPageSound), 1);
}

TEST_F(HowtoLayerTest, PagesRunFromTheFirstFilterOnAndOddTablesGiveNoPages) {
    struct Case {
        const char* what;
        const char* content;  // null: no table at all
        int pages;
    };
    // The cases keep only char pointers into these strings, so the strings need names that outlive
    // the loop; a temporary's c_str() would dangle.
    const std::string one = table(page("only"));
    const std::string noFilter = table(page("x", "page"));
    // The "intro" entry stands before the first filter and is skipped. The filter "a" and the
    // "other" entry after it both become pages, which makes 2.
    const std::string laterSiblings = table(page("before", "intro") + page("a") + page("b", "other"));
    const Case cases[] = {
        {"one page", one.c_str(), 1},
        {"no filter child", noFilter.c_str(), 0},
        {"malformed", "<howto_param><filter>", 0},
        {"pages from the first filter on, whatever their names", laterSiblings.c_str(), 2},
    };
    for (const Case& c : cases) {
        writeContent(kHowtoTable, c.content);
        HowtoLayer* layer = open();
        EXPECT_EQ(pageCount(), c.pages) << c.what;
        EXPECT_EQ(text("text_page_max"), std::to_string(c.pages)) << c.what;
        // One page is not enough for an arrow: the right one needs a second page to turn to.
        EXPECT_EQ(shows("button_arrow_right"), c.pages >= 2) << c.what;
        EXPECT_FALSE(shows("button_arrow_left")) << c.what;
        // Takes the screen away so that the next case's lookups by node name cannot find this
        // one's nodes.
        layer->removeFromParent();
    }
}

TEST_F(HowtoLayerTest, AMissingTableIsLoggedAndTheScreenStillCloses) {
    // The overlay cannot hide the built table; an empty file reads exactly as a missing one.
    writeContent(kHowtoTable, "");
    HowtoLayer* layer = open();
    EXPECT_EQ(pageCount(), 0);
    EXPECT_EQ(text("text_page_max"), "0");
    EXPECT_TRUE(world.log().hasError(kHowtoTable)) << world.log().all();
    // The layer removes itself when Back is pressed. This reference keeps it alive so its parent
    // can still be asked for afterwards.
    engine::RefPtr<HowtoLayer> held(layer);
    ASSERT_TRUE(press("button_back")) << "no close callback was set";
    EXPECT_EQ(layer->getParent(), nullptr);
}

class CreditLayerTest : public testsupport::ScreenWorld {
protected:
    engine::ui::ListView* list() { return dynamic_cast<engine::ui::ListView*>(node("listview")); }
    engine::ui::Text* licence() { return dynamic_cast<engine::ui::Text*>(node("text_1")); }
};

TEST_F(CreditLayerTest, TheWholeLicenceWrapsAtTheListWidthAndScrollsToItsEnd) {
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += "line " + std::to_string(i) + " of a long licence text\n";
    longText += "THE END";
    writeContent("text/zh-Hans/licence.txt", longText);
    showOpened(CreditLayer::create());
    ASSERT_NE(licence(), nullptr);
    EXPECT_EQ(licence()->getString(), longText);
    const float width = list()->getContentSize().width;
    EXPECT_FLOAT_EQ(licence()->getContentSize().width, width);
    // The text's height must equal its rendered height; a smaller box would cut off the end of the
    // licence.
    EXPECT_FLOAT_EQ(licence()->getContentSize().height, licence()->getAutoRenderSize().height);
    EXPECT_GE(list()->getInnerContainerSize().height, licence()->getContentSize().height);
    // 300 lines at more than 20 units each need over 6000 units, so a text squeezed into fewer
    // lines fails here.
    EXPECT_GT(licence()->getContentSize().height, 300 * 20.0f) << "every line has its height";

    list()->jumpToBottom();
    // One step lets the jump take effect before the two boxes are measured.
    driver.step();
    const engine::Rect view = list()->getWorldBoundingBox();
    const engine::Rect textBox = licence()->getWorldBoundingBox();
    EXPECT_NEAR(textBox.getMinY(), view.getMinY(), 1.0f) << "the last line reaches the list's bottom";
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Credit"});
}

TEST_F(CreditLayerTest, LongLinesWrapInsteadOfRunningOffTheList) {
    // The 400 x's hold no space, so wrapping at spaces alone would leave a line wider than the
    // list; the run itself has to be broken.
    writeContent("text/zh-Hans/licence.txt", std::string(400, 'x') + " " + std::string(10, 'y'));
    showOpened(CreditLayer::create());
    EXPECT_GT(licence()->getLines().size(), 1u);
    EXPECT_LE(licence()->getAutoRenderSize().width, list()->getContentSize().width);
}

TEST_F(CreditLayerTest, AMissingLicenceIsLoggedAndBackStillCloses) {
    writeContent("text/zh-Hans/licence.txt", "");
    int closed = 0;
    CreditLayer* layer = CreditLayer::create();
    // Set before the layer is shown; the counter proves that one press closes once, not twice.
    layer->setCloseCallback([&] { ++closed; });
    showOpened(layer);
    EXPECT_TRUE(world.log().hasError("text/zh-Hans/licence.txt"));
    ASSERT_TRUE(press("button_back"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 1);
}

}  // namespace
