// The goods panel on a bare scene: making goods, the countdown, finished makings and the
// table's texts.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/GoodsMenuLayer.h"
#include "reward/Zevmanager.h"
#include "model/CatGoodsRules.h"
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

const char* const kGoodsTable = "setting/zh-Hans/goods_param.xml";

class GoodsMenuTest : public testsupport::ScreenWorld {
protected:
    // The texts are read before any test rewrites the table, so they are the undamaged values that
    // the rows are compared with.
    GoodsMenuTest() {
        util::ParamTable table;
        table.load(kGoodsTable);
        lockedName = table.getDict().getString("secretDisplayName");
        lockedPrice = table.getDict().getString("secretPrice");
        name0 = table.getRows().at(0).getString("displayName");
        icon0 = table.getRows().at(0).getString("iconFileName");
    }
    GoodsMenuLayer* open() { return panel = show(GoodsMenuLayer::create()); }
    engine::Node* base() const { return panel->getBaseNode(); }
    Button* makeButton(int i) const { return rowNode<Button>(base(), i, "button_select"); }
    void tapMake(int i) { tapInScrollView(*testsupport::panelList(base()), *makeButton(i)); }
    // Goods 0 to n - 1 made once each.
    void own(int n) {
        for (int i = 0; i < n; ++i) {
            getGoodsData(i).isUnlocked = true;
            setGoodsLevel(i, 1);
        }
    }

    GoodsMenuLayer* panel = nullptr;
    std::string lockedName, lockedPrice, name0, icon0;
};

TEST_F(GoodsMenuTest, MakingPaysSavesAndCountsTheSecondsDownInPlaceOfThePrice) {
    getGameData().hairball = BigInt(10'000);
    open();
    EXPECT_EQ(rowText(base(), 0, "text_price_value"), "1,051");
    EXPECT_EQ(rowText(base(), 1, "text_price_value"), lockedPrice);
    ASSERT_TRUE(makeButton(0)->isEnabled());

    tapMake(0);
    EXPECT_TRUE(isMakingGoods(0));
    // 10,000 less the price of 1,051.
    EXPECT_EQ(getGameData().hairball.toString(), "8949");
    answerBonusOffer(false);
    EXPECT_FALSE(world.store().getBinary("PASD", {}).empty()) << "saved at once";
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 1);
    driver.step();
    EXPECT_TRUE(rowShows(base(), 0, "making"));
    EXPECT_FALSE(makeButton(0)->isVisible());
    EXPECT_FALSE(makeButton(0)->isEnabled());
    EXPECT_FALSE(rowShows(base(), 0, "text_price_value"));
    EXPECT_FALSE(rowShows(base(), 0, "kedama"));
    for (const char* name : {"text_time", "text_time_sec", "text_time_value"}) EXPECT_TRUE(rowShows(base(), 0, name)) << name;
    EXPECT_EQ(rowText(base(), 0, "text_time_value"), "30");

    // Moves the clock to 29.8 s after the start of the making, less the time that frames have
    // already used: with 0.1 s gone it advances by 29.7. Of the 30 s, 0.2 are then left, and the
    // display rounds up, so it does not show 0 while the making runs.
    driver.advance(29.8 - driver.clock().now() + getGoodsData(0).makeStartTime);
    ASSERT_NEAR(getMakeWaitTime(0), 0.2, 1e-6);
    EXPECT_EQ(rowText(base(), 0, "text_time_value"), "1") << "0.2 s left shows 1";

    tapMake(0);
    EXPECT_EQ(getGameData().hairball.toString(), "8949") << "nothing happens while it is being made";
}

TEST_F(GoodsMenuTest, TheBonusIsOfferedOnEachGoodsFirstMakingOnlyEvenAfterASaveReset) {
    getGameData().hairball = BigInt(1'000'000);
    open();
    const BigInt price = getGoodsData(0).effectedPrice;
    tapMake(0);
    ASSERT_EQ(bonusOffers().size(), 1u);
    EXPECT_EQ(bonusOfferText(), "获取毛毛球奖金啦~（需要广告哦）");
    EXPECT_EQ(Zevmanager::getInstance()->getGoodsRewardBase().toString(), price.toString());
    // The offer is still unanswered here.
    EXPECT_TRUE(isMakingGoods(0)) << "the making starts whatever the answer";
    answerBonusOffer(true);
    EXPECT_EQ(publisherCommands(), std::vector<std::string>{"ADGoods"});

    // One second more than the making takes. No heads-up layer runs in this scene, so the test
    // finishes the making itself.
    driver.advance(31);
    levelUpGoods(0);
    driver.step();
    tapMake(0);
    EXPECT_TRUE(isMakingGoods(0));
    EXPECT_TRUE(bonusOffers().empty()) << "the second making offers nothing";

    // A save reset forgets the goods, not the offer made for them.
    panel->removeFromParent();
    // Here goods differ from cats: a cat bought again after a reset brings its offer back, a goods
    // made again does not.
    resetGameData();
    getGameData().hairball = BigInt(1'000'000);
    open();
    tapMake(0);
    EXPECT_TRUE(isMakingGoods(0));
    EXPECT_TRUE(bonusOffers().empty());
}

TEST_F(GoodsMenuTest, AFinishedFirstMakingShowsTheRealNameAndIconWithoutReopening) {
    getGameData().hairball = BigInt(10'000);
    open();
    EXPECT_EQ(rowText(base(), 0, "text_name"), lockedName);
    // Kept from before the making, so that the later check can show that the icon really changed.
    const std::string lockedIcon = rowNode<engine::Sprite>(base(), 0, "goods_icon")->getImageName();
    tapMake(0);
    answerBonusOffer(false);
    driver.advance(31);
    ASSERT_TRUE(isMakeFinish(0));
    levelUpGoods(0);  // the heads-up layer finishes makings
    driver.step();

    EXPECT_EQ(rowText(base(), 0, "text_name"), name0);
    // If both icons were the same file, the next check would pass without any refresh.
    EXPECT_NE(lockedIcon, icon0);
    EXPECT_EQ(rowNode<engine::Sprite>(base(), 0, "goods_icon")->getImageName(), icon0);
    EXPECT_EQ(rowText(base(), 0, "text_num_value"), "1");
    EXPECT_TRUE(rowShows(base(), 0, "text_num_value"));
    // The panel has taken up the change and lowered the flag, in the one frame since the making
    // was finished.
    EXPECT_FALSE(getGoodsData(0).isChanged);
    EXPECT_EQ(rowText(base(), 0, "text_price_value"), util::toCommaValueStr(getGoodsData(0).effectedPrice.toString()));
    EXPECT_EQ(rowText(base(), 1, "text_price_value"), util::toCommaValueStr(getGoodsData(1).effectedPrice.toString()))
        << "the next goods is in line now";
    EXPECT_TRUE(rowShows(base(), 0, "text_price_value"));
    EXPECT_FALSE(rowShows(base(), 0, "making"));
}

TEST_F(GoodsMenuTest, AGoodsAtLevel100ShowsTheMaximumMarkAndNoPriceOrTime) {
    own(1);
    setGoodsLevel(0, 100);
    // The price could be paid many times over, so the disabled button follows from the level
    // alone.
    getGameData().hairball = BigInt("999999999999999999");
    open();
    EXPECT_TRUE(rowShows(base(), 0, "text_max_level"));
    for (const char* name : {"kedama", "text_price_value", "text_time", "text_time_sec", "text_time_value"}) {
        EXPECT_FALSE(rowShows(base(), 0, name)) << name;
    }
    EXPECT_FALSE(makeButton(0)->isEnabled());
    EXPECT_EQ(rowText(base(), 0, "text_num_value"), "100");
}

TEST_F(GoodsMenuTest, EffectLinesShowTheEffectValueOnlyWhenFiguresAreOn) {
    // Goods 0 and 1 are made, which leaves goods 2 as a locked row to compare with.
    own(2);
    open();
    EXPECT_TRUE(rowShows(base(), 0, "text_explanation"));
    EXPECT_FALSE(rowShows(base(), 0, "text_explanation_data_2"));
    ASSERT_TRUE(driver.tapNode("button_data_off"));
    driver.step();
    EXPECT_FALSE(rowShows(base(), 0, "text_explanation"));
    EXPECT_TRUE(rowShows(base(), 0, "hukidashi_data_on"));
    // Goods 0 at level 1: 2.81 + 100 * (1 - e^(-1/28)) = 6.32 percent.
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_2"), "自动产量 +6.32%");
    EXPECT_FALSE(rowShows(base(), 2, "text_explanation_data_2")) << "locked goods show no figures";
    // The text is empty as well as hidden, so no figure waits behind the locked row.
    EXPECT_EQ(rowText(base(), 2, "text_explanation_data_2"), "");
}

TEST_F(GoodsMenuTest, AnEffectFormatThatIsNotOneNumberIsShownAsItIsWithOneWarning) {
    const std::string table = readContent(kGoodsTable);
    // Used as a printf format, this would ask for arguments that nobody passes, so it has to reach
    // the label as plain text.
    const std::string hostile = "%s%n%x 每次";
    // format_first_only changes the first row alone, which is why exactly one warning, for index
    // 0, is expected. The new text holds no "$", the sign that regex_replace would treat
    // specially.
    writeContent(kGoodsTable, std::regex_replace(table, std::regex("<explanationData2>[^<]*</explanationData2>"),
                                                 "<explanationData2>" + hostile + "</explanationData2>",
                                                 std::regex_constants::format_first_only));
    own(1);
    getGameData().isShowData = true;
    auto& log = world.log();
    log.clear();
    open();
    // Reads the table a second time; the warning must not come again.
    panel->setup();
    EXPECT_EQ(rowText(base(), 0, "text_explanation_data_2"), hostile);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << log.all();
    EXPECT_TRUE(log.hasWarning("explanationData2 of index 0")) << log.all();
}

TEST_F(GoodsMenuTest, ATableWithoutSomeRowsShowsThemLockedAndLogsOnce) {
    const std::string table = readContent(kGoodsTable);
    // Drops the row of goods 1 and puts an index no goods has in place of goods 2.
    std::string damaged = std::regex_replace(table, std::regex("<filter>\\s*<index>1</index>[\\s\\S]*?</filter>"), "");
    damaged = std::regex_replace(damaged, std::regex("<index>2</index>"), "<index>-3</index>");
    writeContent(kGoodsTable, damaged);
    // Goods 1 and 2 are owned, so only their missing rows can explain the locked names below.
    own(3);
    auto& log = world.log();
    log.clear();
    open();
    panel->setup();
    EXPECT_EQ(rowText(base(), 0, "text_name"), name0);
    EXPECT_EQ(rowText(base(), 1, "text_name"), lockedName);
    EXPECT_EQ(rowText(base(), 2, "text_name"), lockedName);
    EXPECT_EQ(testsupport::panelList(base())->getItemCount(), 15u);
    // The semicolon keeps index 1 from also matching 10 to 14.
    EXPECT_EQ(log.countContaining("no row for index 1;"), 1) << log.all();
    EXPECT_EQ(log.countContaining("no row for index 2;"), 1) << log.all();
    EXPECT_EQ(log.countContaining("index -3"), 1) << log.all();
    // The screen is reported to the host once, although set-up has run again.
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"GoodsMenu"});
}

}  // namespace
