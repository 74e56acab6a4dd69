#pragma once
// Zevmanager: the centre of the publisher's reward-ad module.
//
// One process-wide instance (getInstance, made on first use, never destroyed) sends commands to
// the publisher's side of the app and receives its numbered callbacks, keeps the five cool-downs
// (kind 0 the floating cloud, kinds 1 to 4 the reward shop's items 0 to 3), runs the two timed
// rewards (unlimited tapping, more hairballs) and holds the flags and handles the reward screens
// share. Cool-downs start at a wall-clock second stored under "ADCD0".."ADCD4", so they keep
// running while the app is closed; the timed rewards do not survive a restart, and a save taken
// while one runs keeps the add-on flag as it was before it. Clock and store come from the
// engine's seams. Tests may make their own instance; the game uses getInstance().

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "model/BigInt.h"
#include "platform/PublisherBridge.h"


class Zevmanager final : public platform::PublisherCallbackTarget {
public:
    static constexpr int kCoolDownKindCount = 5;
    static constexpr int kRoomCount = 3;
    // The lock mark's tag under a room's list item.
    static constexpr int kRoomLockTag = 99;
    // "ro01".."ro03" hold kRoomLocked while a room is locked (also when never written) and
    // kRoomUnlocked once its ad was watched.
    static constexpr std::int64_t kRoomLocked = 99;
    static constexpr std::int64_t kRoomUnlocked = 98;

    static Zevmanager* getInstance();

    Zevmanager() = default;

    // Registers this instance for the publisher's callbacks, then sends "Start".
    void initJni();
    // Sends the command word; flag is not used.
    void ZevManagerCallJni(std::string_view command, bool flag = false);
    // Loads the dictionary from "Zevres/<language>/ZevXML.xml" (empty, logged, when it cannot be read).
    void LoadDic();
    // "Zevres/<language>/<name>": the module's pictures and texts that speak the language.
    static std::string languageFile(std::string_view name);
    // True once per goods index for the life of the installation ("Goods%d" in the store,
    // which no save reset touches).
    bool isNeedShowAD(int goodsIndex);
    // The system clock's whole seconds.
    static std::int64_t getNowTime();
    // 360 s for kinds 0 to 2, 180 s for 3 and 4 and for any other kind.
    int GetCDmax(int kind) const;
    // Time left of kind from a cool-down begun at startTime (0: never): full when the clock
    // reads the same second or earlier, over once the whole length has passed.
    void SetCD(std::int64_t startTime, int kind);
    // SetCD of every kind from its stored start.
    void GetAllCD();
    // Starts the cloud's cool-down now.
    void SetCloubCD();
    // Starts the cool-down of shop item 0 to 3 now; another item does nothing.
    void SetShopCD(int item);
    // Per frame: cool-downs and timed rewards run down by dt.
    void ZevmanagerUpdate(float dt);
    // The publisher's callback (see the table in Zevmanager.cpp).
    void JavaCallBack(int code) override;

    // Time left of a cool-down kind, 0 for a kind out of range.
    float getCoolDown(int kind) const;
    float getTapInfinityTimeLeft() const { return tapInfinityTimer_; }
    float getHairballUpTimeLeft() const { return hairballUpTimer_; }

    bool isShowMoreGames() const { return showMoreGames_; }
    bool isOwnQuitDialog() const { return ownQuitDialog_; }
    bool isRoomsTab() const { return roomsTab_; }
    void setRoomsTab(bool chosen) { roomsTab_ = chosen; }
    bool isShopOpen() const { return shopOpen_; }
    void setShopOpen(bool open) { shopOpen_ = open; }

    // The loaded dictionary's text for key, empty when absent.
    std::string getDictionaryText(const std::string& key) const;

    void setCatRewardBase(const BigInt& base) { catRewardBase_ = base; }
    void setGoodsRewardBase(const BigInt& base) { goodsRewardBase_ = base; }
    const BigInt& getCatRewardBase() const { return catRewardBase_; }
    const BigInt& getGoodsRewardBase() const { return goodsRewardBase_; }
    // The bonus a watched ad pays for base: a tenth of it in single precision, at most the
    // largest 32-bit integer (a base past 64 bits counts as the largest 64-bit value).
    static std::int32_t getBonus(const BigInt& base);

    // The rearranging screen's list item of room 1 to 3; its lock mark is removed when that
    // room's ad was watched while the item is still on stage.
    void setRoomListItem(int room, engine::Node* item);
    void setPendingRoom(int room) { pendingRoom_ = room; }
    int getPendingRoom() const { return pendingRoom_; }
    // "ro01".."ro03".
    static std::string getRoomKey(int room);
    // Room 1 to 3 whose ad was never watched; false for another room.
    static bool isRoomLocked(int room);
    // Shop items 2 and 3 pay a room of the rearranging screen once this many of their ads were
    // watched.
    static constexpr int kShopRoomAdsNeeded = 4;
    // Watched ads of shop item 2 (shopRoom 0, "Room0Times") or 3 (shopRoom 1, "Room1Times");
    // 0 for another shopRoom.
    static int getShopRoomAdCount(int shopRoom);

    // The floating cloud, once the room made it (null before).
    void setCloub(engine::Node* cloub) { cloub_.reset(cloub); }
    engine::Node* getCloub() const { return cloub_.get(); }

private:
    void unlockPendingRoom();
    void payBonus(const BigInt& base);
    bool isCoolDownKind(int kind) const { return kind >= 0 && kind < kCoolDownKindCount; }

    bool showMoreGames_ = false;
    bool ownQuitDialog_ = true;
    bool roomsTab_ = false;
    std::map<std::string, std::string> dictionary_;
    BigInt catRewardBase_;
    BigInt goodsRewardBase_;
    // Held so a late callback never touches a freed item; used only while it is on stage.
    std::array<engine::RefPtr<engine::Node>, kRoomCount> roomListItems_;
    int pendingRoom_ = 0;
    int rewardDuration_ = 20;
    float tapInfinityTimer_ = 0;
    float hairballUpTimer_ = 0;
    int coolDownLong_ = 360;
    int coolDownShort_ = 180;
    std::array<float, kCoolDownKindCount> coolDowns_{};
    bool shopOpen_ = false;
    engine::RefPtr<engine::Node> cloub_;
};
