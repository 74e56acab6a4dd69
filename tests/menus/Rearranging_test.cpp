// The rearranging screen on a bare scene: slots, option lists, the live preview, OK and cancel.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/scene/NodeSearch.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ListView.h"
#include "menus/RearrangingLayer.h"
#include "model/GameData.h"
#include "reward/ZevAdLayer.h"
#include "reward/Zevmanager.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/ScreenWorld.h"

namespace {

// Slots 0 and 1 take the wallpaper and the window. Goods places start at slot 2, which is why the
// loop over placed goods starts there.
constexpr int kRoomSlot = 0;
constexpr int kWindowSlot = 1;

// What one option item shows.
struct Item {
    // The option number the item stands for, with -1 for the empty place.
    int tag = 0;
    std::string icon;
    bool flipped = false;
    bool touchable = false;
    bool chosenFrame = false;
};

// Reads the screen through its list items and preview nodes and acts on it by taps, so the tests
// cover the path from a tap to the working choices. Slots and options count from 0, while goods
// numbers count from 1: goods index 0 is goods 1.
class RearrangingTest : public testsupport::ScreenWorld {
protected:
    RearrangingTest() {
        // A player with goods 0 to 5 made and their stories read, placed where they first go.
        for (int g = 0; g < 6; ++g) {
            // Both flags are needed, since goods that are made but whose story is unread show only
            // a question mark. They are set before the placing call below, which puts these six in
            // their places.
            getGoodsData(g).isUnlocked = true;
            getStoryData(g).isOpened = true;
        }
        locateGoodsAtPrescribedPlaceAll();
    }

    RearrangingLayer* open() {
        layer = showOpened(RearrangingLayer::create());
        return layer;
    }
    engine::ui::ListView* list() { return dynamic_cast<engine::ui::ListView*>(node("listview")); }
    // Button names count from 1 with two digits: slot 8 is button09 and slot 9 is button10.
    static std::string slotButton(int slot) {
        return (slot < 9 ? "button0" : "button") + std::to_string(slot + 1);
    }
    void chooseSlot(int slot) { ASSERT_TRUE(press(slotButton(slot))); }

    // Lists the items in the order shown. An item's icon is its sprite that is neither the frame
    // nor the selection frame, so it is found without knowing its name.
    std::vector<Item> items() {
        std::vector<Item> out;
        for (engine::Node* node : list()->getItems()) {
            Item item;
            item.tag = node->getTag();
            auto* widget = dynamic_cast<engine::ui::Widget*>(node);
            item.touchable = widget != nullptr && widget->isTouchEnabled();
            for (engine::Node* child : node->getChildren()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(child);
                if (sprite == nullptr) continue;
                if (child->getName() == "select_frame_sprite") {
                    item.chosenFrame = child->isVisible();
                } else if (child->getName() != "frame_sprite") {
                    item.icon = sprite->getImageName();
                    item.flipped = sprite->isFlippedX();
                }
            }
            out.push_back(item);
        }
        return out;
    }
    std::vector<int> tags() {
        std::vector<int> out;
        for (const Item& item : items()) out.push_back(item.tag);
        return out;
    }
    // Scrolls the list so the item of that option is in view, then taps it.
    void chooseOption(int tag) {
        engine::Node* target = nullptr;
        for (engine::Node* item : list()->getItems()) {
            if (item->getTag() == tag) target = item;
        }
        ASSERT_NE(target, nullptr) << "no item for option " << tag;
        // Moves the container by the distance between the two centres: with the view's centre at
        // 200 and the item's at 500, it shifts by -300. The item's centre is worked out again for
        // the tap, because the move has changed it.
        const float viewCentre = engine::worldCentreOf(*list()).x;
        list()->setInnerContainerPosition(list()->getInnerContainerPosition() +
                                          engine::Vec2(viewCentre - engine::worldCentreOf(*target).x, 0));
        driver.tap(engine::worldCentreOf(*target));
    }
    engine::Node* goodsNode(int slot, int option) { return layer->getPreview().getNode(slot, option); }
    // The options of the slot whose goods nodes are visible.
    std::vector<int> visibleOptions(int slot) {
        // Not each slot and option pair has a node, so null is skipped rather than counted as
        // hidden.
        std::vector<int> out;
        for (int option = 0; option < GameData::kPlacementOptionMax; ++option) {
            if (engine::Node* n = goodsNode(slot, option); n != nullptr && n->isVisible()) out.push_back(option);
        }
        return out;
    }
    // Takes a goods number, counted from 1. Nothing found gives -2, because -1 already means the
    // empty place.
    static int optionOf(int slot, int goodsNumber) {
        for (int option = 0; option < GameData::kPlacementOptionMax; ++option) {
            if (getPlacementObjectType(slot, option) == goodsNumber) return option;
        }
        return -2;
    }

    // As if every room's ad had been watched.
    void unlockRooms() {
        // 98 is the value the unlock test finds under a room's key after its ad was watched.
        // Without it, tapping a locked wallpaper opens the ad offer and leaves the choice as it
        // was.
        for (const char* key : {"ro01", "ro02", "ro03"}) world.store().setInteger(key, 98);
    }
    // Looks only among the direct children of the running scene. Null means that no offer is open,
    // which the tests use to see that it closed.
    ZevAdLayer* offer() {
        for (engine::Node* child : driver.runningScene()->getChildren()) {
            if (auto* found = dynamic_cast<ZevAdLayer*>(child)) return found;
        }
        return nullptr;
    }
    // Returns the picture node, the one that carries the lock mark as a child, or null when the
    // list has no such option.
    engine::Node* roomIcon(int option) {
        for (engine::Node* item : list()->getItems()) {
            if (item->getTag() != option) continue;
            for (engine::Node* child : item->getChildren()) {
                const std::string& name = child->getName();
                if (name != "frame_sprite" && name != "select_frame_sprite") return child;
            }
        }
        return nullptr;
    }

    // Set by open(), so goodsNode() and visibleOptions() need an open screen. It does not keep the
    // layer alive; tests that look at it after closing hold their own reference.
    RearrangingLayer* layer = nullptr;
};

TEST_F(RearrangingTest, OpensWithTheBoardBelowAndThePreviewAsPlaced) {
    open();
    EXPECT_FLOAT_EQ(node("board")->getPositionY(), -225);
    int placed = 0;
    for (int slot = 2; slot < GameData::kPlacementSlotCount; ++slot) {
        const int option = getPlacementObjectIndex(slot);
        // A negative option means the place is empty, so no goods node of that slot may be
        // visible; otherwise exactly the placed one is.
        EXPECT_EQ(visibleOptions(slot), option < 0 ? std::vector<int>{} : std::vector<int>{option}) << slot;
        placed += option < 0 ? 0 : 1;
    }
    EXPECT_EQ(placed, 6) << "one place for each goods made";
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Rearrange"});
}

TEST_F(RearrangingTest, ChoosingASlotRaisesTheBoardOnceAndDimsOnlyThatSlot) {
    open();
    chooseSlot(kWindowSlot);
    EXPECT_FLOAT_EQ(node("board")->getPositionY(), 0);
    auto* window = dynamic_cast<engine::ui::Widget*>(node(slotButton(kWindowSlot)));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->isBright());
    // The second choice must give the first button back and leave the raised board where it is.
    chooseSlot(3);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isBright());
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(node(slotButton(3)))->isEnabled());
    EXPECT_FLOAT_EQ(node("board")->getPositionY(), 0);
    EXPECT_EQ(layer->getChosenSlot(), 3);
}

// Options 0 to 3 are listed with no ads watched. Four ads counted for the first key add option 4,
// and four for the second add option 5; with 4 and 3 only option 4 is added.
TEST_F(RearrangingTest, TheRoomListHasNoEmptyPlaceAndTheShopRoomsNeedFourAds) {
    struct Case {
        int room0Ads, room1Ads;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {0, 0, {0, 1, 2, 3}},
        {3, 0, {0, 1, 2, 3}},
        {4, 3, {0, 1, 2, 3, 4}},
        {4, 4, {0, 1, 2, 3, 4, 5}},
        {5, 0, {0, 1, 2, 3, 4}},  // an extra callback never takes an earned room away
    };
    for (const Case& c : cases) {
        world.store().setInteger("Room0Times", c.room0Ads);
        world.store().setInteger("Room1Times", c.room1Ads);
        // Opened anew for each case, after the counters are stored, so that the list is built from
        // these values.
        open();
        chooseSlot(kRoomSlot);
        EXPECT_EQ(tags(), c.tags) << c.room0Ads << "/" << c.room1Ads;
        layer->removeFromParent();
    }
}

TEST_F(RearrangingTest, WindowOneIsAlwaysThereAndOthersNeedTheirGoodsAndStory) {
    open();
    chooseSlot(kWindowSlot);
    const std::vector<Item> shown = items();
    // The fixture has goods 1 to 6 made and read, so the window that needs goods 6 is open and the
    // next, which needs goods 7, is not.
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[0].icon, "image_ext/ui/icon_window/window01.png");
    EXPECT_TRUE(shown[0].touchable);
    EXPECT_EQ(shown[1].icon, "image_ext/ui/icon_window/window06.png") << "goods 6 is made and read";
    EXPECT_TRUE(shown[1].touchable);
    EXPECT_EQ(shown[2].icon, "image_ext/ui/rearranging/goods_question_b.png") << "goods 7 is not";
    EXPECT_FALSE(shown[2].touchable);
}

TEST_F(RearrangingTest, GoodsIconsAreMirroredWhereExactlyOneOfSlotAndGoodsIsMirrored) {
    // Opens all active goods first; a question mark would otherwise stand in for the icon under
    // test.
    for (int g = 0; g < GameData::kActiveEntryCount; ++g) {
        getGoodsData(g).isUnlocked = true;
        getStoryData(g).isOpened = true;
    }
    struct Case {
        int slot, goods;
        const char* icon;
        bool flipped;
    };
    // Two mirrorings cancel out: goods 3 is flipped in plain slot 4 but not in mirror slot 5,
    // where goods 9, which faces the usual way, is flipped instead. Goods 7 and 8 have a second
    // picture ending in "b" for the mirrored look, so their sprites stay unflipped.
    const Case cases[] = {
        {4, 3, "image_ext/ui/icon_goods/goods03.png", true},   // goods 3 faces the other way
        {5, 3, "image_ext/ui/icon_goods/goods03.png", false},  // a mirror slot turns it back
        {5, 9, "image_ext/ui/icon_goods/goods09.png", true},
        {8, 7, "image_ext/ui/icon_goods/goods07b.png", false},  // drawn mirrored, not flipped
        {10, 7, "image_ext/ui/icon_goods/goods07.png", false},
        {11, 8, "image_ext/ui/icon_goods/goods08b.png", false},
        {9, 5, "image_ext/ui/icon_goods/goods05.png", false},
    };
    open();
    for (const Case& c : cases) {
        chooseSlot(c.slot);
        const std::vector<Item> shown = items();
        const int option = optionOf(c.slot, c.goods);
        // Without this flag a slot that never listed the goods would pass, because the checks in
        // the loop would not run.
        bool found = false;
        for (const Item& item : shown) {
            if (item.tag != option) continue;
            found = true;
            EXPECT_EQ(item.icon, c.icon) << "slot " << c.slot << " goods " << c.goods;
            EXPECT_EQ(item.flipped, c.flipped) << "slot " << c.slot << " goods " << c.goods;
        }
        EXPECT_TRUE(found) << "slot " << c.slot << " goods " << c.goods;
    }
}

TEST_F(RearrangingTest, AGoodsWhoseStoryIsClosedShowsTheQuestionMarkAndCannotBeChosen) {
    getGoodsData(8).isUnlocked = true;  // goods 9, made but its story not read
    // The place is looked up by index 8, but the option below by goods number 9; both mean the
    // same goods.
    const int slot = getPrescribedPlace(8);
    open();
    chooseSlot(slot);
    const int option = optionOf(slot, 9);
    for (const Item& item : items()) {
        if (item.tag != option) continue;
        EXPECT_EQ(item.icon, "image_ext/ui/rearranging/goods_question_b.png");
        EXPECT_FALSE(item.flipped);
        EXPECT_FALSE(item.touchable);
    }
    // A plain auto makes a copy, so the later comparison is against the choices as they were
    // before the tap.
    const auto before = layer->getWorkingChoices();
    chooseOption(option);
    EXPECT_EQ(layer->getWorkingChoices(), before);
}

TEST_F(RearrangingTest, TheEmptyPlaceMakesTheGoodsJumpAwayAndAnotherGoodsSwapsIn) {
    const int slot = getPrescribedPlace(0);  // goods 1's place, which also takes goods 2
    const int goods1 = optionOf(slot, 1);
    ASSERT_EQ(getPlacementObjectIndex(slot), goods1);
    open();
    chooseSlot(slot);
    ASSERT_EQ(tags().front(), -1) << "the empty place comes first";
    EXPECT_TRUE(items().front().touchable);
    // The jump moves the node, so its resting position is noted first and checked again once the
    // goods has vanished.
    const engine::Vec2 home = goodsNode(slot, goods1)->getPosition();

    chooseOption(-1);
    // Choosing the empty place does not hide the goods at once: at 0.1 seconds it is still visible
    // and above its place, and by 0.5 seconds it is hidden.
    driver.advance(0.1);
    EXPECT_TRUE(goodsNode(slot, goods1)->isVisible()) << "still jumping";
    EXPECT_GT(goodsNode(slot, goods1)->getPositionY(), home.y);
    driver.advance(0.4);
    EXPECT_FALSE(goodsNode(slot, goods1)->isVisible());
    // The hidden node has to be back at its place, or the goods would appear in mid-air when
    // chosen again.
    EXPECT_EQ(goodsNode(slot, goods1)->getPosition(), home);

    const int goods2 = optionOf(slot, 2);
    chooseOption(goods2);
    EXPECT_TRUE(goodsNode(slot, goods2)->isVisible());
    driver.advance(0.5);
    // After the swap only the new goods may be visible, and its scale must have settled at 1 once
    // the appearing effect is over.
    EXPECT_EQ(visibleOptions(slot), std::vector<int>{goods2});
    EXPECT_FLOAT_EQ(goodsNode(slot, goods2)->getScale(), 1.0f);

    chooseOption(goods1);
    // Time is not advanced here on purpose: replacing goods with other goods hides the old one
    // immediately, unlike the jump to the empty place.
    EXPECT_EQ(visibleOptions(slot), std::vector<int>{goods1}) << "the old one goes at once";
    // Item 0 is the empty place, so the two goods are looked for at 1 and 2. The count below then
    // rules out a frame left on an earlier choice.
    EXPECT_TRUE(items()[1].chosenFrame || items()[2].chosenFrame);
    int chosenFrames = 0;
    for (const Item& item : items()) chosenFrames += item.chosenFrame ? 1 : 0;
    EXPECT_EQ(chosenFrames, 1);
}

TEST_F(RearrangingTest, ChangingTheChoiceMidJumpLeavesTheGoodsWhereItBelongs) {
    const int slot = getPrescribedPlace(0);
    const int goods1 = optionOf(slot, 1);
    open();
    chooseSlot(slot);
    const engine::Vec2 home = goodsNode(slot, goods1)->getPosition();
    chooseOption(-1);
    // 0.05 seconds is still within the jump. If the jump kept running after the goods is chosen
    // again, it would end by hiding the goods or leave it off its place.
    driver.advance(0.05);
    chooseOption(goods1);  // back before it vanished
    driver.advance(1.0);
    EXPECT_TRUE(goodsNode(slot, goods1)->isVisible());
    EXPECT_EQ(goodsNode(slot, goods1)->getPosition(), home);
    EXPECT_FLOAT_EQ(goodsNode(slot, goods1)->getScale(), 1.0f);
}

TEST_F(RearrangingTest, CancelAfterSeveralChoicesLeavesPlacementExactlyAsBefore) {
    // Needed because choosing a locked wallpaper would open the ad offer instead of changing the
    // choice.
    unlockRooms();
    const auto before = world.record().placement;
    int closed = 0;
    open()->setCloseCallback([&] { ++closed; });
    chooseSlot(kRoomSlot);
    chooseOption(2);
    chooseSlot(getPrescribedPlace(0));
    chooseOption(-1);
    chooseSlot(kWindowSlot);
    chooseOption(1);
    // If no tap had changed anything, the unchanged placement after cancelling would prove
    // nothing.
    ASSERT_NE(layer->getWorkingChoices(), before);
    // Closing takes the layer out of the scene; the reference lets its parent be read after that.
    engine::RefPtr<RearrangingLayer> held(layer);
    ASSERT_TRUE(press("button_cancel"));
    EXPECT_EQ(world.record().placement, before);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(RearrangingTest, OkWritesEverySlotAndClosesOnce) {
    unlockRooms();
    int closed = 0;
    open()->setCloseCallback([&] { ++closed; });
    chooseSlot(kRoomSlot);
    chooseOption(3);
    chooseSlot(getPrescribedPlace(0));
    chooseOption(-1);
    // Copied before OK is pressed, so the stored placement is compared with what the player saw
    // chosen, over all slots at once.
    const auto chosen = layer->getWorkingChoices();
    engine::RefPtr<RearrangingLayer> held(layer);
    ASSERT_TRUE(press("button_ok"));
    EXPECT_EQ(world.record().placement, chosen);
    EXPECT_EQ(getPlacementObjectIndex(kRoomSlot), 3);
    EXPECT_EQ(getPlacementObjectIndex(getPrescribedPlace(0)), -1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 5) << "two slots, two options, OK";
}

TEST_F(RearrangingTest, TheWallpaperAndWindowPreviewFollowTheChoice) {
    unlockRooms();
    open();
    chooseSlot(kRoomSlot);
    chooseOption(2);
    // Wallpaper files count from 1, so option 2 is room03. Windows do not follow that count:
    // option 1 is window06.
    EXPECT_EQ(picture("bg01"), "image_ext/bg/room/room03.png");
    chooseSlot(kWindowSlot);
    chooseOption(1);
    // window01 is the name of the node here, not of the picture; the node stays and its image
    // changes.
    EXPECT_EQ(picture("window01"), "image_ext/bg/window/window06.png");
}

TEST_F(RearrangingTest, ALockedWallpaperIsOfferedForAnAdAndChosenOnceTheAdUnlocksIt) {
    // Option 2 goes with key ro02 and picture room03, the third room. Setting it beforehand shows
    // that each lock mark depends on its own key.
    world.store().setInteger("ro02", 98);  // room 3 was unlocked before
    open();
    chooseSlot(kRoomSlot);
    EXPECT_TRUE(Zevmanager::getInstance()->isRoomsTab());
    ASSERT_NE(roomIcon(1), nullptr);
    // The child with tag 99 is the lock mark: present on a locked wallpaper and absent on an open
    // one.
    EXPECT_NE(roomIcon(1)->getChildByTag(99), nullptr) << "room 2 is locked";
    EXPECT_EQ(roomIcon(2)->getChildByTag(99), nullptr) << "room 3 is not";
    EXPECT_NE(roomIcon(3)->getChildByTag(99), nullptr);
    EXPECT_EQ(roomIcon(0)->getChildByTag(99), nullptr);

    const auto before = layer->getWorkingChoices();
    chooseOption(1);
    ASSERT_NE(offer(), nullptr) << "the ad offer opened";
    EXPECT_EQ(offer()->getLocalZOrder(), 15);
    // Opening the offer must not choose the wallpaper yet; it only remembers the room the ad would
    // unlock.
    EXPECT_EQ(layer->getWorkingChoices(), before) << "the choice stays";
    EXPECT_EQ(Zevmanager::getInstance()->getPendingRoom(), 1);

    driver.tap({400, 490});  // yes
    EXPECT_EQ(offer(), nullptr);
    ASSERT_EQ(world.host().callsOf("callPublisher").size(), 1u);
    EXPECT_EQ(world.host().callsOf("callPublisher")[0].args[0], "ADRoom");

    // Called directly in place of the publisher. Tapping yes only asks for the ad, and the unlock
    // happens with this call.
    Zevmanager::getInstance()->JavaCallBack(1);  // the publisher: the room's ad was watched
    EXPECT_EQ(world.store().getInteger("ro01", 99), 98);
    // Checked without choosing the slot again, so the list on screen has to update itself.
    EXPECT_EQ(roomIcon(1)->getChildByTag(99), nullptr) << "the lock mark went at once";
    // The ad only unlocks the wallpaper. It takes a second tap to choose it, and this time no
    // offer may open.
    chooseOption(1);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(layer->getWorkingChoices()[kRoomSlot], 1);
    EXPECT_EQ(picture("bg01"), "image_ext/bg/room/room02.png");
}

TEST_F(RearrangingTest, NoOnTheRoomOfferChangesNothing) {
    open();
    chooseSlot(kRoomSlot);
    chooseOption(3);
    ASSERT_NE(offer(), nullptr);
    driver.tap({185, 490});  // no
    EXPECT_EQ(offer(), nullptr);
    EXPECT_TRUE(world.host().callsOf("callPublisher").empty());
    // 99 is the fallback given to the read, so this shows that refusing did not store the unlocked
    // value 98.
    EXPECT_EQ(world.store().getInteger("ro03", 99), 99);
    EXPECT_NE(roomIcon(3)->getChildByTag(99), nullptr);
}

TEST_F(RearrangingTest, AMissingGoodsNodeIsLoggedOnceAndTheScreenGoesOn) {
    const std::string path = "cs/common/main_room_layer.csb";
    const std::string layout = driver.director().getFileUtils().getStringFromFile(path);
    // The layout is read as text and loses the one line that declares the sprite, leaving the rest
    // as built. The pattern stops at the line's end, so the neighbouring nodes stay.
    writeContent(path, std::regex_replace(layout, std::regex(R"(\n *<Sprite name="goods02_01"[^\n]*)"), ""));
    open();
    EXPECT_EQ(world.log().countContaining("goods02_01"), 1) << world.log().all();
    // The layout's path is logged once as well, so the log tells which file lacks the node.
    EXPECT_EQ(world.log().countContaining(path), 1);
    const int slot = getPrescribedPlace(1);
    chooseSlot(slot);
    chooseOption(optionOf(slot, 2));
    // The working choice does not depend on the preview node: it must change even when there is
    // nothing to draw.
    EXPECT_EQ(layer->getWorkingChoices()[slot], optionOf(slot, 2)) << "chosen, with nothing to show";
}

}  // namespace
