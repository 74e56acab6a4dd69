/*
 * Fills one list row per goods from two sources: fixed texts and icons from table_, read once in
 * init(), and live state from the game data. setup() redraws every row in full. update() runs the
 * boost checks and then updateItemNode(), which rewrites texts only where something changed but
 * sets visibility and button state on each call. A press on a make button reaches onMake(), which
 * may offer a bonus, starts the making and saves; the row itself follows at the next update.
 */
#include "menus/GoodsMenuLayer.h"

#include "app/config/Common.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/BoostInducementRules.h"
#include "model/CatGoodsRules.h"
#include "model/SaveData.h"
#include "reward/Zevmanager.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"
#include "util/TextHelpers.h"

using Type = engine::ui::Widget::TouchEventType;
using engine::ui::Button;
using engine::ui::Text;

GoodsMenuLayer* GoodsMenuLayer::create() {
    auto* layer = new GoodsMenuLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool GoodsMenuLayer::init() {
    if (!initPanel(Common::getLayoutDirLanguage("goods_layer.csb"))) return false;

    util::ParamTable table;
    table.load(util::getParamTablePath("goods_param.xml"));
    table_ = readGoodsTable(table);
    // Needed before setup(), which draws goods that are not yet unlocked with these texts.
    setLockedTexts(table_.locked);

    util::LayoutNodes itemNodes(Common::getLayoutDirLanguage("goods_item_node.csb"));
    for (int i = 0; i < kRowCount; ++i) buildRow(i, itemNodes);

    finishInit();
    setup();
    listenToBonusAnswer("GoodsShowAD", "ADGoods");
    return true;
}

void GoodsMenuLayer::buildRow(int i, util::LayoutNodes& nodes) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    engine::Node* base = appendRow(nodes);
    // The Row then keeps its null pointers and its place in rows_, so later rows still match their
    // goods' index.
    if (base == nullptr) return;

    row.name = nodes.find<Text>(base, "text_name");
    row.effectLine1 = nodes.find<Text>(base, "text_explanation_data_1");
    row.effectLine2 = nodes.find<Text>(base, "text_explanation_data_2");
    row.description = nodes.find<Text>(base, "text_explanation");
    row.countCaption = nodes.find<Text>(base, "text_num");
    row.count = nodes.find<Text>(base, "text_num_value");
    row.price = nodes.find<Text>(base, "text_price_value");
    row.timeCaption = nodes.find<Text>(base, "text_time");
    row.secondsCaption = nodes.find<Text>(base, "text_time_sec");
    row.secondsLeft = nodes.find<Text>(base, "text_time_value");
    row.maxLevel = nodes.find<Text>(base, "text_max_level");
    row.goodsIcon = nodes.find<engine::Sprite>(base, "goods_icon");
    row.hairballIcon = nodes.find<engine::Sprite>(base, "kedama");
    row.newIcon = nodes.find<engine::Sprite>(base, "new_icon");
    row.makingMark = nodes.find<engine::Sprite>(base, "making");
    row.valuesBalloon = nodes.find<engine::Sprite>(base, "hukidashi_data_on");
    row.descriptionBalloon = nodes.find<engine::Sprite>(base, "hukidashi_data_off");

    row.makeButton.reset(nodes.find<Button>(base, "button_select"));
    if (row.makeButton) {
        row.makeButton->setScale9Enabled(false);
        // The tag carries the goods index, so a single handler can serve all rows; onMake() gets
        // it back through senderTag().
        row.makeButton->setTag(i);
        row.makeButton->addTouchEventListener([this](engine::Ref* sender, Type type) { onMake(sender, type); });
        getChecker().regist(row.makeButton.get());
    }
}

// Both halves are needed: a locked goods must not show its real name, and an unlocked one without
// a table row has no texts of its own.
bool GoodsMenuLayer::showsOwnTexts(int i) const {
    return getGoodsData(i).isUnlocked && table_.rows[static_cast<std::size_t>(i)].hasRow;
}

void GoodsMenuLayer::setup() {
    for (int i = 0; i < kRowCount; ++i) {
        updateGoodsNameText(i);
        updateExplanationText(i);
        updateGoodsIcon(i);
        updatePriceValueText(i);
        updateGoodsNumValueText(i);
    }
    // Comes after the texts are filled, as it decides which of them are visible.
    updateItemNode();
}

void GoodsMenuLayer::updateGoodsNameText(int i) {
    util::setText(rows_[static_cast<std::size_t>(i)].name,
                  showsOwnTexts(i) ? table_.rows[static_cast<std::size_t>(i)].displayName : getLockedTexts().name);
}

void GoodsMenuLayer::updateGoodsIcon(int i) {
    // A goods showing locked texts keeps whatever icon its row already has; the real one is set
    // once it is unlocked.
    if (!showsOwnTexts(i)) return;
    util::setSpriteTexture(rows_[static_cast<std::size_t>(i)].goodsIcon, table_.rows[static_cast<std::size_t>(i)].iconFile);
}

void GoodsMenuLayer::updateExplanationText(int i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    if (!showsOwnTexts(i)) {
        util::setText(row.description, getLockedTexts().explanation);
        // The effect lines are emptied as well, so a locked row holds nothing but the locked
        // explanation.
        util::setText(row.effectLine1, "");
        util::setText(row.effectLine2, "");
        return;
    }
    const GoodsTableRow& texts = table_.rows[static_cast<std::size_t>(i)];
    util::setText(row.description, texts.explanation);
    util::setText(row.effectLine1, texts.effectLine1);
    // Built from the current effect value, unlike the fixed first line, so it has to be redrawn
    // whenever that value changes.
    util::setText(row.effectLine2, texts.effectLine2(static_cast<double>(getGoodsData(i).effectValue)));
}

void GoodsMenuLayer::updatePriceValueText(int i) {
    // Goods open up one after another: goods 0 is in line from the start, any other once the one
    // before it is unlocked. With 0 to 2 unlocked, goods 3 is in line and goods 4 is not.
    // updateItemNode() applies the same test to the button, and the two must agree.
    const bool inLine = i == 0 || getGoodsData(i - 1).isUnlocked;
    showPrice(rows_[static_cast<std::size_t>(i)].price, inLine, getGoodsData(i).effectedPrice);
}

void GoodsMenuLayer::updateGoodsNumValueText(int i) {
    util::setText(rows_[static_cast<std::size_t>(i)].count, std::to_string(getGoodsData(i).level));
}

void GoodsMenuLayer::updateTimeValueText(int i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    // Whole seconds, rounded up: 0.2 s left shows 1.
    const int seconds = static_cast<int>(getMakeWaitTime(i)) + 1;
    if (seconds == row.shownSeconds) return;
    row.shownSeconds = seconds;
    util::setText(row.secondsLeft, std::to_string(seconds));
}

void GoodsMenuLayer::updateItemNode() {
    const bool showData = readGameData().isShowData;
    bool rowChanged = false;
    for (int i = 0; i < kRowCount; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        GameData::GoodsData& goods = getGoodsData(i);
        const bool owned = goods.isUnlocked;

        // The flag is cleared only for an unlocked goods; one set on a locked goods waits here
        // until it is unlocked.
        if (goods.isChanged && owned) {
            if (goods.level == 1) {  // the first making just finished: the real name and icon
                updateGoodsNameText(i);
                updateGoodsIcon(i);
            }
            updateExplanationText(i);
            updateGoodsNumValueText(i);
            goods.isChanged = false;
            rowChanged = true;
        }

        util::setShown(row.countCaption, owned);
        util::setShown(row.count, owned);
        util::setShown(row.valuesBalloon, owned && showData);
        util::setShown(row.descriptionBalloon, owned && !showData);
        util::setShown(row.effectLine1, owned && showData);
        util::setShown(row.effectLine2, owned && showData);
        // Stays on for a locked goods in either view, since it carries the locked explanation; for
        // an owned one it trades places with the effect lines.
        util::setShown(row.description, !owned || !showData);
        util::setShown(row.newIcon, goods.isNew);

        const bool making = isMakingGoods(i);
        util::setShown(row.makingMark, making);
        if (Button* make = row.makeButton.get()) {
            // A running making takes the button away altogether, so the same goods cannot be
            // started twice from its row.
            if (making) {
                make->setEnabled(false);
                make->setBright(false);
                make->setVisible(false);
            } else {
                const bool inLine = i == 0 || getGoodsData(i - 1).isUnlocked;
                // Being in line and being makeable are passed separately; a goods out of line
                // never counts as makeable, whatever isCanLevelUpGoods() says.
                updateRowButton(*make, inLine, inLine && isCanLevelUpGoods(i));
            }
        }

        const bool atMax = goods.level >= GameData::kGoodsLevelMax;
        // Three states exclude one another: at the top level only the maximum mark shows, during a
        // making the countdown, and otherwise the price with its icon. The top level wins even if
        // a making is still reported.
        const bool showTime = !atMax && making;
        // Refreshed before the text is shown, so a new making does not start with the number left
        // from the last one.
        if (showTime) updateTimeValueText(i);
        util::setShown(row.maxLevel, atMax);
        util::setShown(row.hairballIcon, !atMax && !making);
        util::setShown(row.price, !atMax && !making);
        util::setShown(row.timeCaption, showTime);
        util::setShown(row.secondsCaption, showTime);
        util::setShown(row.secondsLeft, showTime);
    }
    // A newly unlocked goods puts the next row in line, so redrawing only the changed row's price
    // would leave its neighbour out of date.
    if (rowChanged) {
        for (int i = 0; i < kRowCount; ++i) updatePriceValueText(i);
    }
    updateShowDataButtons(showData);
}

void GoodsMenuLayer::update(float /*dt*/) {
    // The boost checks come before the rows are drawn, so whatever they change in the game data
    // shows in the same frame.
    checkGoodsBoostInducementStart();
    checkGoodsBoostInducementEnd(false);
    updateItemNode();
}

void GoodsMenuLayer::onEnter() {
    engine::Layer::onEnter();
    Common::analyticsSendScreen("GoodsMenu");
}

void GoodsMenuLayer::onMake(engine::Ref* sender, Type type) {
    if (!acts(sender, type)) return;
    const int goods = senderTag(sender);
    // Asked again at the press, because the button's state dates from the last update and the game
    // data may have moved on since.
    if (!isCanLevelUpGoods(goods)) return;
    if (Zevmanager::getInstance()->isNeedShowAD(goods)) {  // once per goods, for what it costs
        // Taken before makeGoods(), so the bonus is based on the price of this making and not on a
        // later one. The offer does not hold the making up: both follow from the same press.
        Zevmanager::getInstance()->setGoodsRewardBase(getGoodsData(goods).effectedPrice);
        offerBonus();
    }
    makeGoods(goods);
    // Saved at once, so the making just started is not lost if the app is closed.
    saveGameData();
    util::playMenuButtonSE();
}
