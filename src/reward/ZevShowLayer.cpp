#include "reward/ZevShowLayer.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "reward/Zevmanager.h"

namespace {

const char* const kFont = "Zevres/Zevttf.ttf";
const char* const kButtonReady = "Zevres/ZevShowADoff.png";
const char* const kButtonCoolingDown = "Zevres/ZevShowADCD.png";
const engine::Color4B kBrown{105, 58, 6, 255};
const engine::Color4B kPink{251, 174, 169, 255};
constexpr int kTopZ = 3;
constexpr int kPictureZ = 2;
// The room items pay their room after this many watched ads.
constexpr int kRoomAdsNeeded = 4;
// Items 2 and 3 count the ads of rooms 5 and 6.
const char* const kRoomAdKeys[] = {"Room0Times", "Room1Times"};

std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string timerText(float timeLeft) {
    const int seconds = static_cast<int>(timeLeft);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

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
    if (!engine::Layer::init() || director == nullptr) return false;
    Zevmanager* manager = Zevmanager::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    const engine::KeyValueStore& store = engine::keyValueStore();
    for (int room = 0; room < 2; ++room) {
        const auto watched = static_cast<int>(store.getInteger(kRoomAdKeys[room], 0));
        roomAdCounts_[room] = formatted("%d/4", watched);
        roomItemAvailable_[room] = watched < kRoomAdsNeeded;
    }
    for (int i = 0; i < kItemCount; ++i) {
        items_[i].timeLeft = manager->getCoolDown(i + 1);
        items_[i].onCoolDown = items_[i].timeLeft > 0;
    }

    dimming_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 80});
    addChild(dimming_);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, dimming_);

    engine::Sprite* background = engine::Sprite::create("Zevres/ZevShowBG.png");
    engine::Sprite* frame = engine::Sprite::create("Zevres/ZevShowBG2.png");
    auto* closeItem = engine::MenuItemImage::create("Zevres/ZevClose.png", "Zevres/ZevClose.png",
                                                    [this](engine::Node*) { close(); });
    if (background == nullptr || frame == nullptr || closeItem == nullptr) {
        engine::logError("ZevShowLayer: its pictures under Zevres/ are missing");
        return false;
    }
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(w / 2, h / 2);
    background->setScale(w / 720, h / 1280);
    dimming_->addChild(background);

    manager->LoadDic();
    closeItem->setName("shop_close");
    closeItem->setPosition(w / 2, 20 + closeItem->getContentSize().height / 2);
    engine::Menu* menu = engine::Menu::create(closeItem);
    menu->setPosition(0, 0);
    dimming_->addChild(menu, kTopZ);

    frame->setPosition(w / 2, h / 2);
    dimming_->addChild(frame, kTopZ);

    for (int i = 0; i < kItemCount; ++i) {
        if (!addItem(i)) return false;
    }
    scheduleUpdate();
    running_ = true;
    return true;
}

bool ZevShowLayer::addItem(int index) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    Zevmanager* manager = Zevmanager::getInstance();
    Item& item = items_[index];
    const float a = isRoomItem(index) ? 154 : 160;
    const float b = a / 2;

    engine::Sprite* icon = engine::Sprite::create(formatted("Zevres/ZevShop%d.png", index));
    engine::Sprite* foot = engine::Sprite::create("Zevres/ZevShopFoot.png");
    engine::Sprite* line = engine::Sprite::create("Zevres/ZevShopLine.png");
    item.button = engine::Sprite::create(item.onCoolDown ? kButtonCoolingDown : kButtonReady);
    if (icon == nullptr || foot == nullptr || line == nullptr || item.button == nullptr) {
        engine::logError("ZevShowLayer: the pictures of item %d under Zevres/ are missing", index);
        return false;
    }
    item.node = engine::Node::create();
    item.node->setPosition(visible.width / 2 - 60, 956 - 235.0f * static_cast<float>(index));
    item.node->setScale(0.85f);
    dimming_->addChild(item.node, kTopZ);

    icon->setPosition(b - 275, b - 107.5f);
    item.node->addChild(icon, kPictureZ);
    foot->setPosition(-243, 77.5f);
    item.node->addChild(foot, kPictureZ);

    engine::Label* name = makeLabel(manager->getDictionaryText(formatted("ShopGoodsName%d", index)), 40, kBrown);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(-243, 77.5f);
    item.node->addChild(name);
    engine::Label* description = makeLabel(manager->getDictionaryText(formatted("ShopGoodsDis%d", index)), 28, kPink);
    description->setAnchorPoint({0, 0.5f});
    description->setPosition(a - 265, b - 87.5f);
    item.node->addChild(description);
    engine::Label* adDescription =
        makeLabel(manager->getDictionaryText(formatted("ShopGoodsADDis%d", index)), 28, kBrown);
    adDescription->setAnchorPoint({0, 0.5f});
    adDescription->setPosition(a - 265, b - 122.5f);
    item.node->addChild(adDescription);

    item.button->setName(formatted("shop_button_%d", index));
    item.button->setPosition(280, 77.5f);
    item.node->addChild(item.button, kTopZ, kButtonTagBase + index);
    if (isRoomItem(index)) {
        engine::Label* count = makeLabel(roomAdCounts_[index - 2], 36, kBrown);
        count->setName(formatted("shop_count_%d", index));
        count->setPosition(0, 77.5f);
        item.node->addChild(count, 0, kCountTagBase + index);
    }
    item.timer = makeLabel(item.onCoolDown ? timerText(item.timeLeft) : std::string(), 36, kBrown);
    item.timer->setName(formatted("shop_timer_%d", index));
    item.timer->setPosition((isRoomItem(index) ? 60 : 0) + 38, 77.5f);
    item.node->addChild(item.timer, 0, kTimerTagBase + index);

    line->setPosition(60, -120.5f);
    line->setScaleX(1.177f);
    item.node->addChild(line, kPictureZ);
    return true;
}

void ZevShowLayer::update(float dt) {
    if (!running_) return;
    for (Item& item : items_) {
        if (!item.onCoolDown) continue;
        item.timeLeft -= dt;
        if (item.timeLeft <= 0) {
            item.onCoolDown = false;
            item.button->setTexture(kButtonReady);
            item.timer->setString("");
        } else {
            item.timer->setString(timerText(item.timeLeft));
        }
    }
}

void ZevShowLayer::onTouchEnded(engine::Touch* touch) {
    for (int i = 0; i < kItemCount; ++i) {
        if (!isAvailable(i) || isOnCoolDown(i)) continue;
        const Item& item = items_[i];
        const engine::Vec2 point = item.node->convertToNodeSpace(touch->getLocation());
        const engine::Vec2 centre = item.button->getPosition();
        const engine::Size half = item.button->getContentSize() * 0.5f;
        if (point.x < centre.x - half.width || point.x > centre.x + half.width || point.y < centre.y - half.height ||
            point.y > centre.y + half.height) {
            continue;
        }
        Zevmanager* manager = Zevmanager::getInstance();
        manager->SetShopCD(i);
        manager->ZevManagerCallJni(formatted("ShopAD%d", i), true);
        close();
        return;
    }
}

void ZevShowLayer::close() {
    engine::RefPtr<ZevShowLayer> self(this);
    Zevmanager::getInstance()->setShopOpen(false);
    if (getParent() != nullptr) removeFromParent();
}

void ZevShowLayer::onExit() {
    // Whichever way it went (closed, or with the scene), the shop is no longer open.
    Zevmanager::getInstance()->setShopOpen(false);
    engine::Layer::onExit();
}

engine::Node* ZevShowLayer::getItemNode(int item) const {
    return item >= 0 && item < kItemCount ? items_[item].node : nullptr;
}

bool ZevShowLayer::isOnCoolDown(int item) const { return item >= 0 && item < kItemCount && items_[item].onCoolDown; }

bool ZevShowLayer::isAvailable(int item) const {
    if (item < 0 || item >= kItemCount) return false;
    return !isRoomItem(item) || roomItemAvailable_[item - 2];
}
