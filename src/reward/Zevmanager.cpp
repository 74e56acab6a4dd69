/*
 * Turns the publisher's numbered callbacks into rewards and keeps the cool-downs between ads. A
 * cool-down lives twice: its start second in the key-value store and its seconds left in
 * coolDowns_. The starting calls write both, GetAllCD rebuilds the second from the first, and
 * ZevmanagerUpdate lowers the second alone. JavaCallBack pays from what was left here earlier, the
 * reward bases and the pending room, so these must be set before the ad reports back.
 */
#include "reward/Zevmanager.h"

#include "app/config/Common.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "model/AddOnRules.h"
#include "model/GameData.h"
#include "model/HairballCountRules.h"

namespace {

constexpr const char* kDictionaryName = "ZevXML.xml";
// The watched ads of shop items 2 and 3.
constexpr const char* kShopRoomAdKeys[] = {"Room0Times", "Room1Times"};

std::string coolDownKey(int kind) { return engine::formatString("ADCD%d", kind); }

void countUp(const char* key) {
    engine::KeyValueStore& store = engine::keyValueStore();
    store.setInteger(key, store.getInteger(key, 0) + 1);
}

}  // namespace

Zevmanager* Zevmanager::getInstance() {
    static Zevmanager* instance = new Zevmanager();
    return instance;
}

void Zevmanager::initJni() {
    // Registered first, so that a callback answering "Start" already finds its target.
    platform::initZevmanager(this);
    ZevManagerCallJni("Start");
    engine::logInfo("Zev ------ Zevmanager::initJni");
}

void Zevmanager::ZevManagerCallJni(std::string_view command, bool /*flag*/) { platform::ZevCallJava(command); }

std::string Zevmanager::languageFile(std::string_view name) {
    return "Zevres/" + std::string(Common::getLanguageStr()) + "/" + std::string(name);
}

void Zevmanager::LoadDic() {
    const std::string path = languageFile(kDictionaryName);
    engine::Director* director = engine::Director::getInstance();
    if (!director) {
        engine::logError("Zevmanager: %s cannot be loaded without the engine", path.c_str());
        return;
    }
    // Replaces the whole map, so no text of a language loaded before stays behind; the early
    // return above keeps the old map instead.
    dictionary_ = director->getFileUtils().getValueMapFromFile(path);
}

std::string Zevmanager::getDictionaryText(const std::string& key) const {
    const auto it = dictionary_.find(key);
    return it == dictionary_.end() ? std::string() : it->second;
}

bool Zevmanager::isNeedShowAD(int goodsIndex) {
    engine::KeyValueStore& store = engine::keyValueStore();
    const std::string key = engine::formatString("Goods%d", goodsIndex);
    // Asking is what uses up the one true answer: the mark is stored before the caller has shown
    // anything. A stored value other than 0 counts as shown.
    if (store.getInteger(key, 0) != 0) return false;
    store.setInteger(key, 1);
    return true;
}

std::int64_t Zevmanager::getNowTime() { return engine::systemSeconds(); }

int Zevmanager::GetCDmax(int kind) const {
    if (kind >= 0 && kind <= 2) return coolDownLong_;
    if (kind == 3 || kind == 4) return coolDownShort_;
    return 180;
}

void Zevmanager::SetCD(std::int64_t startTime, int kind) {
    if (!isCoolDownKind(kind)) {
        engine::logError("Zevmanager: no cool-down kind %d", kind);
        return;
    }
    const std::int64_t max = GetCDmax(kind);
    float left = 0;
    if (startTime != 0) {
        // With kind 3 (180 s), a start 50 s ago leaves 130 and one 180 s ago leaves 0. A clock set
        // back 20 s before the start gives -20, which counts as the full 180, so the wait never
        // exceeds one length.
        const std::int64_t elapsed = getNowTime() - startTime;
        if (elapsed <= 0) {
            left = static_cast<float>(max);
        } else if (elapsed < max) {
            left = static_cast<float>(max - elapsed);
        }
    }
    coolDowns_[static_cast<std::size_t>(kind)] = left;
}

void Zevmanager::GetAllCD() {
    const engine::KeyValueStore& store = engine::keyValueStore();
    // Overwrites the values counted down by frames, so the stored whole seconds win over them.
    for (int kind = 0; kind < kCoolDownKindCount; ++kind) SetCD(store.getInteger(coolDownKey(kind), 0), kind);
}

void Zevmanager::SetCloubCD() {
    // Both copies are written: without the stored start the next GetAllCD would undo the
    // cool-down, and without the value in memory it would not show until then.
    engine::keyValueStore().setInteger(coolDownKey(0), getNowTime());
    coolDowns_[0] = static_cast<float>(GetCDmax(0));
}

void Zevmanager::SetShopCD(int item) {
    if (item < 0 || item > 3) return;
    // Kind 0 is the cloud's, hence the shift by one: item 2 stores its start under "ADCD3" and
    // gets the 180 s of kind 3.
    const int kind = item + 1;
    engine::keyValueStore().setInteger(coolDownKey(kind), getNowTime());
    coolDowns_[static_cast<std::size_t>(kind)] = static_cast<float>(GetCDmax(kind));
}

float Zevmanager::getCoolDown(int kind) const {
    return isCoolDownKind(kind) ? coolDowns_[static_cast<std::size_t>(kind)] : 0.0f;
}

void Zevmanager::ZevmanagerUpdate(float dt) {
    for (float& left : coolDowns_) {
        if (left > 0) left = std::max(0.0f, left - dt);
    }
    // A timer at 0 means that no reward runs, so the add-on is ended just once, in the frame that
    // takes the timer to 0 or below; with 0.01 s left and a dt of 0.016 that is this frame.
    const auto runDown = [dt](float& timer, GameData::AddOn flag) {
        if (timer <= 0) return;
        timer -= dt;
        if (timer <= 0) {
            endTimedAddOn(flag);
            timer = 0;
        }
    };
    runDown(tapInfinityTimer_, GameData::AddOn::TapInfinity);
    runDown(hairballUpTimer_, GameData::AddOn::HairballAddition);
}

// Callback codes: 1 a room ad was watched, 2 and 3 the cat and goods bonus, 4 unlimited
// tapping, 5 more hairballs, 6 and 7 a watched ad of shop items 2 and 3, 50 the publisher ends
// the application, 98 show more games, 99 the publisher's quit dialog replaces ours.
void Zevmanager::JavaCallBack(int code) {
    engine::logInfo("Zev ------ Zevmanager::JavaCallBack %d", code);
    switch (code) {
    case 1: unlockPendingRoom(); break;
    case 2: payBonus(catRewardBase_); break;
    case 3: payBonus(goodsRewardBase_); break;
    // A repeated callback sets the timer back to the full 20 s of rewardDuration_ and does not add
    // to what is left; the same holds for code 5.
    case 4:
        startTimedAddOn(GameData::AddOn::TapInfinity);
        tapInfinityTimer_ = static_cast<float>(rewardDuration_);
        break;
    case 5:
        startTimedAddOn(GameData::AddOn::HairballAddition);
        hairballUpTimer_ = static_cast<float>(rewardDuration_);
        break;
    case 6: countUp(kShopRoomAdKeys[0]); break;
    case 7: countUp(kShopRoomAdKeys[1]); break;
    case 50: Common::endApplication(); break;
    // This flag and the next go one way: nothing in this class sets them back, so they hold as
    // long as the instance does.
    case 98: showMoreGames_ = true; break;
    case 99: ownQuitDialog_ = false; break;
    default: engine::logWarning("Zevmanager: unknown callback code %d ignored", code); break;
    }
}

std::int32_t Zevmanager::getBonus(const BigInt& base) {
    const std::int64_t whole = base.fitsInt64() ? base.toInt64() : std::numeric_limits<std::int64_t>::max();
    // A base of 1234 pays 123 and one of 9 pays 0, as the fraction is cut off below.
    const float tenth = static_cast<float>(whole) * 0.1f;
    // Saturating truncation: the float's range is far wider than 32 bits.
    constexpr float kLimit = 2147483648.0f;
    // The limit is 2 to the 31st, which a float holds exactly, while the largest 32-bit integer
    // would round up to it; hence >= here. The negative limit itself still fits, hence the strict
    // < below. Converting a float outside the range would be undefined behaviour.
    if (tenth >= kLimit) return std::numeric_limits<std::int32_t>::max();
    if (tenth < -kLimit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(tenth);
}

void Zevmanager::payBonus(const BigInt& base) { countGatheredHairballs(BigInt(getBonus(base))); }

std::string Zevmanager::getRoomKey(int room) { return engine::formatString("ro%02d", room); }

bool Zevmanager::isRoomLocked(int room) {
    // The range is checked before the store is read. A stored value other than kRoomLocked counts
    // as open, not just kRoomUnlocked.
    return room >= 1 && room <= kRoomCount &&
           engine::keyValueStore().getInteger(getRoomKey(room), kRoomLocked) == kRoomLocked;
}

int Zevmanager::getShopRoomAdCount(int shopRoom) {
    if (shopRoom < 0 || shopRoom >= int(std::size(kShopRoomAdKeys))) return 0;
    // A count the shop shows: a damaged store value is brought into range, never wrapped.
    const std::int64_t stored = engine::keyValueStore().getInteger(kShopRoomAdKeys[shopRoom], 0);
    return static_cast<int>(std::clamp<std::int64_t>(stored, 0, std::numeric_limits<int>::max()));
}

void Zevmanager::setRoomListItem(int room, engine::Node* item) {
    if (room < 1 || room > kRoomCount) {
        engine::logError("Zevmanager: no room %d", room);
        return;
    }
    // Rooms count from 1 and slots from 0, so room 3 goes to slot 2. The item held there before is
    // let go.
    roomListItems_[static_cast<std::size_t>(room - 1)].reset(item);
}

void Zevmanager::unlockPendingRoom() {
    if (pendingRoom_ < 1 || pendingRoom_ > kRoomCount) return;
    // Stored before the list item is looked at, so the room stays unlocked even when its screen
    // has closed meanwhile. With no room pending (0) the check above has already returned.
    engine::keyValueStore().setInteger(getRoomKey(pendingRoom_), kRoomUnlocked);
    engine::Node* item = roomListItems_[static_cast<std::size_t>(pendingRoom_ - 1)].get();
    if (item && item->isRunning()) item->removeChildByTag(kRoomLockTag);
}

