/*
 * Drives the home screen's popups as a state machine. With no popup running, update() has scan()
 * turn the game record into pending flags, takeFirstPending() turns one flag into a state, and
 * enter() shows what belongs to it. Closing comes back through callbacks into onPopupClosed(),
 * which scans again and moves on to another popup or fades the background out. state_ acts as the
 * lock: while it is not 0, update() starts nothing new. index_ carries the entry found by scan()
 * to the goods and story popups.
 */
#include "scene/HomePopupChain.h"

#include <utility>

#include "app/config/Common.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/storage/KeyValueStore.h"
#include "menus/StoryUnLockLayer.h"
#include "model/AddOnRules.h"
#include "model/BoostInducementRules.h"
#include "model/CatGoodsRules.h"
#include "model/GameData.h"
#include "platform/ADGConnection.h"
#include "scene/NewGoodsMakeFinishLayer.h"
#include "scene/SimpleTutorialLayer.h"
#include "util/AudioManager.h"
#include "util/ReviewDialogLayer.h"

namespace {

// The numbers run in threes: background, popup, and popup + 1 for closing, which has no name here.
// enter() and onPopupClosed() step with + 1, so each group has to stay consecutive.
enum State {
    kNone = 0,
    kNewGoodsBackground = 1,
    kNewGoods = 2,
    kStoryBackground = 4,
    kStory = 5,
    kReviewBackground = 7,
    kReview = 8,
    kTutorialBackground = 10,
    kTutorial = 11,
    kInterstitial = 13,
};

}  // namespace

void HomePopupChain::update(bool atHome) {
    if (state_ == kNone && atHome) {
        scan();
        const int next = takeFirstPending(true);
        if (next != kNone) {
            enter(next);
        } else {
            checkBoostInducementStart();
        }
    }
    // Counts whether or not the player is at home. The frame that sets 30 already takes it to 29
    // here, so it reaches -1 and finishes 30 frames later.
    if (interstitialClosed_ && --interstitialCountdown_ < 0) {
        interstitialClosed_ = false;
        interstitialCountdown_ = 0;
        finishInterstitial();
    }
}

// The interstitial adds no node to the host, so it does not cover home although it holds the
// chain.
bool HomePopupChain::coversHome() const { return state_ != kNone && state_ != kInterstitial; }

void HomePopupChain::onMenuShown() { finishInterstitial(); }

void HomePopupChain::finishInterstitial() {
    // Only the interstitial state holds an unfinished one: whichever of the menu and the
    // countdown comes first finishes it, the other finds nothing left to do.
    if (state_ != kInterstitial) return;
    ADGConnection::finishADGInterstitial();
    state_ = kNone;
}

// The stored count runs down to the next interstitial. Were the maximum 3, two presses would store
// 2 and 1, and the third, finding 1, would ask for the ad and store 3 again. With nothing stored
// the count reads 0, so that press asks too. While a boost is offered the count runs on below 0,
// and the first press after the offer then asks at once.
void HomePopupChain::countHomePress() {
    engine::KeyValueStore& store = engine::keyValueStore();
    const auto count = store.getInteger(Common::getKeyInterstitialLoadCount(), 0);
    auto next = count - 1;
    if ((count == 1 || next < 0) && readGameData().boostInducementType == 0) {
        next = Common::getInterstitialLoadCountMax();
        interstitialPending_ = true;
    }
    store.setInteger(Common::getKeyInterstitialLoadCount(), next);
}

void HomePopupChain::scan() {
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        // Stops at the lowest entry whose goods is unlocked and whose story is not opened; later
        // ones wait for another scan. Both flags raised here are about this one entry, because
        // there is a single index_.
        if (getStoryData(i).isOpened || !getGoodsData(i).isUnlocked) continue;
        storyPending_ = true;
        index_ = i;
        if (!getGoodsData(i).isAnnounced) newGoodsPending_ = true;
        break;
    }
    GameData& data = getGameData();
    // A player who has never tapped starts the tutorial; one who has keeps playing without it.
    if (data.tutorialStep == 0 && data.record.tapCountTotal.isZero()) data.tutorialStep = 1;
    bool ready = false;
    switch (data.tutorialStep) {
        case 1:
            ready = data.tapCount >= getTutorialTapCount();
            break;
        case 2:
            ready = isCanLevelUpCat(0);
            break;
        case 3:
            if (isEnableAddOnTapInfinity()) {
                // ready stays false here, so step 4 is first looked at by the next scan.
                ++data.tutorialStep;  // taps never run out: nothing to explain
            } else {
                ready = data.tapHairballEmptyCount >= getTutorialHairballEmptyCount();
            }
            break;
        case 4:
            ready = getGoodsData(0).isUnlocked;
            break;
        default:
            break;
    }
    if (ready) tutorialPending_ = true;
}

void HomePopupChain::enter(int state) {
    state_ = state;
    switch (state) {
        case kNewGoodsBackground:
        case kStoryBackground:
        case kReviewBackground:
        case kTutorialBackground:
            showDialogBackground(state + 1);
            break;
        case kNewGoods:
            showNewGoods();
            break;
        case kStory:
            showStory();
            break;
        case kReview:
            showReviewDialog();
            break;
        case kTutorial:
            showTutorial();
            break;
        case kNewGoods + 1:
        case kStory + 1:
        case kReview + 1:
        case kTutorial + 1:
            closeDialogBackground();
            break;
        case kInterstitial:
            showInterstitial();
            break;
        default:
            engine::logError("HomePopupChain: no popup state %d", state);
            state_ = kNone;
            break;
    }
}

int HomePopupChain::takeFirstPending(bool interstitialToo) {
    // The order is the priority. Goods come before their story because one scan can raise both.
    // Only the flag taken is cleared: with both pending, the first call gives 1 and the next gives
    // 4.
    const std::pair<bool*, int> order[] = {{&newGoodsPending_, kNewGoodsBackground},
                                           {&storyPending_, kStoryBackground},
                                           {&reviewPending_, kReviewBackground},
                                           {&tutorialPending_, kTutorialBackground},
                                           {&interstitialPending_, kInterstitial}};
    for (const auto& [pending, state] : order) {
        // A skipped interstitial keeps its flag, so update() can take it once the background is
        // gone.
        if (!*pending || (state == kInterstitial && !interstitialToo)) continue;
        *pending = false;
        return state;
    }
    return kNone;
}

// Called with state_ still on the popup's own number. If the goods popup (2) closes with a story
// pending, takeFirstPending() gives 4 and the chain enters 5, leaving out the fade in; with
// nothing pending it enters 3.
void HomePopupChain::onPopupClosed() {
    const int closedState = state_;
    scan();
    // The next popup on the same background (the state after its background's), or the
    // background goes.
    const int next = takeFirstPending(false);
    enter(next != kNone ? next + 1 : closedState + 1);
}

void HomePopupChain::showDialogBackground(int next) {
    if (dialogBackground_) {
        enter(next);
        return;
    }
    engine::Node* background = engine::layout::loadNode(Common::getLayoutDirCommon("dialog_bg_layer.csb"));
    if (background == nullptr) {  // logged by the loader; the popups come without it
        enter(next);
        return;
    }
    dialogBackground_.reset(background);
    host_->addChild(background, kPopupZOrder);
    // Starts transparent so that the fade has something to bring in. state_ stays on the
    // background's number until the fade ends, so no frame in between can start another popup.
    background->setOpacity(0);
    background->runAction(engine::Sequence::create(engine::FadeIn::create(Common::getMenuChangeActionDuration()),
                                                   engine::CallFunc::create([this, next] { enter(next); })));
}

void HomePopupChain::closeDialogBackground() {
    if (!dialogBackground_) {
        state_ = kNone;
        return;
    }
    dialogBackground_->runAction(engine::Sequence::create(
        engine::FadeOut::create(Common::getMenuChangeActionDuration()), engine::CallFunc::create([this] {
            // This runs from an action of the background itself, so the local reference keeps the
            // node alive until it has left its parent. state_ returns to 0 last, which holds back
            // new popups during the fade.
            engine::RefPtr<engine::Node> background = dialogBackground_;
            dialogBackground_.reset();
            background->removeFromParent();
            state_ = kNone;
        })));
}

template <typename Popup>
void HomePopupChain::addPopup(Popup* popup, const char* what) {
    if (popup == nullptr) {
        engine::logError("HomePopupChain: the %s popup cannot be shown; going on without it", what);
        onPopupClosed();
        return;
    }
    popup->setCloseCallback([this] { onPopupClosed(); });
    host_->addChild(popup, kPopupZOrder);
}

void HomePopupChain::showNewGoods() {
    // Marked before the popup is made: if making it fails, onPopupClosed() scans at once and would
    // otherwise raise the same goods again.
    getGoodsData(index_).isAnnounced = true;
    addPopup(NewGoodsMakeFinishLayer::create(index_), "new goods");
}

void HomePopupChain::showStory() {
    openStory(index_);
    Common::analyticsSendEvent("GameCount", "UnlockStory", std::to_string(index_ + 1), 1);
    requestSNSBoostInducement();
    addPopup(StoryUnLockLayer::create(index_), "story");
}

void HomePopupChain::showTutorial() {
    GameData& data = getGameData();
    SimpleTutorialLayer* popup = SimpleTutorialLayer::create(data.tutorialStep);
    // Moved on even when the popup could not be made, so the scan that follows looks at the next
    // step. The popup is created first because it needs the old number.
    ++data.tutorialStep;
    addPopup(popup, "tutorial");
}

void HomePopupChain::showReviewDialog() {
    util::ReviewDialogLayer* dialog = util::ReviewDialogLayer::create();
    if (dialog == nullptr || !dialog->setup(Common::getLayoutDirLanguage("review_dialog_layer.csb"))) {
        engine::logError("HomePopupChain: the review dialog cannot be shown; going on without it");
        onPopupClosed();
        return;
    }
    // Each answer takes the dialog away and lets the chain go on; yes and no are for good.
    auto answer = [this, dialog](bool forGood, bool toStorePage) {
        // The lambda captures a plain pointer, so keep is what holds the dialog while it is
        // removed from inside its own callback.
        return [this, dialog, forGood, toStorePage] {
            engine::RefPtr<util::ReviewDialogLayer> keep(dialog);
            dialog->removeFromParent();
            util::playMenuButtonSE();
            onPopupClosed();
            if (toStorePage) Common::openAppPageURL();
            if (forGood) engine::keyValueStore().setBool(Common::getKeyIsDisableReviewDialog(), true);
        };
    };
    dialog->setResultFuncYes(answer(true, true));
    dialog->setResultFuncAgain(answer(false, false));
    dialog->setResultFuncNo(answer(true, false));
    host_->addChild(dialog, kPopupZOrder);
}

void HomePopupChain::showInterstitial() {
    // Only sets the flag and the count; finishInterstitial() leaves the state later. A second call
    // just starts the 30 frames over.
    auto closed = [this] {
        interstitialClosed_ = true;
        interstitialCountdown_ = kInterstitialClosedFrames;
    };
    ADGConnection::initADGInterstitial(Common::getAdIdInterstitial(), 0, 0, 4,
                                       [closed](const std::string& event, const std::string&) {
                                           if (event == "ADGInterstitialClose") closed();
                                       });
    // The facade never reports the ad: the chain goes on as if it had closed at once.
    closed();
}
