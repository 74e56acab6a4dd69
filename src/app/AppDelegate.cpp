/*
 * Carries the game through launch, background and foreground. The launch puts host, view, search
 * path and analytics in place before the steps that lean on them, fills the key-value store, loads
 * the game record and finally runs the first scene. After that inBackground_ makes the two other
 * handlers alternate, so a repeated event does nothing. Going to the background stamps and saves
 * the shared game record before anything is stopped; coming back restarts the parts in the reverse
 * order.
 */
#include "app/AppDelegate.h"

#include "app/config/Common.h"
#include "app/KeyValueDefaults.h"
#include "app/PicturesAhead.h"
#include "app/StartCounter.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "platform/ADGConnection.h"
#include "platform/GoogleAnalyticsTracker.h"
#include "platform/LocalNotification.h"
#include "platform/SNSLauncher.h"
#include "reward/Zevmanager.h"
#include "util/AudioManager.h"

namespace app {

namespace {

constexpr const char* kTrackingId = "UA-XXXXXXXX-Y";
constexpr int kComeBackNotificationId = 0;
constexpr int kComeBackDelaySeconds = 3 * 24 * 60 * 60;
constexpr int kComeBackNotificationKind = 2;
// The design every layout is made for, in points.
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

// A width of 4 without decimals pads shorter numbers with spaces: 720 by 1280 becomes " 720x1280".
std::string sizeLabel(engine::Size size) { return engine::formatString("%4.fx%4.f", size.width, size.height); }

// One of the five come-back texts at random; empty (the reminder still goes) when missing.
std::string comeBackText() {
    // The draw becomes a two-digit suffix, so a 3 looks up "notificationNotStarted03".
    return Common::getStringsText(engine::formatString("notificationNotStarted%02d", engine::random().nextInt(1, 5)));
}

}  // namespace

AppDelegate::AppDelegate(std::unique_ptr<platform::Host> host, std::string contentFolder, SceneFactory firstScene)
    : host_(std::move(host)), contentFolder_(std::move(contentFolder)), firstScene_(std::move(firstScene)) {}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    HB_TRACE_FUNCTION();
    // The move empties host_, so a second launch, like a null host, keeps the one already
    // installed. giveKeyValueDefaults() asks platform::host() for the languages, so a host has to
    // be in place by then.
    if (host_) platform::setHost(std::move(host_));
    Zevmanager::getInstance()->initJni();
    engine::Director* director = engine::Director::getInstance();
    if (!director) {
        engine::logError("launch without a director");
        return false;
    }
    if (!director->hasView()) director->createView(kViewName);

    const engine::Size frame = director->getFrameSize();
    // Every screen is laid out in portrait: a frame of any shape letter-boxes it, as a window
    // resized after the start does.
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->getFileUtils().setSearchPaths({contentFolder_});
    director->setAnimationInterval(1.0 / 60.0);
    ADGConnection::setup(true);
    // Set up ahead of giveKeyValueDefaults() and countAppStart(), which already send events.
    GoogleAnalyticsTracker::setup({kTrackingId});

    // Settles the stored language, by which readPicturesAhead() below chooses its folders.
    giveKeyValueDefaults();
    countAppStart();
    Common::analyticsSendEvent("Resolution", "VisibleSize", sizeLabel(director->getVisibleSize()), 1);
    Common::analyticsSendEvent("Resolution", "FrameSize", sizeLabel(frame), 1);
    initGameData();
    readPicturesAhead(Common::getLanguageStr());

    const GameData::SettingData& setting = readGameData().setting;
    util::AudioManager* audio = util::AudioManager::getInstance();
    audio->setBGMVolume(setting.isBGM ? Common::getBGMVolume() : 0.0f);
    audio->setSEVolume(setting.isSE ? Common::getSEVolume() : 0.0f);
    // A cat bought an hour in cries without reading a file, and the sounds' memory is taken now.
    audio->readSEAhead();

    // An empty factory and one that returns null end alike: the launch fails, though the start has
    // been counted by then.
    engine::Scene* scene = firstScene_ ? firstScene_() : nullptr;
    if (!scene) {
        engine::logError("no first scene to run");
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    HB_TRACE_FUNCTION();
    engine::Director* director = engine::Director::getInstance();
    // A second run without a return in between would report a tap count of 0 and move suspendTime
    // forward.
    if (!director || inBackground_) return;
    inBackground_ = true;
    director->getEventDispatcher().dispatchCustomEvent(Common::getEnterBackgroundEventName());

    GameData& data = getGameData();
    Common::analyticsSendEvent("GameCount", "TapCount", engine::formatString("%d", data.tapCount), 1);
    // The count is reset only after the event above has sent it, and both fields are set before
    // the save so that the stored record holds them.
    data.suspendTime = engine::clockNow();
    data.tapCount = 0;
    // A failed save is only logged; the reminder and the stopping below still go ahead.
    if (!saveGameData()) engine::logError("the game could not be saved");
    if (data.setting.isNotification) {
        LocalNotification::schedule(kComeBackNotificationId, kComeBackDelaySeconds, comeBackText(),
                                    kComeBackNotificationKind);
    }

    director->stopAnimation();
    director->pause();
    ADGConnection::onEnterBackground();
    SNSLauncher::onEnterBackground();
    util::AudioManager::getInstance()->pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    HB_TRACE_FUNCTION();
    engine::Director* director = engine::Director::getInstance();
    if (!director || !inBackground_) return;
    inBackground_ = false;
    // Mirrors the end of the background sequence: what was stopped last, the sound, starts first,
    // and the frame loop comes back last.
    util::AudioManager::getInstance()->resumeAll();
    SNSLauncher::onEnterForeground();
    ADGConnection::onEnterForeground();
    LocalNotification::cancelAll();
    countAppStart();
    director->resume();
    director->startAnimation();
    // Sent once the director runs again, whereas the background event goes out before anything
    // stops.
    director->getEventDispatcher().dispatchCustomEvent(Common::getEnterForegroundEventName());
}

}  // namespace app
