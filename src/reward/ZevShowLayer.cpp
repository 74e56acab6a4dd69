/*
 * Shows the shop's items with their cooldowns and, for items from index 2 on, how many ads were
 * watched. init reads counts and cooldowns from Zevmanager before addItem builds the rows from
 * them. Afterwards update counts the times down locally, and a return to the foreground reads the
 * manager again; both go through showTimeLeft, which keeps button picture and timer text in step.
 * The buttons are plain sprites, so onBlockedTouchEnded does the hit test, and a hit starts the
 * cooldown, calls for the ad and closes the shop.
 */
#include "reward/ZevShowLayer.h"

#include <string>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "reward/Zevmanager.h"

namespace {

const char* const kFont = "Zevres/Zevttf.ttf";
const char* const kButtonReady = "ZevShowADoff.png";
const char* const kButtonCoolingDown = "ZevShowADCD.png";
const engine::Color4B kBrown{105, 58, 6, 255};
// The descriptions' rose, dark enough to read on the shop's cream (a contrast above 4.5).
const engine::Color4B kRose{176, 64, 90, 255};
constexpr int kTopZ = 3;
constexpr int kPictureZ = 2;

// Fractions are cut off: 125.9 gives "02:05", and the last part of a second shows "00:00" while
// the item still cools down. Minutes do not roll into hours, so 3600 gives "60:00".
std::string timerText(float timeLeft) {
    const int seconds = static_cast<int>(timeLeft);
    return engine::formatString("%02d:%02d", seconds / 60, seconds % 60);
}

// Such items use index - 2 in the two-entry room arrays: item 2 is room 0 and item 3 is room 1.
bool isRoomItem(int item) { return item >= 2; }

engine::Label* makeLabel(const std::string& text, float size, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::create(text, kFont, size);
    label->setTextColor(colour);
    return label;
}

}  // namespace

ZevShowLayer* ZevShowLayer::create() {
    auto* layer = new ZevShowLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool ZevShowLayer::init() {
    engine::Director* director = engine::Director::getInstance();
    if (!util::ModalLayer::init() || director == nullptr) return false;
    Zevmanager* manager = Zevmanager::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    // Read before the rows are made, because addItem copies these count texts into its labels.
    for (int room = 0; room < 2; ++room) {
        const int watched = Zevmanager::getShopRoomAdCount(room);
        roomAdCounts_[room] = engine::formatString("%d/%d", watched, Zevmanager::kShopRoomAdsNeeded);
        roomItemAvailable_[room] = watched < Zevmanager::kShopRoomAdsNeeded;
    }
    for (int i = 0; i < kItemCount; ++i) {
        // The manager numbers cooldowns from 1 while the items count from 0, so item 0 takes
        // cooldown 1. refreshFromManager uses the same shift.
        items_[i].timeLeft = manager->getCoolDown(i + 1);
        items_[i].onCoolDown = items_[i].timeLeft > 0;
    }

    dimming_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 80});
    addChild(dimming_);

    engine::Sprite* background = engine::Sprite::create("Zevres/ZevShowBG.png");
    engine::Sprite* frame = engine::Sprite::create(Zevmanager::languageFile("ZevShowBG2.png"));
    const std::string closePicture = Zevmanager::languageFile("ZevClose.png");
    auto* closeItem = engine::MenuItemImage::create(closePicture, closePicture,
                                                    [this](engine::Node*) { close(); });
    if (background == nullptr || frame == nullptr || closeItem == nullptr) {
        engine::logError("ZevShowLayer: its pictures under Zevres/ are missing");
        return false;
    }
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(w / 2, h / 2);
    // Fits art drawn for 720 by 1280 to the view: 1080 by 1920 gives 1.5 both ways, and another
    // aspect ratio stretches it unevenly.
    background->setScale(w / 720, h / 1280);
    dimming_->addChild(background);

    // Comes before the addItem loop, which looks up its texts in the dictionary.
    manager->LoadDic();
    closeItem->setName("shop_close");
    closeItem->setPosition(w / 2, 20 + closeItem->getContentSize().height / 2);
    engine::Menu* menu = engine::Menu::create(closeItem);
    menu->setPosition(0, 0);
    dimming_->addChild(menu, kTopZ);

    frame->setPosition(w / 2, h / 2);
    dimming_->addChild(frame, kTopZ);

    // One item that cannot be built fails the whole shop, so no row is left with null nodes for
    // later code to use.
    for (int i = 0; i < kItemCount; ++i) {
        if (!addItem(i)) return false;
    }
    // Starts after the rows exist, since both update and the foreground listener use every item's
    // button and timer.
    scheduleUpdate();
    // No frames run while the app is away: back in the foreground the shop reads the clock again.
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create(Common::getEnterForegroundEventName(),
                                            [this](engine::EventCustom*) { refreshFromManager(); }),
        this);
    return true;
}

// Needs dimming_ and the item's cooldown state set beforehand. All pictures are checked before
// anything is attached, so a failure adds no partial row.
bool ZevShowLayer::addItem(int index) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    Zevmanager* manager = Zevmanager::getInstance();
    Item& item = items_[index];
    const float a = isRoomItem(index) ? 154 : 160;
    const float b = a / 2;

    engine::Sprite* icon = engine::Sprite::create(engine::formatString("Zevres/ZevShop%d.png", index));
    engine::Sprite* foot = engine::Sprite::create("Zevres/ZevShopFoot.png");
    engine::Sprite* line = engine::Sprite::create("Zevres/ZevShopLine.png");
    item.button = engine::Sprite::create(Zevmanager::languageFile(item.onCoolDown ? kButtonCoolingDown : kButtonReady));
    if (icon == nullptr || foot == nullptr || line == nullptr || item.button == nullptr) {
        engine::logError("ZevShowLayer: the pictures of item %d under Zevres/ are missing", index);
        return false;
    }
    item.node = engine::Node::create();
    // Rows lie 235 points apart going down: item 0 at height 956, item 1 at 721, item 2 at 486.
    item.node->setPosition(visible.width / 2 - 60, 956 - 235.0f * static_cast<float>(index));
    item.node->setScale(0.85f);
    dimming_->addChild(item.node, kTopZ);

    // With b at 80 the icon of items 0 and 1 sits at (-195, -27.5); with b at 77 a room item's
    // sits at (-198, -30.5).
    icon->setPosition(b - 275, b - 107.5f);
    item.node->addChild(icon, kPictureZ);
    foot->setPosition(-243, 77.5f);
    item.node->addChild(foot, kPictureZ);

    // The item's name, what it gives and what its ad asks, from the dictionary.
    struct Text {
        const char* keyPrefix;
        float size;
        engine::Color4B colour;
        engine::Vec2 position;
    };
    const Text texts[] = {{"ShopGoodsName", 40, kBrown, {-243, 77.5f}},
                          {"ShopGoodsDis", 28, kRose, {a - 265, b - 87.5f}},
                          {"ShopGoodsADDis", 28, kBrown, {a - 265, b - 122.5f}}};
    // The prefix and the index form the dictionary key, so item 2's name is looked up as
    // "ShopGoodsName2". The left anchor lets texts of different length start on one line.
    for (const Text& text : texts) {
        engine::Label* label =
            makeLabel(manager->getDictionaryText(text.keyPrefix + std::to_string(index)), text.size, text.colour);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(text.position);
        item.node->addChild(label);
    }

    item.button->setName(engine::formatString("shop_button_%d", index));
    item.button->setPosition(280, 77.5f);
    item.node->addChild(item.button, kTopZ, kButtonTagBase + index);
    if (isRoomItem(index)) {
        engine::Label* count = makeLabel(roomAdCounts_[index - 2], 36, kBrown);
        count->setName(engine::formatString("shop_count_%d", index));
        count->setPosition(0, 77.5f);
        item.node->addChild(count, 0, kCountTagBase + index);
    }
    // Made even when nothing cools down, with an empty text, so showTimeLeft can set its string
    // without a null check.
    item.timer = makeLabel(item.onCoolDown ? timerText(item.timeLeft) : std::string(), 36, kBrown);
    item.timer->setName(engine::formatString("shop_timer_%d", index));
    // A room item has its count at x 0, so its timer moves from 38 to 98 to leave room.
    item.timer->setPosition((isRoomItem(index) ? 60 : 0) + 38, 77.5f);
    item.node->addChild(item.timer, 0, kTimerTagBase + index);

    line->setPosition(60, -120.5f);
    line->setScaleX(1.177f);
    item.node->addChild(line, kPictureZ);
    return true;
}

// Items that are ready are skipped, so their time does not run further below zero. The manager is
// not asked here; refreshFromManager corrects the local count after time spent away.
void ZevShowLayer::update(float dt) {
    for (Item& item : items_) {
        if (item.onCoolDown) showTimeLeft(item, item.timeLeft - dt);
    }
}

void ZevShowLayer::refreshFromManager() {
    Zevmanager* manager = Zevmanager::getInstance();
    // The update node recomputes them too; computing here as well keeps the shop right whichever
    // of the two hears the return first.
    manager->GetAllCD();
    for (int i = 0; i < kItemCount; ++i) showTimeLeft(items_[i], manager->getCoolDown(i + 1));
}

// The texture changes only when the state flips, while the text is set on every call. With 0.01 s
// left and a frame of 0.016 s the time becomes -0.006, so the button turns ready and the timer
// empties. A refresh can also flip it the other way.
void ZevShowLayer::showTimeLeft(Item& item, float timeLeft) {
    item.timeLeft = timeLeft;
    const bool coolingDown = timeLeft > 0;
    if (coolingDown != item.onCoolDown) {
        item.onCoolDown = coolingDown;
        item.button->setTexture(Zevmanager::languageFile(coolingDown ? kButtonCoolingDown : kButtonReady));
    }
    item.timer->setString(coolingDown ? timerText(timeLeft) : std::string());
}

void ZevShowLayer::onBlockedTouchEnded(engine::Touch* touch) {
    for (int i = 0; i < kItemCount; ++i) {
        // An item that is sold out or cooling down is passed over before the hit test, so a touch
        // on its button does nothing.
        if (!isAvailable(i) || isOnCoolDown(i)) continue;
        const Item& item = items_[i];
        // Taken into the item's own space, where the button's position and size are given, so the
        // row's place and its 0.85 scale need no separate handling. Points exactly on the edge
        // count as a hit.
        const engine::Vec2 point = item.node->convertToNodeSpace(touch->getLocation());
        const engine::Vec2 centre = item.button->getPosition();
        const engine::Size half = item.button->getContentSize() * 0.5f;
        if (point.x < centre.x - half.width || point.x > centre.x + half.width || point.y < centre.y - half.height ||
            point.y > centre.y + half.height) {
            continue;
        }
        Zevmanager* manager = Zevmanager::getInstance();
        // The cooldown is set before the ad call and the closing, so a shop opened afterwards can
        // read it from the manager. Item 0 sends "ShopAD0".
        manager->SetShopCD(i);
        manager->ZevManagerCallJni(engine::formatString("ShopAD%d", i), true);
        close();
        // Leaves at once, because close may have released this layer and the loop would read its
        // items again.
        return;
    }
}

// Removal may drop the last other reference, so self keeps the layer alive until the function
// ends. The flag is cleared here as well as in onExit, which covers a shop that has no parent to
// be removed from.
void ZevShowLayer::close() {
    engine::RefPtr<ZevShowLayer> self(this);
    Zevmanager::getInstance()->setShopOpen(false);
    if (getParent() != nullptr) removeFromParent();
}

void ZevShowLayer::onExit() {
    // Whichever way it went (closed, or with the scene), the shop is no longer open.
    Zevmanager::getInstance()->setShopOpen(false);
    util::ModalLayer::onExit();
}

// An index outside the list gives null, which the caller must check.
engine::Node* ZevShowLayer::getItemNode(int item) const {
    return item >= 0 && item < kItemCount ? items_[item].node : nullptr;
}

// False also for an index outside the list, so it does not by itself mean the item can be used;
// the touch handler asks isAvailable first.
bool ZevShowLayer::isOnCoolDown(int item) const { return item >= 0 && item < kItemCount && items_[item].onCoolDown; }

// Items 0 and 1 have no ad limit and stop at the first test, which keeps item - 2 from going
// negative. Room items follow the count read in init, so item 3 is available while room 1 was
// short of the needed ads then.
bool ZevShowLayer::isAvailable(int item) const {
    if (item < 0 || item >= kItemCount) return false;
    return !isRoomItem(item) || roomItemAvailable_[item - 2];
}
