// The cat panel on a bare scene, driven by taps the way a player uses it.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/base/TimeAndChance.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/CatMenuLayer.h"
#include "model/SaveData.h"
#include "reward/Zevmanager.h"
#include "model/LevelData.h"
#include "testsupport/PanelRows.h"
#include "model/GameData.h"
#include "testsupport/ScreenWorld.h"
#include "util/ParamTable.h"
#include "util/TextHelpers.h"

namespace {

using engine::ui::Button;
using testsupport::rowNode;
using testsupport::rowShows;
using testsupport::rowText;

const char* const kCatTable = "setting/zh-Hans/cat_param.xml";
const char* const kCatItemLayout = "cs/zh-Hans/cat_item_node.csb";

class CatMenuTest : public testsupport::ScreenWorld {
protected:
    CatMenuLayer* open() { return panel = show(CatMenuLayer::create()); }
    engine::Node* base() const { return panel->getBaseNode(); }
    Button* buyButton(int i) const { return rowNode<Button>(base(), i, "button_buy"); }
    // ASSERT_NE leaves this helper only, so after a missing node the calling test still goes on to
    // its next line.
    void tapRow(int i, const std::string& name) {
        engine::Node* node = rowNode(base(), i, name);
        ASSERT_NE(node, nullptr) << name;
        tapInScrollView(*testsupport::panelList(base()), *node);
    }
    // A cat bought at level 1, its select time `age` seconds ago.
    void own(int cat, double age) {
        setCatLevel(cat, 1);
        getCatData(cat).isUnlocked = true;
        // Counting back from the engine's clock gives the wanted age whatever time the test world
        // starts at.
        getCatData(cat).selectTime = engine::clockNow() - age;
    }
    // A negative row reads the table's general texts, such as those for locked cats; otherwise row
    // is a position in the table, not an <index> value. The file is loaded anew on each call, so a
    // table rewritten by the test is what gets read.
    std::string tableText(int row, const char* key) {
        util::ParamTable table;
        table.load(kCatTable);
        return row < 0 ? table.getDict().getString(key) : table.getRows().at(std::size_t(row)).getString(key);
    }

    CatMenuLayer* panel = nullptr;
};

TEST_F(CatMenuTest, WithNoCatOwnedOnlyTheFirstRowOffersAPurchase) {
    // A blank record owns no cat at all, unlike the one other tests start from, where cat 0 is at
    // level 1. The level data is brought up to date before the panel reads it.
    getGameData() = GameData{};
    updateLevelData();
    open();
    const std::string lockedName = tableText(-1, "secretDisplayName");
    const std::string lockedPrice = tableText(-1, "secretPrice");
    const std::string lockedMessage = tableText(-1, "secretExplanation");

    EXPECT_TRUE(buyButton(0)->isVisible());
    EXPECT_FALSE(buyButton(0)->isEnabled()) << "0 hairballs cannot pay for it";
    // Cat 0 is next in line, so its real price shows while its name is still the locked one.
    EXPECT_EQ(rowText(base(), 0, "text_price_value"), "108");
    EXPECT_EQ(rowText(base(), 0, "text_name"), lockedName);
    for (int i = 1; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowText(base(), i, "text_name"), lockedName);
        EXPECT_EQ(rowText(base(), i, "text_price_value"), lockedPrice);
        EXPECT_EQ(rowText(base(), i, "text_status"), lockedMessage);
        EXPECT_TRUE(rowShows(base(), i, "text_status"));
        EXPECT_FALSE(buyButton(i)->isVisible());
        EXPECT_FALSE(buyButton(i)->isEnabled());
        EXPECT_FALSE(rowShows(base(), i, "text_level_value"));
        EXPECT_FALSE(rowShows(base(), i, "hukidashi_data_off"));
    }
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"CatMenu"});
}

TEST_F(CatMenuTest, ACatAtLevel300ShowsTheMaximumMarkAndCannotBeBought) {
    setCatLevel(0, 300);
    // More than enough to pay, so the disabled button can only come from the level.
    getGameData().hairball = BigInt("999999999999999999");
    open();
    EXPECT_TRUE(rowShows(base(), 0, "text_max_level"));
    EXPECT_FALSE(rowShows(base(), 0, "text_price_value"));
    EXPECT_FALSE(rowShows(base(), 0, "kedama"));
    EXPECT_TRUE(buyButton(0)->isVisible());
    EXPECT_FALSE(buyButton(0)->isEnabled());
    EXPECT_FALSE(buyButton(0)->isBright());
    EXPECT_EQ(rowText(base(), 0, "text_level_value"), "300");
    EXPECT_FALSE(rowShows(base(), 1, "text_max_level"));
}

// A rate of 100 or 0 takes the chance out of the mood: cats that stay get status 0 in the first
// case and 1 in the second. Cat 2, a day unselected, gets status 2 in both, so the leave limit
// goes before the rate.
TEST_F(CatMenuTest, MoodsFollowTheNormalRateAndTheLeaveLimit) {
    struct Case {
        int normalRate;
        int status;  // of every owned cat that is not leaving
    };
    const std::string original = readContent(kCatTable);
    for (const Case c : {Case{100, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.normalRate);
        // The pattern takes in the "<" of the closing tag, so the replacement puts it back. Both
        // rounds start from the original text.
        writeContent(kCatTable, std::regex_replace(original, std::regex("<catStatusNormalRate>\\d+<"),
                                                   "<catStatusNormalRate>" + std::to_string(c.normalRate) + "<"));
        own(1, 10);
        own(2, 86400);  // a day without being selected: about to leave
        getCatData(0).selectTime = 0;  // the room's cat never leaves, however long ago
        open();

        EXPECT_EQ(getCatData(0).status, c.status);
        EXPECT_EQ(getCatData(1).status, c.status);
        EXPECT_EQ(getCatData(2).status, 2);
        EXPECT_EQ(panel->getLeavingCats(), std::vector<int>{2});
        // Status 0 reads the plain keys, status 1 those ending in 2, and the leaving cat's status
        // 2 those ending in 3.
        const char* iconKey = c.status == 0 ? "iconFileName" : "iconFileName2";
        const char* messageKey = c.status == 0 ? "catStatusMsg" : "catStatusMsg2";
        EXPECT_EQ(rowNode<engine::Sprite>(base(), 1, "cat_icon")->getImageName(), tableText(1, iconKey));
        EXPECT_EQ(rowText(base(), 1, "text_status"), tableText(1, messageKey));
        EXPECT_EQ(rowNode<engine::Sprite>(base(), 2, "cat_icon")->getImageName(), tableText(2, "iconFileName3"));
        EXPECT_EQ(rowText(base(), 2, "text_status"), tableText(2, "catStatusMsg3"));
        EXPECT_TRUE(rowShows(base(), 0, "select_icon"));
        // The cat already in the room cannot be selected again.
        EXPECT_FALSE(rowNode<engine::ui::Widget>(base(), 0, "cat_select_area")->isEnabled());
        panel->removeFromParent();
    }
}

// Half a stock is 100 and the full stock 200: 50 becomes 150, while 180 would become 280 and is
// held at 200. Selecting cat 1, which is not leaving, or no cat at all adds nothing.
TEST_F(CatMenuTest, PuttingALeavingCatBackIntoTheRoomGivesHalfATapStock) {
    struct Case {
        int selected;  // the cat tapped in the panel (-1: none)
        int stock;
        int expected;
    };
    for (const Case c : {Case{2, 50, 150}, Case{2, 180, 200}, Case{1, 50, 50}, Case{-1, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << "select " << c.selected << ", stock " << c.stock);
        // An earlier round may have put another cat into the room and renewed its select time, so
        // the room and both ages are set again.
        getGameData().currentCatIndex = 0;
        own(1, 10);
        own(2, 2 * 86400);
        open();
        ASSERT_EQ(panel->getLeavingCats(), std::vector<int>{2});
        // The count runs on through all rounds, so the difference is compared.
        const int sounds = effectCount("sound/se/tap.wav");
        if (c.selected >= 0) tapRow(c.selected, "cat_select_area");
        EXPECT_EQ(getGameData().currentCatIndex, c.selected >= 0 ? c.selected : 0);
        EXPECT_EQ(effectCount("sound/se/tap.wav"), sounds + (c.selected >= 0 ? 1 : 0));
        // Set after the tap and just before the panel closes, so the check sees what terminate()
        // adds and nothing the selection may have done to the stock.
        getGameData().rules.tapHairballStock = c.stock;
        panel->terminate();
        EXPECT_EQ(getGameData().rules.tapHairballStock, c.expected);
        panel->removeFromParent();
    }
}

TEST_F(CatMenuTest, BuyingACatSelectsItPaysSavesAndRefreshesTheRows) {
    getGameData().hairball = BigInt(1'000'000);
    getGameData().rules.tapHairballStock = 3;
    open();
    // Copied before the tap, as this is the amount the purchase takes, and the cat's data changes
    // with its level.
    const BigInt price = getCatData(1).effectedPrice;
    // Row 2 must start with the locked price, or the check after the purchase would not prove a
    // refresh.
    ASSERT_EQ(rowText(base(), 2, "text_price_value"), tableText(-1, "secretPrice"));

    tapRow(1, "button_buy");
    EXPECT_TRUE(getCatData(1).isUnlocked);
    EXPECT_EQ(getCatData(1).level, 1);
    EXPECT_EQ(getGameData().currentCatIndex, 1);
    // A purchase fills the stock from 3 to the full 200, not by the half that a returning cat
    // gives.
    EXPECT_EQ(getGameData().rules.tapHairballStock, 200);
    EXPECT_EQ(getGameData().hairball.toString(), (BigInt(1'000'000) - price).toString());
    EXPECT_FALSE(world.store().getBinary("PASD", {}).empty()) << "saved at once";
    EXPECT_EQ(effectCount("sound/se/levelup.wav"), 1);
    EXPECT_EQ(rowText(base(), 1, "text_name"), tableText(1, "displayName"));
    EXPECT_EQ(rowText(base(), 1, "text_level_value"), "1");
    EXPECT_EQ(rowNode<Button>(base(), 1, "button_buy")->getNormalImage(), "image/ui/cat/zh-Hans/button_levelup_on.png");
    EXPECT_EQ(rowText(base(), 2, "text_price_value"), util::toCommaValueStr(getCatData(2).effectedPrice.toString()));
    // The texts above are right straight after the tap; the next row's button is looked at after
    // one more frame.
    driver.step();
    EXPECT_TRUE(buyButton(2)->isVisible()) << "the next cat is in line now";

    // The first purchase has raised a bonus offer, which is answered before the panel is tapped
    // again.
    answerBonusOffer(false);
    EXPECT_TRUE(bonusOffers().empty());
    tapRow(0, "button_buy");
    EXPECT_EQ(getCatData(0).level, 2);
    EXPECT_EQ(getGameData().currentCatIndex, 1) << "a level-up does not change the room's cat";
}

TEST_F(CatMenuTest, TheBonusIsOfferedOnACatsFirstPurchaseOnlyAndPaysForItsPrice) {
    getGameData().hairball = BigInt(1'000'000);
    open();
    const BigInt price = getCatData(1).effectedPrice;
    tapRow(1, "button_buy");
    ASSERT_EQ(bonusOffers().size(), 1u);
    EXPECT_EQ(bonusOffers()[0]->getLocalZOrder(), 15);
    EXPECT_EQ(bonusOfferText(), "获取毛毛球奖金啦~（需要广告哦）");
    // The price is handed to the manager when the offer appears, before the player has answered.
    EXPECT_EQ(Zevmanager::getInstance()->getCatRewardBase().toString(), price.toString());
    answerBonusOffer(true);
    EXPECT_TRUE(bonusOffers().empty());
    EXPECT_EQ(publisherCommands(), std::vector<std::string>{"ADCat"});

    // The publisher's answer to a watched ad pays a tenth of the price.
    const BigInt before = getGameData().hairball;
    Zevmanager::getInstance()->JavaCallBack(2);
    EXPECT_EQ(getGameData().hairball.toString(), (before + BigInt(Zevmanager::getBonus(price))).toString());

    tapRow(1, "button_buy");
    tapRow(0, "button_buy");
    EXPECT_EQ(getCatData(1).level, 2);
    EXPECT_EQ(getCatData(0).level, 2);
    EXPECT_TRUE(bonusOffers().empty()) << "level-ups offer nothing";

    // The record saved and loaded again, as at a restart: cat 1 is owned, so it offers nothing.
    panel->removeFromParent();
    saveGameData();
    // Blanking the record first proves that what follows comes from the stored save: cat 1 returns
    // at level 2, and the next purchase makes it 3.
    getGameData() = GameData{};
    ASSERT_TRUE(loadGameDataV1());
    updateLevelData();
    open();
    tapRow(1, "button_buy");
    EXPECT_EQ(getCatData(1).level, 3);
    EXPECT_TRUE(bonusOffers().empty());

    // After a save reset cat 1 is to be bought again, and that purchase is a first one.
    panel->removeFromParent();
    resetGameData();
    // Given after the reset, so that the purchase can be paid from the new record.
    getGameData().hairball = BigInt(1'000'000);
    open();
    tapRow(1, "button_buy");
    EXPECT_EQ(bonusOffers().size(), 1u);
}

// There is money enough for a purchase, so only the panel's switch holds the taps back. Both kinds
// of button are tried, one in a row and one on the panel itself.
TEST_F(CatMenuTest, ButtonsIdleWhileThePanelSlides) {
    getGameData().hairball = BigInt(1'000'000);
    open();
    panel->setEnableButton(false);
    tapRow(0, "button_buy");
    driver.tapNode("button_data_off");
    EXPECT_EQ(getCatData(0).level, 1);
    EXPECT_FALSE(getGameData().isShowData);

    // A press that began before the slide still gives the group back when it ends.
    panel->setEnableButton(true);
    const engine::Vec2 buy = engine::worldCentreOf(*buyButton(0));
    driver.touchDown(buy);
    panel->setEnableButton(false);
    driver.touchUp(buy);
    panel->setEnableButton(true);
    // The release came while the buttons were off, so nothing was bought. The data button then
    // works, which it could not if the unfinished press still held the group.
    EXPECT_EQ(getCatData(0).level, 1);
    ASSERT_TRUE(driver.tapNode("button_data_off"));
    EXPECT_TRUE(getGameData().isShowData);
}

TEST_F(CatMenuTest, TheDataButtonsSwitchBalloonsBetweenMessagesAndFigures) {
    open();
    ASSERT_TRUE(driver.tapNode("button_data_off"));
    EXPECT_TRUE(getGameData().isShowData);
    // The flag changes with the tap, the balloons with the next frame.
    driver.step();
    EXPECT_TRUE(rowShows(base(), 0, "hukidashi_data_on"));
    EXPECT_FALSE(rowShows(base(), 0, "text_status"));
    // Level 1 of cat 0: 14 per tap and 25 automatic, times the base rate 1.2, truncated.
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_1"), "16");
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_2"), "30");
    EXPECT_FALSE(rowShows(base(), 1, "hukidashi_data_on")) << "a locked cat shows no figures";
    EXPECT_TRUE(rowShows(base(), 1, "text_status"));

    ASSERT_TRUE(driver.tapNode("button_data_on"));
    EXPECT_FALSE(getGameData().isShowData);
    // One sound for each of the two switches.
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 2);
}

TEST_F(CatMenuTest, FiguresShowTheBoostWhileItRunsEvenWhenItEndsUnderThePanel) {
    getGameData().isShowData = true;
    getGameData().rules.isBoost = true;
    open();
    // Level 1 of cat 0 (14 per tap, 25 automatic) times the base rate 1.2 and the boost's 2.00.
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_1"), "33");
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_2"), "60");
    // Cleared behind the open panel's back: one frame must be enough to bring the plain figures
    // back.
    getGameData().rules.isBoost = false;
    driver.step();
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_1"), "16");
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_2"), "30");
}

TEST_F(CatMenuTest, ADamagedTableIsLoggedOnceAndEveryRowStillShows) {
    // Row 1 before row 0, a row outside the cats, a repeated index and no row 14.
    const std::string name0 = tableText(0, "displayName"), name1 = tableText(1, "displayName");
    std::string table = readContent(kCatTable);
    // [\s\S] also matches line breaks, which a dot does not, and the lazy *? stops at the first
    // closing tag, so each match is one row.
    const std::regex row("<filter>[\\s\\S]*?</filter>\\s*");
    std::vector<std::string> rows;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
        rows.push_back(it->str());
    }
    ASSERT_EQ(rows.size(), 15u);
    // Keeps what stands before the first row.
    const std::string head = table.substr(0, table.find("<filter>"));
    auto withIndex = [](std::string text, int index) {
        return std::regex_replace(text, std::regex("<index>\\d+</index>"), "<index>" + std::to_string(index) + "</index>");
    };
    // The indexes now run 1, 0, 20, 3 and then 2 to 13. Index 3 thus comes twice, first with the
    // contents of row 4, and 14 is missing.
    std::string damaged = head + rows[1] + rows[0] + withIndex(rows[5], 20) + withIndex(rows[4], 3);
    for (int i = 2; i < 14; ++i) damaged += rows[std::size_t(i)];
    writeContent(kCatTable, damaged + "</cat_param>\n");
    own(1, 10);
    // Cat 14 is owned, so its locked texts below can only come from the missing row.
    own(14, 10);

    auto& log = world.log();
    log.clear();
    open();
    EXPECT_EQ(rowText(base(), 0, "text_name"), name0);
    EXPECT_EQ(rowText(base(), 1, "text_name"), name1);
    EXPECT_EQ(rowText(base(), 3, "text_price_value"), tableText(-1, "secretPrice")) << "cat 2 is not owned";
    EXPECT_EQ(rowText(base(), 14, "text_name"), tableText(-1, "secretDisplayName")) << "no row: the locked texts";
    EXPECT_EQ(rowText(base(), 14, "text_status"), tableText(-1, "secretExplanation"));
    // A second set-up of the same panel meets the same damage, and the counts below must still be
    // 1.
    panel->terminate();
    panel->setup();
    EXPECT_EQ(log.countContaining("index 20"), 1) << log.all();
    EXPECT_EQ(log.countContaining("repeats index 3"), 1) << log.all();
    EXPECT_EQ(log.countContaining("not in index order"), 1) << log.all();
    EXPECT_EQ(log.countContaining("no row for index 14"), 1) << log.all();
}

TEST_F(CatMenuTest, AMissingRowNodeIsLoggedOnceAndThePanelWorksWithoutIt) {
    const std::string layout = readContent(kCatItemLayout);
    // [^>]* keeps the match inside one tag, so only the price text leaves the row layout.
    writeContent(kCatItemLayout, std::regex_replace(layout, std::regex("<Text name=\"text_price_value\"[^>]*/>"), ""));
    getGameData().hairball = BigInt(1'000'000);
    auto& log = world.log();
    log.clear();
    open();
    // Proves that the changed layout is the one in use.
    EXPECT_EQ(rowNode(base(), 0, "text_price_value"), nullptr);
    // A purchase refreshes the prices, so it also takes the panel through the code that would use
    // the missing node.
    tapRow(1, "button_buy");
    EXPECT_EQ(getCatData(1).level, 1);
    // The node is missing from every row built from this layout, yet one message has to do for all
    // of them.
    EXPECT_EQ(log.countContaining("\"text_price_value\""), 1) << log.all();
    EXPECT_EQ(log.countContaining(kCatItemLayout), 1) << log.all();
}

}  // namespace
