/*
 * Ties the game scene together: it restores the timers from the record, builds the room and the
 * heads-up layer around one shared GameRules, and then does the per-frame work that belongs to
 * neither. Children leave requests as flags in the GameRules, and update() carries them out. Going
 * to the background copies the timers into the record, and coming back restarts them from it, so
 * the two handlers must stay in step. The ad banner follows both the layer's entering and leaving
 * and the host activity's lifecycle.
 */
#include "scene/GameImplLayer.h"

#include <algorithm>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "model/BoostRules.h"
#include "model/CatGoodsRules.h"
#include "model/GameData.h"
#include "model/SaveHealth.h"
#include "platform/ADGConnection.h"
#include "platform/LocalNotification.h"
#include "reward/ZevCloub.h"
#include "reward/Zevmanager.h"
#include "scene/MainRoomLayer.h"
#include "scene/MainUILayer.h"
#include "util/AudioManager.h"
#include "util/NoticeLayer.h"
#include "util/TextHelpers.h"

namespace {

constexpr const char* kNormalMusic = "sound/bgm/normal.wav";
constexpr const char* kGatherSound = "sound/se/gather.wav";
constexpr int kRoomFullNotificationId = 1;
constexpr int kRoomFullNotificationKind = 1;
constexpr int kListenerPriority = 1;

}  // namespace

GameImplLayer* GameImplLayer::create(RestartSceneFactory restartScene) {
    auto* layer = new GameImplLayer();
    return engine::autoreleaseIf(layer, layer->init(std::move(restartScene)));
}

// The handlers capture this and are not tied to a node's lifetime, so each one is also kept in
// listeners_ for the destructor to remove. A listener added without that would be called on a
// destroyed layer.
GameImplLayer::GameImplLayer() {
    engine::EventDispatcher& events = engine::Director::getInstance()->getEventDispatcher();
    listeners_.push_back(events.addCustomEventListener(Common::getEnterBackgroundEventName(),
                                                       [this](engine::EventCustom*) { onEnterBackground(); }));
    listeners_.push_back(events.addCustomEventListener(Common::getEnterForegroundEventName(),
                                                       [this](engine::EventCustom*) { onEnterForeground(); }));
    listeners_.push_back(events.addCustomEventListener(
        Common::getOnActivityLifecycleEventName(),
        [this](engine::EventCustom* event) { onActivityLifecycle(event ? event->getData() : std::string()); }));
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) onBackKey();
    };
    events.addEventListenerWithFixedPriority(keys, kListenerPriority);
    listeners_.push_back(keys);
}

GameImplLayer::~GameImplLayer() {
    // The director may already be gone when the app shuts down; there is then no dispatcher left
    // to unregister from.
    if (engine::Director* director = engine::Director::getInstance()) {
        engine::EventDispatcher& events = director->getEventDispatcher();
        for (engine::EventListener* listener : listeners_) events.removeEventListener(listener);
        // This works by event name, so it also removes listeners for the ad offer that were
        // registered elsewhere.
        events.removeCustomEventListeners(ZevCloub::kShowAdEvent);
    }
}

void GameImplLayer::onEnter() {
    engine::Layer::onEnter();
    initADG();
}

void GameImplLayer::onExit() {
    ADGConnection::finishADG();
    engine::Layer::onExit();
}

// Called on entering the layer and again when the host activity is recreated. Of the banner's
// events only "ADGOpenUrl" is counted for the analytics; the others are ignored.
void GameImplLayer::initADG() {
    const bool tablet = Common::isTablet();
    ADGConnection::initADG(tablet ? Common::getAdIdTabletBanner() : Common::getAdIdBanner(), tablet ? "TABLET" : "SP", 1,
                           0, [](const std::string& event, const std::string&) {
                               if (event == "ADGOpenUrl") Common::analyticsSendEvent("GameCount", "Boost", "AdNormal", 1);
                           });
}

void GameImplLayer::onActivityLifecycle(const std::string& data) {
    engine::logInfo("GameImplLayer::onActivityLifecycleListener()");
    engine::logInfo("dataStr: %s", data.c_str());
    // bannerFinished_ keeps start and finish in pairs. An "onCreated" without an earlier
    // "onDestroyed" does nothing, because onEnter() has already started the banner, and a second
    // "onDestroyed" does not finish it twice.
    if (data == "onCreated" && bannerFinished_) {
        initADG();
        bannerFinished_ = false;
    } else if (data == "onDestroyed" && !bannerFinished_) {
        ADGConnection::finishADG();
        bannerFinished_ = true;
    }
}

void GameImplLayer::onBackKey() {
    // The own dialog appears only while isOwnQuitDialog() holds; otherwise the publisher gets the
    // request and nothing more happens here. In the own dialog any answer but "positive" leaves
    // the game running.
    if (!Zevmanager::getInstance()->isOwnQuitDialog()) {
        Zevmanager::getInstance()->ZevManagerCallJni("Quite", false);
        return;
    }
    Common::showYesNoDialog(Common::getStringsText("appFinishDialogTitle"),
                            Common::getStringsText("appFinishDialogMessage"),
                            Common::getStringsText("appFinishDialogPositiveText"),
                            Common::getStringsText("appFinishDialogNegativeText"), [](const std::string& answer) {
                                if (answer == "positive") Common::endApplication();
                            });
}

// Fails only when the base layer does. A room or heads-up layer that cannot be built is logged,
// its pointer stays null, and the scene goes on, so later uses of room_ must check it.
bool GameImplLayer::init(RestartSceneFactory restartScene) {
    if (!engine::Layer::init()) return false;
    GameData::GameRulesData& record = getGameData().rules;
    const double now = engine::clockNow();
    record.lastTapTime = now;

    rules_.boostTimer.setDuration(GameData::kBoostTime);
    // The boost goes on from its elapsed time, so time away does not use it up: left at 20
    // seconds, it resumes at 20 an hour later.
    if (record.isBoost) rules_.boostTimer.restart(record.boostElapsedTime);

    rules_.tapRecoveryTimer.setDuration(GameData::kTapHairballRecoveryTime);
    // The tap recovery is restored from the clock time at which it started, unlike the boost, so
    // the time the app was closed counts towards it.
    rules_.tapRecoveryTimer.startAtClockTime(record.tapRecoveryStartTime);
    rules_.tapRecoveryTimer.clearElapsed();
    rules_.tapRecoveryTimer.update();

    room_ = MainRoomLayer::create(&rules_);
    if (room_) addChild(room_);
    else engine::logError("the room could not be built; the game scene stands empty");
    // Built and added after the room, so that it can be handed the room and is drawn over it. Both
    // hold a pointer to rules_, which lives as long as this layer.
    mainUI_ = MainUILayer::create(&rules_, std::move(restartScene));
    if (mainUI_) {
        mainUI_->setRoomLayer(room_);
        addChild(mainUI_);
    } else {
        engine::logError("the heads-up layer could not be built; the room stands without it");
    }

    util::AudioManager::getInstance()->playBGM(kNormalMusic, true);
    scheduleUpdate();
    listeners_.push_back(engine::Director::getInstance()->getEventDispatcher().addCustomEventListener(
        ZevCloub::kShowAdEvent, [](engine::EventCustom*) { Zevmanager::getInstance()->ZevManagerCallJni("ADCloub", true); }));
    return true;
}

void GameImplLayer::update(float) {
    GameData& data = getGameData();
    // The timer moves only during a boost, and its elapsed time decides whether the boost ends in
    // this frame.
    if (data.rules.isBoost) {
        rules_.boostTimer.update();
        endBoostWhenRunOut(rules_.boostTimer.elapsed());
    }
    util::AudioManager* audio = util::AudioManager::getInstance();
    // The normal music returns when the boost's music has stopped sounding, not when the boost
    // timer runs out. Clearing the flag makes this happen once.
    if (rules_.isBoostMusicPlaying && !audio->isPlayingBGM()) {
        rules_.isBoostMusicPlaying = false;
        audio->playBGM(kNormalMusic, true);
    }
    refillTapHairballStock(rules_, data.rules);
    checkNewIcon();
    showDueSaveNotice();
    // Being a flag and not a count, it turns several requests within one frame into a single
    // sound.
    if (rules_.isGatherSoundRequested) {
        audio->playSE(kGatherSound, false);
        rules_.isGatherSoundRequested = false;
    }
}

// Asked every frame, and mostly there is nothing to tell. The prefix picks the pair of texts: a
// failed save reads "saveFailedNoticeTitle" and "saveFailedNoticeMessage", and any other notice
// uses the restored pair.
void GameImplLayer::showDueSaveNotice() {
    const SaveNotice notice = saveHealth().takeNotice();
    if (notice == SaveNotice::None) return;
    const std::string prefix = notice == SaveNotice::Failed ? "saveFailedNotice" : "saveRestoredNotice";
    util::NoticeLayer::showOverRunningScene(Common::getStringsText(prefix + "Title"),
                                            Common::getStringsText(prefix + "Message"),
                                            Common::getStringsText("noticeOkText"));
}

void GameImplLayer::onEnterBackground() {
    GameData& data = getGameData();
    // Stored whether or not a boost is running; the value is read back only while isBoost is set.
    data.rules.boostElapsedTime = rules_.boostTimer.elapsed();
    data.rules.tapRecoveryStartTime = rules_.tapRecoveryTimer.startClockTime();
    // Stored in every state of the dream. The countdown and the return to the foreground decide by
    // the record's flags whether it still counts.
    data.rules.dreamElapsedTime = rules_.dreamCountdownTimer.elapsed();
    data.rules.rulesResetTime = rules_.balloonTimer.startClockTime();
    if (room_) room_->saveHairballs();
    if (data.setting.isNotification) scheduleRoomFullReminder();
}

// The delay is the number of free places divided by the hairballs added per interval, times the
// interval: 20 free places at 2 every 30 seconds give 300 seconds. Without a room all places count
// as free, and a full room schedules nothing.
void GameImplLayer::scheduleRoomFullReminder() {
    const int active = room_ ? room_->getActiveHairballCount() : 0;
    const int free = GameData::kActiveHairballMax - active;
    if (free <= 0) return;
    // The time the automatic hairballs need to fill the room again.
    const float delay = util::round(float(free) / GameData::kResumeAddNumPerCount * GameData::kAutoHairballInterval, 1);
    // One of several texts is drawn so that the reminder varies; a draw of 3 gives the key
    // "notificationCleaning03".
    const std::string key = engine::formatString("notificationCleaning%02d", engine::random().nextInt(1, 5));
    LocalNotification::schedule(kRoomFullNotificationId, int(delay), Common::getStringsText(key), kRoomFullNotificationKind);
}

// Boost and dream restart from the progress stored on leaving, so the time away does not advance
// them, while the room does add hairballs for it. The dream timer is restarted only if its
// countdown was unfinished; the tap recovery runs by the clock and needs nothing here.
void GameImplLayer::onEnterForeground() {
    const GameData::GameRulesData& record = readGameData().rules;
    if (record.isBoost) rules_.boostTimer.restart(record.boostElapsedTime);
    if (room_) room_->addResumeHairballs();
    if (record.isDreamTimerStarted) rules_.dreamCountdownTimer.restart(record.dreamElapsedTime);
}
