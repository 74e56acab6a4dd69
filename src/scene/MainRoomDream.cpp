// The dream sequence: a countdown, an omen over the cat, a balloon that rises and waits, and a
// ring of dream hairballs when it is tapped. Seven states of the room's state machine, driven
// by the room's update; the balloon's end-of-animation moves the states that wait for it.

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "model/DreamRules.h"
#include "model/GameData.h"
#include "scene/GameRules.h"
#include "scene/MainRoomLayer.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kFlashingSound = "sound/se/flashing.wav";

// The index comes from the game record, so it is checked against 0 to 11 before use; anything else
// is logged and falls back to the first image.
const char* dreamImageName(int index) {
    static constexpr std::array<const char*, 12> kImages = {
        "dream_tsuna.png", "dream_sushi.png", "dream_steak.png", "dream_mouse.png", "dream_fish.png",   "dream_birds.png",
        "dream_kedama.png", "dream_hurin.png", "dream_kotatsu.png", "dream_ninja.png", "dream_houki.png", "dream_roket.png"};
    if (index < 0 || index >= int(kImages.size())) {
        engine::logError("dream image %d unknown; the first is shown", index);
        return kImages[0];
    }
    return kImages[std::size_t(index)];
}

// The balloon's or the omen's animation; nothing when its layout is missing.
void play(engine::layout::Timeline* timeline, const char* animation, bool loop = false) {
    if (timeline) timeline->play(animation, loop);
}

}  // namespace

// -1 stands for no current state, so callers can compare the id without a null check.
int MainRoomLayer::getDreamStateId() const {
    const util::StateMachine::State* state = dreamMachine_.currentState();
    return state ? state->id : -1;
}

// Only a waiting balloon is sent away; in the other states the machine runs on. Hiding the omen
// does not end its state: its timer continues and the balloon still comes, while the omen stays
// hidden until its state is entered again.
void MainRoomLayer::clearDreamForHome() {
    if (getDreamStateId() == kDreamBalloonWait) dreamMachine_.setNext(kDreamBalloonOut);
    if (omenRoot_) omenRoot_->setVisible(false);
}

// The two nodes may have different parents, so the position goes from the anchor's parent to world
// space and from there into the node's parent. With a null or parentless node or anchor, such as
// when there is no current cat, the node stays where it was.
void MainRoomLayer::followAnchor(engine::Node* node, engine::Node* anchor) {
    if (!node || !anchor || !node->getParent() || !anchor->getParent()) return;
    node->setPosition(node->getParent()->convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
}

void MainRoomLayer::drawDreamAppearTime() {
    getGameData().rules.dreamAppearTime =
        engine::random().nextReal(GameData::kDreamAppearTimeMin, GameData::kDreamAppearTimeMax);
}

// The end of "in" leads to the wait, the end of "out" or "tap_out" to done. An end reported in
// another state is ignored, so the looping animation cannot end the wait.
void MainRoomLayer::onBalloonAnimationEnd() {
    switch (getDreamStateId()) {
        case kDreamBalloonIn: dreamMachine_.setNext(kDreamBalloonWait); break;
        case kDreamBalloonOut:
        case kDreamBalloonTapped: dreamMachine_.setNext(kDreamDone); break;
        default: break;
    }
}

void MainRoomLayer::initDreamState() {
    // The callbacks below capture this reference, so the record must stay at the same place for as
    // long as the machine runs.
    GameData::GameRulesData& record = getGameData().rules;
    // Looked up on each call, so the balloon follows whichever cat is current at that moment.
    auto dreamPoint = [this] {
        const CatSlot* cat = getCurrentCatSlot();
        return cat ? cat->getDreamPoint() : nullptr;
    };
    auto omenPoint = [this] {
        const CatSlot* cat = getCurrentCatSlot();
        return cat ? cat->getDreamOmenPoint() : nullptr;
    };

    util::StateMachine::State* countdown = dreamMachine_.createState(kDreamCountdown);
    // Picks where the countdown starts. After a dream that was made to appear early, it resumes
    // from the stored elapsed time or, if that is 0, from where the timer stopped. Otherwise it
    // starts at 0, unless isDreamTimerStarted is still set, in which case the stored elapsed time
    // continues. A set renew flag first draws a new appear time.
    countdown->onEnterFunc = [this, &record](util::StateMachine::State*) {
        util::setShown(omenRoot_, false);
        util::setShown(balloonRoot_, false);
        GameTimer& timer = rules_->dreamCountdownTimer;
        if (record.isDreamTapAppear) {
            record.isDreamTapAppear = false;
            if (record.dreamElapsedTime == 0) record.dreamElapsedTime = timer.elapsed();
        } else {
            if (record.isDreamAppearTimeRenew) {
                record.isDreamAppearTimeRenew = false;
                drawDreamAppearTime();
            }
            if (!record.isDreamTimerStarted) record.dreamElapsedTime = 0;
        }
        // The omen's time is taken off, so the balloon comes at the appear time itself. With an
        // appear time of 100 and an omen of 5, the countdown lasts 95; with 4 and 5 it is 0 and
        // the omen follows at once.
        timer.setDuration(std::max(0.0, record.dreamAppearTime - double(GameData::kDreamOmenPreviousTime)));
        timer.restart(record.dreamElapsedTime);
        record.isDreamTimerStarted = true;
    };
    // isDreamTapAppear cuts the countdown short but is not cleared here: the done state and the
    // next countdown still need to see it.
    countdown->onUpdateFunc = [this, &record](float) {
        rules_->dreamCountdownTimer.update();
        if (rules_->dreamCountdownTimer.isDone() || record.isDreamTapAppear) dreamMachine_.setNext(kDreamOmen);
    };

    util::StateMachine::State* omen = dreamMachine_.createState(kDreamOmen);
    omen->onEnterFunc = [this, omenPoint](util::StateMachine::State*) {
        rules_->omenTimer.setDuration(GameData::kDreamOmenPreviousTime);
        rules_->omenTimer.restart(0);
        followAnchor(omenRoot_, omenPoint());
        util::setShown(omenRoot_, true);
        play(omenTimeline_, "animation");
        util::AudioManager* audio = util::AudioManager::getInstance();
        audio->unloadSE(kFlashingSound);
        audio->playSE(kFlashingSound, false);
    };
    // The timer, not the animation, ends the omen. The anchor is followed each frame because the
    // cat can move.
    omen->onUpdateFunc = [this, omenPoint](float) {
        followAnchor(omenRoot_, omenPoint());
        rules_->omenTimer.update();
        if (rules_->omenTimer.isDone()) dreamMachine_.setNext(kDreamBalloonIn);
    };
    // The countdown has been used up, so the next normal one starts from 0.
    omen->onExitFunc = [this, &record] {
        record.isDreamTimerStarted = false;
        util::setShown(omenRoot_, false);
    };

    util::StateMachine::State* balloonIn = dreamMachine_.createState(kDreamBalloonIn);
    balloonIn->onEnterFunc = [this, &record, dreamPoint](util::StateMachine::State*) {
        setDreamParam();
        if (balloonImage_) balloonImage_->setTexture(std::string("image_ext/dream/") + dreamImageName(record.dreamImageIndex));
        play(balloonTimeline_, "in");
        followAnchor(balloonRoot_, dreamPoint());
        util::setShown(balloonRoot_, true);
    };
    // No timer here: onBalloonAnimationEnd() leaves this state when "in" has played.
    balloonIn->onUpdateFunc = [this, dreamPoint](float) { followAnchor(balloonRoot_, dreamPoint()); };

    util::StateMachine::State* wait = dreamMachine_.createState(kDreamBalloonWait);
    wait->onEnterFunc = [this, &record, dreamPoint](util::StateMachine::State*) {
        play(balloonTimeline_, "loop", true);
        followAnchor(balloonRoot_, dreamPoint());
        // Set only for the length of the wait. If the machine is started anew from a record left
        // in this state, the countdown draws a new appear time, as the done state would have done.
        record.isDreamAppearTimeRenew = true;
        rules_->balloonTimer.setDuration(GameData::kDreamWaitTime);
        rules_->balloonTimer.restart(0);
    };
    wait->onUpdateFunc = [this, dreamPoint](float) {
        followAnchor(balloonRoot_, dreamPoint());
        rules_->balloonTimer.update();
        if (rules_->balloonTimer.isDone()) dreamMachine_.setNext(kDreamBalloonOut);
    };
    wait->onExitFunc = [&record] { record.isDreamAppearTimeRenew = false; };

    util::StateMachine::State* out = dreamMachine_.createState(kDreamBalloonOut);
    // There is no update function here or in the tapped state, so the balloon leaves from where it
    // last was and no longer follows the cat.
    out->onEnterFunc = [this](util::StateMachine::State*) { play(balloonTimeline_, "out"); };

    util::StateMachine::State* tapped = dreamMachine_.createState(kDreamBalloonTapped);
    tapped->onEnterFunc = [this](util::StateMachine::State*) { play(balloonTimeline_, "tap_out"); };

    util::StateMachine::State* done = dreamMachine_.createState(kDreamDone);
    done->onEnterFunc = [this, &record](util::StateMachine::State*) {
        util::setShown(balloonRoot_, false);
        // An early dream keeps the appear time, because the countdown it interrupted is going to
        // be resumed.
        if (!record.isDreamTapAppear) drawDreamAppearTime();
    };
    done->onUpdateFunc = [this](float) { dreamMachine_.setNext(kDreamCountdown); };

    dreamMachine_.setNext(kDreamCountdown);
}

// The dream value is brought up to date before the hairballs that carry it are thrown. They are
// poured while the balloon is still in place, since the ring is laid around it; only then does the
// machine move on.
void MainRoomLayer::tapDream() {
    recomputeAutoHairballValue(*rules_);
    recomputeDreamHairballValue(*rules_);
    autoGather();
    pourDreamHairballs();
    dreamMachine_.setNext(kDreamBalloonTapped);
    util::AudioManager::getInstance()->playSE("sound/se/delusion.wav", false);
}
