/*
 * Lets the player try out placements on a copy of the record's choices and stores them on OK. init
 * copies the placement into choices_ and draws the preview from it. A slot touch sets chosenSlot_
 * and rebuilds the option list; an item touch changes choices_ for that slot and refreshes frames
 * and preview, or opens an ad offer if the item is a locked room. List items carry the option
 * number as their tag, not the object type, and choices_ holds the same numbers. Both buttons end
 * in startCloseAction, which runs once.
 */
#include "menus/RearrangingLayer.h"

#include <cstdint>
#include <string>

#include "app/config/Common.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "reward/ZevAdLayer.h"
#include "reward/Zevmanager.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"
#include "util/MenuChangeMotion.h"

namespace {

const char* const kEmptyPlaceIcon = "image_ext/ui/rearranging/inbox.png";
const char* const kQuestionIcon = "image_ext/ui/rearranging/goods_question_b.png";
const char* const kFrameOff = "image_ext/ui/rearranging/goods_frame_off.png";
const char* const kFrameOn = "image_ext/ui/rearranging/goods_frame_on.png";
const char* const kFrameName = "frame_sprite";
const char* const kChosenFrameName = "select_frame_sprite";
constexpr float kItemSide = 210;
constexpr float kBoardHiddenY = -225;
const char* const kLockPicture = "Zevres/ZevRoomLock.png";
// The locked room's offer says the strings file's "roomOffer".
const char* const kRoomAdEvent = "RoomShowAD";
constexpr int kOfferZ = 15;

using Type = engine::ui::Widget::TouchEventType;

std::string roomIconPath(int type) { return engine::formatString("image_ext/ui/icon_room/room%02d.png", type); }

// Slots whose goods face the other way; setupListView weighs this against isMirroredType, and two
// reversals cancel out.
bool isMirrorSlot(int slot) { return slot == 5 || slot == 10 || slot == 11; }
bool isMirroredType(int type) { return type == 3 || type == 7; }
// Goods 7 and 8 have pictures drawn the other way round; the others are flipped.
bool hasDrawnMirror(int type) { return type == 7 || type == 8; }

// Rooms 5 and 6 are the rewards of the shop's items 2 and 3: shown once those paid them.
bool isShopRoomShown(int type) {
    // Types other than 5 and 6 pass at once. Type 5 reads ad count 0 and type 6 reads count 1.
    if (type != 5 && type != 6) return true;
    return Zevmanager::getShopRoomAdCount(type - 5) >= Zevmanager::kShopRoomAdsNeeded;
}

// The locked room an option icon stands for (1 to 3, room types 2 to 4), or 0.
int lockedRoomOfIcon(const std::string& iconPath) {
    for (int room = 1; room <= Zevmanager::kRoomCount; ++room) {
        // Room numbers lie one below room types: room 1 matches the icon room02.png. The whole
        // path is compared, so it must be built by roomIconPath on both sides.
        if (iconPath == roomIconPath(room + 1)) {
            return Zevmanager::isRoomLocked(room) ? room : 0;
        }
    }
    return 0;
}

// Rooms are always listed as available, even locked ones, because their lock is handled on touch.
// Window 1 is always available too. Everything else needs both its goods unlocked and its story
// opened, and type 4 reads index 3 in both arrays; the type must therefore be at least 1.
bool isAvailable(int slot, int type) {
    if (slot == getPlacementObjectRoomIndex()) return true;
    if (slot == getPlacementObjectWindowIndex() && type == 1) return true;
    const GameData& data = readGameData();
    const auto index = static_cast<std::size_t>(type - 1);
    return data.goods[index].isUnlocked && data.stories[index].isOpened;
}

}  // namespace

RearrangingLayer* RearrangingLayer::create() {
    auto* layer = new RearrangingLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

RearrangingLayer::~RearrangingLayer() {
    engine::Director* director = engine::Director::getInstance();
    if (director != nullptr && roomAdListener_ != nullptr) {
        // The listener's handler captures this layer, so it must not outlive it. After an init
        // that failed early there is no listener to remove.
        director->getEventDispatcher().removeEventListener(roomAdListener_.get());
    }
}

bool RearrangingLayer::init() {
    if (!ModalLayer::init()) return false;
    chosenSlot_ = 0;
    const std::string roomPath = Common::getLayoutDirCommon("main_room_layer.csb");
    previewRoot_ = engine::layout::loadNode(roomPath);
    if (previewRoot_ == nullptr) return false;
    addChild(previewRoot_);
    util::LayoutNodes roomNodes(roomPath);
    preview_ = std::make_unique<RearrangingPreview>(previewRoot_, roomNodes);

    const std::string screenPath = Common::getLayoutDirLanguage("rearranging_layer.csb");
    screenRoot_ = engine::layout::loadNode(screenPath);
    if (screenRoot_ == nullptr) return false;
    addChild(screenRoot_);
    util::setRecursiveButtonAnimation(screenRoot_);
    util::LayoutNodes nodes(screenPath);
    board_ = nodes.find(screenRoot_, "board");
    // The board waits below its resting place until the first slot touch slides it up to 0.
    if (board_ != nullptr) board_->setPositionY(kBoardHiddenY);
    optionList_ = nodes.find<engine::ui::ListView>(board_, "listview");
    // Remembers the size from the layout, which setupListView puts back on each rebuild.
    if (optionList_ != nullptr) listSize_ = optionList_->getContentSize();

    for (int slot = 0; slot < GameData::kPlacementSlotCount; ++slot) {
        // Button names count from 1 and slots from 0: slot 0 is button01. The tag set below
        // carries the slot to onSlotTouched. A button missing from the layout just leaves its slot
        // without a control.
        auto* button = nodes.find<engine::ui::Widget>(screenRoot_, engine::formatString("button%02d", slot + 1));
        if (button == nullptr) continue;
        button->setTag(slot);
        button->addTouchEventListener([this](engine::Ref* sender, Type type) { onSlotTouched(sender, type); });
        slotButtons_.push_back(button);
    }
    if (auto* cancel = nodes.find<engine::ui::Widget>(screenRoot_, "button_cancel")) {
        cancel->addTouchEventListener([this](engine::Ref* sender, Type type) {
            if (!checker_.check(sender, type) || type != Type::Ended) return;
            startCloseAction();
            util::playMenuButtonSE();
        });
        checker_.regist(cancel);
    }
    if (auto* ok = nodes.find<engine::ui::Widget>(screenRoot_, "button_ok")) {
        ok->addTouchEventListener([this](engine::Ref* sender, Type type) {
            // Checks closing_ before writing: once cancel has started the close, an OK during the
            // motion must not store the dropped choices. Cancel needs no such check, as
            // startCloseAction makes its own.
            if (!checker_.check(sender, type) || type != Type::Ended || closing_) return;
            updateGameData();
            startCloseAction();
            util::playMenuButtonSE();
        });
        checker_.regist(ok);
    }

    // The copy comes before the first preview update, which draws from choices_; that update shows
    // the stored placement without animation.
    choices_ = readGameData().placement;
    updatePlacementObject(false);
    // Registered last, so the failed returns above leave no listener behind.
    roomAdListener_.reset(engine::Director::getInstance()->getEventDispatcher().addCustomEventListener(
        kRoomAdEvent, [this](engine::EventCustom* event) { RoomShowAD(event); }));
    return true;
}

void RearrangingLayer::onEnter() {
    util::ModalLayer::onEnter();
    Common::analyticsSendScreen("Rearrange");
    startOpenAction();
}

void RearrangingLayer::onSlotTouched(engine::Ref* sender, Type type) {
    if (!checker_.check(sender, type) || type != Type::Ended) return;
    auto* touched = dynamic_cast<engine::ui::Widget*>(sender);
    if (touched == nullptr) return;
    // Set before the list is rebuilt, since setupListView and addListView read the chosen slot
    // from here.
    chosenSlot_ = touched->getTag();
    // Tells the manager whether item tags now stand for rooms; onItemTouched asks for this before
    // it looks at any room lock.
    Zevmanager::getInstance()->setRoomsTab(chosenSlot_ == getPlacementObjectRoomIndex());
    setupListView();
    util::playMenuButtonSE();
    for (engine::ui::Widget* button : slotButtons_) {
        if (!button->isEnabled()) {
            button->setEnabled(true);
            button->setBright(true);
        }
    }
    // The chosen slot's button stays off and dimmed until another slot is touched, which marks the
    // choice and prevents a needless rebuild.
    touched->setEnabled(false);
    touched->setBright(false);
    showBoard();
}

void RearrangingLayer::showBoard() {
    // The slide runs once; later slot touches find the board already up.
    if (boardShown_ || board_ == nullptr) return;
    board_->runAction(engine::MoveTo::create(Common::getMenuChangeActionDuration(), engine::Vec2(0, 0)));
    boardShown_ = true;
}

void RearrangingLayer::setupListView() {
    if (optionList_ == nullptr) return;
    optionList_->removeAllItems();
    // These are plain pointers to sprites inside the items just removed, so they must go before
    // chooseOption can walk them.
    frameSprites_.clear();
    chosenFrameSprites_.clear();
    optionList_->setContentSize(listSize_);
    optionList_->jumpToLeft();

    const int slot = chosenSlot_;
    const bool goodsSlot = RearrangingPreview::isGoodsSlot(slot);
    // Only goods places can be left empty, and -1 is the choice that stands for it.
    if (goodsSlot) addListViewEnable(kEmptyPlaceIcon, -1, false);
    for (int option = 0; option < GameData::kPlacementOptionMax; ++option) {
        const int type = getPlacementObjectType(slot, option);
        // Type 0 marks an option number without an object. Skipping it leaves a gap, and later
        // items still keep their own option numbers as tags.
        if (type == 0) continue;
        if (slot == getPlacementObjectRoomIndex() && !isShopRoomShown(type)) continue;
        std::string icon;
        bool flip = false;
        if (slot == getPlacementObjectRoomIndex()) {
            icon = roomIconPath(type);
        } else if (slot == getPlacementObjectWindowIndex()) {
            icon = engine::formatString("image_ext/ui/icon_window/window%02d.png", type);
        } else {
            // Exactly one reversal mirrors the icon. Type 1 in slot 5 is mirrored and gets
            // flipped; type 3 in slot 5 is reversed twice and stays plain; type 8 in slot 5 uses
            // goods08b.png without a flip.
            const bool mirrored = isMirrorSlot(slot) != isMirroredType(type);
            icon = engine::formatString("image_ext/ui/icon_goods/goods%02d%s.png", type,
                                        mirrored && hasDrawnMirror(type) ? "b" : "");
            flip = mirrored && !hasDrawnMirror(type);
        }
        if (isAvailable(slot, type)) {
            addListViewEnable(icon, option, flip);
        } else {
            addListViewDisable(option);
        }
    }
}

void RearrangingLayer::addListViewEnable(const std::string& iconPath, int tag, bool flip) {
    addListView(iconPath, tag, flip, true);
}

// The item keeps its option number although it cannot be touched, so it still gets its frame and
// its name.
void RearrangingLayer::addListViewDisable(int tag) { addListView(kQuestionIcon, tag, false, false); }

void RearrangingLayer::addListView(const std::string& iconPath, int tag, bool flip, bool touchable) {
    if (optionList_ == nullptr) return;
    auto* item = engine::ui::Layout::create();
    item->setContentSize({kItemSide, kItemSide});
    const engine::Vec2 centre(kItemSide / 2, kItemSide / 2);
    // An empty goods place holds -1 in choices_, which matches the tag of the empty item.
    const bool chosen = tag == choices_[chosenSlot_];
    engine::Sprite* frame = engine::Sprite::create(kFrameOff);
    engine::Sprite* chosenFrame = engine::Sprite::create(kFrameOn);
    // The names let chooseOption find the two frames of the touched item; the vectors filled below
    // let it reset the frames of the whole list.
    const std::pair<engine::Sprite*, const char*> frames[] = {{frame, kFrameName}, {chosenFrame, kChosenFrameName}};
    for (const auto& [sprite, name] : frames) {
        if (sprite == nullptr) continue;
        sprite->setName(name);
        sprite->setPosition(centre);
        item->addChild(sprite);
    }
    if (frame != nullptr) {
        // One of the two frames is visible at a time: the plain one, or the chosen one.
        frame->setVisible(!chosen);
        frameSprites_.push_back(frame);
    }
    if (chosenFrame != nullptr) {
        chosenFrame->setVisible(chosen);
        chosenFrameSprites_.push_back(chosenFrame);
    }
    if (engine::Sprite* icon = engine::Sprite::create(iconPath)) {
        icon->setPosition(centre);
        icon->setFlippedX(flip);
        item->addChild(icon);
        if (const int room = lockedRoomOfIcon(iconPath); room != 0) {
            if (engine::Sprite* lock = engine::Sprite::create(kLockPicture)) {
                lock->setPosition(83, 78.5f);
                icon->addChild(lock, 0, Zevmanager::kRoomLockTag);
            }
            // The manager is given the icon, not the list item. The lock hangs on that icon under
            // kRoomLockTag, which is how it can be found and removed.
            Zevmanager::getInstance()->setRoomListItem(room, icon);
        }
    }
    optionList_->pushBackCustomItem(item);
    item->setTouchEnabled(touchable);
    item->setTag(tag);
    // Tag 3 gives "option_3" and tag -1 gives "option_none".
    item->setName(tag < 0 ? std::string("option_none") : engine::formatString("option_%d", tag));
    item->addTouchEventListener([this](engine::Ref* sender, Type type) { onItemTouched(sender, type); });
}

void RearrangingLayer::onItemTouched(engine::Ref* sender, Type type) {
    if (!checker_.check(sender, type) || type != Type::Ended) return;
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (item == nullptr) return;
    const int option = item->getTag();
    Zevmanager* manager = Zevmanager::getInstance();
    // The option number serves directly as the room number, so room type n + 1 must sit at option
    // n for the lock mark and this check to agree. The tab is tested first because in other slots
    // the same numbers mean windows or goods.
    if (manager->isRoomsTab() && Zevmanager::isRoomLocked(option)) {
        offerRoom(option);
        return;
    }
    chooseOption(item, option);
}

void RearrangingLayer::offerRoom(int room) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ZevAdLayer* offer = ZevAdLayer::create();
    if (scene == nullptr || offer == nullptr) return;
    scene->addChild(offer, kOfferZ);
    offer->initLable(Common::getStringsText("roomOffer"));
    offer->SetCallBack(kRoomAdEvent, ZevAdLayer::kNoCallBack);
    // Recorded only once the offer is on the scene; an early return above leaves the pending room
    // as it was.
    Zevmanager::getInstance()->setPendingRoom(room);
}

void RearrangingLayer::RoomShowAD(engine::EventCustom* /*event*/) {
    // The call does not name the room: offerRoom has already stored it in the manager as the
    // pending one.
    Zevmanager::getInstance()->ZevManagerCallJni("ADRoom", true);
}

void RearrangingLayer::chooseOption(engine::Node* item, int option) {
    choices_[chosenSlot_] = option;
    // All items are first set back to the plain frame, so the earlier choice need not be known;
    // then the touched item alone gets the chosen one.
    for (engine::Sprite* frame : frameSprites_) frame->setVisible(true);
    for (engine::Sprite* frame : chosenFrameSprites_) frame->setVisible(false);
    util::setShown(item->getChildByName(kFrameName), false);
    util::setShown(item->getChildByName(kChosenFrameName), true);
    // Must follow the change to choices_, which the preview reads. Only a change in a goods place
    // is animated.
    updatePlacementObject(RearrangingPreview::isGoodsSlot(chosenSlot_));
    util::playMenuButtonSE();
}

void RearrangingLayer::updatePlacementObject(bool animate) { preview_->update(choices_, animate); }

void RearrangingLayer::updateGameData() {
    // getPlacementObjectIndex gives a reference into the record, so the assignment writes the slot
    // itself, changed or not.
    for (int slot = 0; slot < GameData::kPlacementSlotCount; ++slot) getPlacementObjectIndex(slot) = choices_[slot];
}

void RearrangingLayer::startOpenAction() { util::runMenuOpenMotion(*this, {previewRoot_, screenRoot_}); }

void RearrangingLayer::startCloseAction() {
    if (closing_) return;
    // Not reset afterwards: a second cancel or a late OK finds it set and cannot start another
    // motion or a second removal.
    closing_ = true;
    util::runMenuCloseMotion(*this, {previewRoot_, screenRoot_},
                             [this] { util::finishMenuClose(*this, closeCallback_); });
}
