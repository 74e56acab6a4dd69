/*
 * Runs the menu in which cats are bought, levelled up and selected, one layout row per cat. init()
 * reads the parameter table, builds the rows and calls setup(), which rolls a mood for each cat
 * and fills in the texts. After that update() keeps visibility and buttons in step with the game
 * data, while texts are rewritten only after a purchase or when the boost flips. The cats found to
 * be leaving when the moods are rolled are remembered in leavingCats_, and terminate() uses that
 * list to grant a refill.
 */
#include "menus/CatMenuLayer.h"

#include <algorithm>

#include "app/config/Common.h"
#include "engine/base/TimeAndChance.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/CatGoodsRules.h"
#include "model/EffectRates.h"
#include "model/SaveData.h"
#include "reward/Zevmanager.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"
#include "util/TextHelpers.h"

namespace {
const char* const kLevelUpSound = "sound/se/levelup.wav";
}  // namespace

using Type = engine::ui::Widget::TouchEventType;
using engine::ui::Button;
using engine::ui::Text;

CatMenuLayer* CatMenuLayer::create() {
    auto* layer = new CatMenuLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool CatMenuLayer::init() {
    if (!initPanel(Common::getLayoutDirLanguage("cat_layer.csb"))) return false;

    util::ParamTable table;
    table.load(util::getParamTablePath("cat_param.xml"));
    // The table has to be in place before setup(), which takes the mood rate, names, icons and
    // messages from it.
    table_ = readCatTable(table);
    setLockedTexts(table_.locked);

    util::LayoutNodes itemNodes(Common::getLayoutDirLanguage("cat_item_node.csb"));
    for (int i = 0; i < kRowCount; ++i) buildRow(i, itemNodes);

    finishInit();
    setup();
    listenToBonusAnswer("CatShowAD", "ADCat");
    return true;
}

void CatMenuLayer::buildRow(int i, util::LayoutNodes& nodes) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    engine::Node* base = appendRow(nodes);
    // Without a base node there is nothing to search, and the row keeps its default fields. That
    // is why the button and the select area are tested for null wherever they are used.
    if (base == nullptr) return;

    row.name = nodes.find<Text>(base, "text_name");
    row.levelValue = nodes.find<Text>(base, "text_level_value");
    row.levelCaption = nodes.find<Text>(base, "text_level");
    row.price = nodes.find<Text>(base, "text_price_value");
    row.status = nodes.find<Text>(base, "text_status");
    row.value1 = nodes.find<Text>(base, "text_explanation_data_1");
    row.value2 = nodes.find<Text>(base, "text_explanation_data_2");
    row.value1Caption = nodes.find<Text>(base, "text_explanation_data_head_1");
    row.value2Caption = nodes.find<Text>(base, "text_explanation_data_head_2");
    row.nextLevelCaption = nodes.find<Text>(base, "text_next_level");
    row.maxLevel = nodes.find<Text>(base, "text_max_level");
    row.newIcon = nodes.find<engine::Sprite>(base, "new_icon");
    row.selectIcon = nodes.find<engine::Sprite>(base, "select_icon");
    row.valuesBalloon = nodes.find<engine::Sprite>(base, "hukidashi_data_on");
    row.messageBalloon = nodes.find<engine::Sprite>(base, "hukidashi_data_off");
    row.hairballIcon = nodes.find<engine::Sprite>(base, "kedama");
    row.catIcon = nodes.find<engine::Sprite>(base, "cat_icon");

    row.selectArea.reset(nodes.find<engine::ui::Widget>(base, "cat_select_area"));
    if (row.selectArea) {
        // The tag carries the row index to the shared handler, which gets it back through
        // senderTag(). The buy button is tagged the same way, so tags and row order must agree.
        row.selectArea->setTag(i);
        row.selectArea->addTouchEventListener([this](engine::Ref* sender, Type type) { onSelect(sender, type); });
    }
    row.buyButton.reset(nodes.find<Button>(base, "button_buy"));
    if (row.buyButton) {
        row.buyButton->setScale9Enabled(false);
        row.buyButton->setTag(i);
        row.buyButton->addTouchEventListener([this](engine::Ref* sender, Type type) { onBuy(sender, type); });
        getChecker().regist(row.buyButton.get());
    }
}

bool CatMenuLayer::showsOwnTexts(int i) const {
    // An unlocked cat without a row in the table still falls back to the locked texts, so empty
    // table entries are not shown.
    return getCatData(i).isUnlocked && table_.rows[static_cast<std::size_t>(i)].hasRow;
}

void CatMenuLayer::setup() {
    // Must run before the loop: updateCatIcon() and updateExplanationText() read the icon file and
    // message that it stores in each row.
    resetCatStatus();
    for (int i = 0; i < kRowCount; ++i) {
        updateCatNameText(i);
        updateCatIcon(i);
        updateBuyButton(i);
        updateLevelValueText(i);
        updateExplanationText(i);
        updatePriceValueText(i);
    }
    updateItemNode();
}

void CatMenuLayer::terminate() {
    GameData& data = getGameData();
    // Grants half of the maximum stock if a cat that was leaving at the last mood roll has become
    // the current one since. With a maximum of 100, a stock of 30 becomes 80 and one of 70 stops
    // at 100. A cat is listed at most once, so one call adds at most one refill; the list is kept,
    // so another call would add again.
    for (const int cat : leavingCats_) {
        if (cat != data.currentCatIndex) continue;
        data.rules.tapHairballStock =
            std::min(data.rules.tapHairballStock + GameData::kTapHairballMax / 2, GameData::kTapHairballMax);
    }
}

void CatMenuLayer::resetCatStatus() {
    for (Row& row : rows_) {
        row.iconFile.clear();
        row.statusMessage.clear();
    }
    leavingCats_.clear();
    const GameData& data = readGameData();
    for (int i = 0; i < kRowCount; ++i) {
        const int r = engine::random().nextInt(0, 99);
        // With a normal rate of 80, a roll of 79 gives Normal and a roll of 80 gives Second.
        CatMood mood = r >= table_.normalRate ? CatMood::Second : CatMood::Normal;
        GameData::CatData& cat = getCatData(i);
        // Leaving overrides the roll. A locked cat or the current one cannot be leaving, so a cat
        // found in leavingCats_ was not the current one at this moment.
        if (cat.isUnlocked && i != data.currentCatIndex && isCatLeaveLimit(i)) {
            leavingCats_.push_back(i);
            mood = CatMood::Leaving;
        }
        cat.status = static_cast<int>(mood);
        const CatTableRow& tableRow = table_.rows[static_cast<std::size_t>(i)];
        Row& row = rows_[static_cast<std::size_t>(i)];
        // The mood's number is the index into both the icon and the message list, so the order of
        // CatMood has to match the order in which the table stores them.
        row.iconFile = tableRow.iconFiles[static_cast<std::size_t>(mood)];
        row.statusMessage = tableRow.statusMessages[static_cast<std::size_t>(mood)];
    }
}

void CatMenuLayer::updateBuyButton(int i) {
    Button* button = rows_[static_cast<std::size_t>(i)].buyButton.get();
    if (button == nullptr) return;
    const std::string language = Common::getLanguageStr();
    // The choice depends on the unlocked state, so onBuy() calls this again after a purchase to
    // change the buy picture for the level-up one. The two sets lie in different folders,
    // image_ext and image.
    if (getCatData(i).isUnlocked) {
        const std::string on = "image/ui/cat/" + language + "/button_levelup_on.png";
        button->loadTextures(on, on, "image/ui/cat/" + language + "/button_levelup_off.png");
    } else {
        const std::string on = "image_ext/ui/cat/" + language + "/button_buy_on.png";
        button->loadTextures(on, on, "image_ext/ui/cat/" + language + "/button_buy_off.png");
    }
}

void CatMenuLayer::updateLevelValueText(int i) {
    util::setText(rows_[static_cast<std::size_t>(i)].levelValue, std::to_string(getCatData(i).level));
}

void CatMenuLayer::updatePriceValueText(int i) {
    // A cat is in line once the one before it is unlocked: with cats 0 and 1 unlocked, cat 2 is in
    // line and cat 3 is not. Testing for 0 first keeps the index from going to -1.
    const bool inLine = i == 0 || getCatData(i - 1).isUnlocked;
    showPrice(rows_[static_cast<std::size_t>(i)].price, inLine, getCatData(i).effectedPrice);
}

void CatMenuLayer::updateCatIcon(int i) {
    // A row that may not show its own texts keeps the icon it already has.
    if (!showsOwnTexts(i)) return;
    const Row& row = rows_[static_cast<std::size_t>(i)];
    util::setSpriteTexture(row.catIcon, row.iconFile);
}

void CatMenuLayer::updateExplanationText(int i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    const GameData::CatData& cat = getCatData(i);
    // Remembers which boost state the texts were written for, so update() can tell when they are
    // out of date. It is set ahead of the return for locked cats, so it is recorded whichever row
    // is written.
    valuesBoosted_ = readGameData().rules.isBoost;
    if (!cat.isUnlocked) {
        util::setText(row.status, getLockedTexts().explanation);
        util::setText(row.value1, "");
        util::setText(row.value2, "");
        return;
    }
    using Effect = GameData::GoodsData::Effect;
    const bool boost = valuesBoosted_;
    util::setText(row.status, showsOwnTexts(i) ? row.statusMessage : getLockedTexts().explanation);
    util::setText(row.value1,
                  util::toCommaValueStr(calcEffectedValue(cat.tapHairballNum, Effect::TapProduction, boost).toString()));
    util::setText(row.value2,
                  util::toCommaValueStr(calcEffectedValue(cat.autoHairballNum, Effect::AutoProduction, boost).toString()));
}

void CatMenuLayer::updateCatNameText(int i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    util::setText(row.name, showsOwnTexts(i) ? table_.rows[static_cast<std::size_t>(i)].displayName
                                             : getLockedTexts().name);
}

void CatMenuLayer::updateItemNode() {
    const GameData& data = readGameData();
    const bool showData = data.isShowData;
    for (int i = 0; i < kRowCount; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        const GameData::CatData& cat = getCatData(i);
        const bool owned = cat.isUnlocked;

        util::setShown(row.newIcon, cat.isNew);
        util::setShown(row.levelValue, owned);
        util::setShown(row.levelCaption, owned);

        util::setShown(row.valuesBalloon, owned && showData);
        // The two balloons exclude each other for an owned cat, and a locked cat shows neither.
        util::setShown(row.messageBalloon, owned && !showData);
        for (engine::Node* valueNode : {static_cast<engine::Node*>(row.value1), static_cast<engine::Node*>(row.value2),
                                        static_cast<engine::Node*>(row.value1Caption),
                                        static_cast<engine::Node*>(row.value2Caption)}) {
            util::setShown(valueNode, owned && showData);
        }
        // A locked cat shows this line whatever the data switch says, because it carries the
        // locked explanation; an owned cat shows it only while the values are hidden.
        util::setShown(row.status, !owned || !showData);
        const bool atMax = cat.level >= GameData::kCatLevelMax;
        // At the top level the line says so in place of "what the next level costs".
        util::setShown(row.nextLevelCaption, owned && !atMax);

        if (Button* buy = row.buyButton.get()) {
            const bool inLine = i == 0 || getCatData(i - 1).isUnlocked;
            // Being able to pay is not enough: the cat before must be unlocked as well, otherwise
            // the second flag stays false.
            updateRowButton(*buy, inLine, inLine && isCanLevelUpCat(i));
        }
        // The current cat cannot be selected again, and a locked one has to be bought first.
        if (row.selectArea) row.selectArea->setEnabled(owned && i != data.currentCatIndex);
        util::setShown(row.selectIcon, i == data.currentCatIndex);

        util::setShown(row.maxLevel, atMax);
        util::setShown(row.hairballIcon, !atMax);
        util::setShown(row.price, !atMax);
    }
    updateShowDataButtons(showData);
}

void CatMenuLayer::update(float /*dt*/) {
    // Formatting the values for every row is limited to a change of the boost, while
    // updateItemNode() runs on each call and so picks up purchases, selection and the data switch
    // without being told.
    if (readGameData().rules.isBoost != valuesBoosted_) {
        for (int i = 0; i < kRowCount; ++i) updateExplanationText(i);
    }
    updateItemNode();
}

void CatMenuLayer::onEnter() {
    engine::Layer::onEnter();
    Common::analyticsSendScreen("CatMenu");
}

void CatMenuLayer::onSelect(engine::Ref* sender, Type type) {
    if (!acts(sender, type)) return;
    const int cat = senderTag(sender);
    // Checked here too, because the select area's enabled state is only as recent as the last
    // updateItemNode().
    if (!getCatData(cat).isUnlocked) return;
    catSelect(cat);
    util::playMenuButtonSE();
}

void CatMenuLayer::onBuy(engine::Ref* sender, Type type) {
    if (!acts(sender, type)) return;
    const int cat = senderTag(sender);
    // The button's state may be older than the game data, so the purchase is checked again at the
    // moment of the tap.
    if (!isCanLevelUpCat(cat)) return;
    if (!getCatData(cat).isUnlocked) {  // the first purchase: the bonus is for what it costs
        catSelect(cat);
        // The price is read before levelUpCat() runs, so the bonus is based on what this purchase
        // costs and not on a later price.
        Zevmanager::getInstance()->setCatRewardBase(getCatData(cat).effectedPrice);
        offerBonus();
    }
    levelUpCat(cat);
    saveGameData();
    checkNewIcon();
    // The name, icon, button and explanation all depend on the unlocked state, so a first purchase
    // has to refresh them along with the level.
    updateCatNameText(cat);
    updateCatIcon(cat);
    updateBuyButton(cat);
    updateExplanationText(cat);
    updateLevelValueText(cat);
    // All prices are rewritten, not just this one, because unlocking a cat puts the next row in
    // line.
    for (int i = 0; i < kRowCount; ++i) updatePriceValueText(i);
    util::AudioManager::getInstance()->playSE(kLevelUpSound, false);
}
