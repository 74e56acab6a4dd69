/*
 * Runs the room's dream as a cycle of states, each set up once in start() by enter, update and
 * exit handlers. Timers end the countdown, the omen and the wait, while the end of a balloon
 * animation ends the rise and the two ways of leaving. Progress is kept in the game record, whose
 * flags tell the countdown whether to go on from a stored time or begin at zero. bind() has to
 * come before the first update, because the handlers use the timers and the cat lookup it stores.
 */
#include "scene/DreamSequence.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "model/DreamRules.h"
#include "model/GameData.h"
#include "scene/CatSlot.h"
#include "scene/GameRules.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"

namespace {

constexpr const char* kFlashingSound = "sound/se/flashing.wav";
constexpr const char* kTappedSound = "sound/se/delusion.wav";
constexpr float kPressedBalloonScale = 0.9f;

// An index outside 0 to 11 is logged and falls back to the first picture, so 12 or -1 still gives
// a name that can be loaded.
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

// Puts node where anchor stands, in node's parent's space; nothing when either is missing.
void followAnchor(engine::Node* node, const engine::Node* anchor) {
    if (!node || !anchor || !node->getParent() || !anchor->getParent()) return;
    // A node's position is given in its parent's space, and the two nodes hang under different
    // parents. The point therefore goes from the anchor's parent to world space and from there
    // into the node's parent.
    node->setPosition(node->getParent()->convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
}

}  // namespace

void DreamSequence::bind(engine::layout::LoadedLayout balloon, engine::layout::LoadedLayout omen, GameRules* rules,
                         CurrentCat currentCat) {
    rules_ = rules;
    currentCat_ = std::move(currentCat);
    balloonRoot_ = balloon.node;
    balloonTimeline_ = balloon.timeline;
    if (balloonRoot_) {
        balloon_ = balloonRoot_->getChildByName("//balloon_1");
        balloonImage_ = balloon_ ? balloon_->getChildByName<engine::Sprite>("image") : nullptr;
        if (!balloon_ || !balloonImage_) engine::logError("dream_balloon.csb: needs balloon_1 with its image");
        balloonTimeline_->setAnimationEndHandler([this](const std::string&) { onBalloonAnimationEnd(); });
    }
    omenRoot_ = omen.node;
    omenTimeline_ = omen.timeline;
}

int DreamSequence::getStateId() const {
    const util::StateMachine::State* state = machine_.currentState();
    return state ? state->id : -1;
}

// The balloon is also visible while it rises and leaves, so a non-null result does not mean it is
// waiting; isBalloonWaiting() tells that.
const engine::Node* DreamSequence::getShownBalloon() const {
    // A hidden balloon is not there to be touched.
    return balloon_ && balloonRoot_->isVisible() ? balloon_ : nullptr;
}

// The scale goes on the layout's root and no state resets it, so every press needs a matching call
// with false.
void DreamSequence::setBalloonPressed(bool pressed) {
    if (balloonRoot_) balloonRoot_->setScale(pressed ? kPressedBalloonScale : 1.0f);
}

void DreamSequence::update(float dt) { machine_.update(dt); }

// The state is not checked here, so call it only while isBalloonWaiting() holds; from another
// state it would cut that state short.
void DreamSequence::leaveTapped() {
    machine_.setNext(kDreamBalloonTapped);
    util::AudioManager::getInstance()->playSE(kTappedSound, false);
}

// Only a waiting balloon is sent away. A running omen keeps its state and its timer but stays
// hidden, since it is shown only on entering the state; the balloon that follows then rises over
// the new cat.
void DreamSequence::clearForCatChange() {
    if (isBalloonWaiting()) machine_.setNext(kDreamBalloonOut);
    if (omenRoot_) omenRoot_->setVisible(false);
}

// Changes only the record; the running timer keeps its duration until the countdown is entered
// again.
void DreamSequence::drawDreamAppearTime() {
    getGameData().rules.dreamAppearTime =
        engine::random().nextReal(GameData::kDreamAppearTimeMin, GameData::kDreamAppearTimeMax);
}

// The state, not the animation's name, decides what follows. An end reported while the balloon
// waits falls to the default, so the looping animation never moves the sequence on.
void DreamSequence::onBalloonAnimationEnd() {
    switch (getStateId()) {
        case kDreamBalloonIn: machine_.setNext(kDreamBalloonWait); break;
        case kDreamBalloonOut:
        case kDreamBalloonTapped: machine_.setNext(kDreamDone); break;
        default: break;
    }
}

void DreamSequence::start() {
    // The handlers hold a reference to the live record, so a dream requested elsewhere through
    // isDreamTapAppear is noticed at the countdown's next update.
    GameData::GameRulesData& record = getGameData().rules;
    // The cat is looked up at each call instead of being kept, so the balloon follows whichever
    // cat is current. Without a cat the anchor is null and followAnchor() leaves the position
    // alone.
    auto dreamPoint = [this] {
        const CatSlot* cat = currentCat_();
        return cat ? cat->getDreamPoint() : nullptr;
    };
    auto omenPoint = [this] {
        const CatSlot* cat = currentCat_();
        return cat ? cat->getDreamOmenPoint() : nullptr;
    };

    util::StateMachine::State* countdown = machine_.createState(kDreamCountdown);
    countdown->onEnterFunc = [this, &record](util::StateMachine::State*) {
        util::setShown(omenRoot_, false);
        util::setShown(balloonRoot_, false);
        GameTimer& timer = rules_->dreamCountdownTimer;
        // The flag is still set when a requested dream has just run its course. The countdown then
        // takes up its old progress: interrupted at 40 seconds, it goes on from 40.
        if (record.isDreamTapAppear) {
            record.isDreamTapAppear = false;
            if (record.dreamElapsedTime == 0) record.dreamElapsedTime = timer.elapsed();
        } else {
            // The wait sets this flag on entry and clears it on exit. Found set here, it means a
            // balloon was waiting and never left, so its appear time is used up and a new one is
            // drawn.
            if (record.isDreamAppearTimeRenew) {
                record.isDreamAppearTimeRenew = false;
                drawDreamAppearTime();
            }
            // isDreamTimerStarted says that the stored progress belongs to an unfinished
            // countdown. After an ordinary omen it is false and the count begins at zero.
            if (!record.isDreamTimerStarted) record.dreamElapsedTime = 0;
        }
        // The omen's length is taken off so that the balloon, not the omen, comes at
        // dreamAppearTime: with a time of 60 and an omen of 5, the countdown lasts 55. The floor
        // of zero covers an appear time shorter than the omen.
        timer.setDuration(std::max(0.0, record.dreamAppearTime - double(GameData::kDreamOmenPreviousTime)));
        timer.restart(record.dreamElapsedTime);
        record.isDreamTimerStarted = true;
    };
    countdown->onUpdateFunc = [this, &record](float) {
        GameTimer& timer = rules_->dreamCountdownTimer;
        timer.update();
        if (timer.isDone()) {
            machine_.setNext(kDreamOmen);
        } else if (record.isDreamTapAppear) {
            // A requested dream interrupts the countdown: where it stood is what it goes on from,
            // not what the record kept at the last move to the background.
            record.dreamElapsedTime = timer.elapsed();
            machine_.setNext(kDreamOmen);
        }
    };

    util::StateMachine::State* omen = machine_.createState(kDreamOmen);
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
    omen->onUpdateFunc = [this, omenPoint](float) {
        // Followed every frame, because the anchor can move with the cat's animation or change
        // with the cat.
        followAnchor(omenRoot_, omenPoint());
        rules_->omenTimer.update();
        if (rules_->omenTimer.isDone()) machine_.setNext(kDreamBalloonIn);
    };
    // The countdown counts as unfinished until the omen is over, so a record saved during the omen
    // still carries its progress.
    omen->onExitFunc = [this, &record] {
        record.isDreamTimerStarted = false;
        util::setShown(omenRoot_, false);
    };

    util::StateMachine::State* balloonIn = machine_.createState(kDreamBalloonIn);
    balloonIn->onEnterFunc = [this, &record, dreamPoint](util::StateMachine::State*) {
        // The dream's parameters are settled first, because the picture is then picked by the
        // record's dreamImageIndex.
        setDreamParam();
        if (balloonImage_) balloonImage_->setTexture(std::string("image_ext/dream/") + dreamImageName(record.dreamImageIndex));
        play(balloonTimeline_, "in");
        followAnchor(balloonRoot_, dreamPoint());
        // Shown only after the picture, the animation and the position are set, so the previous
        // dream's balloon does not flash up.
        util::setShown(balloonRoot_, true);
    };
    balloonIn->onUpdateFunc = [this, dreamPoint](float) { followAnchor(balloonRoot_, dreamPoint()); };

    util::StateMachine::State* wait = machine_.createState(kDreamBalloonWait);
    wait->onEnterFunc = [this, &record, dreamPoint](util::StateMachine::State*) {
        play(balloonTimeline_, "loop", true);
        followAnchor(balloonRoot_, dreamPoint());
        // Marks the current appear time as spent for as long as the balloon waits, in case the
        // record is saved and the wait is never left.
        record.isDreamAppearTimeRenew = true;
        rules_->balloonTimer.setDuration(GameData::kDreamWaitTime);
        rules_->balloonTimer.restart(0);
    };
    wait->onUpdateFunc = [this, dreamPoint](float) {
        followAnchor(balloonRoot_, dreamPoint());
        rules_->balloonTimer.update();
        if (rules_->balloonTimer.isDone()) machine_.setNext(kDreamBalloonOut);
    };
    wait->onExitFunc = [&record] { record.isDreamAppearTimeRenew = false; };

    // Neither this state nor the tapped one has an update handler: the balloon leaves from where
    // it last stood, even if the cat changes meanwhile.
    util::StateMachine::State* out = machine_.createState(kDreamBalloonOut);
    out->onEnterFunc = [this](util::StateMachine::State*) { play(balloonTimeline_, "out"); };

    util::StateMachine::State* tapped = machine_.createState(kDreamBalloonTapped);
    tapped->onEnterFunc = [this](util::StateMachine::State*) { play(balloonTimeline_, "tap_out"); };

    util::StateMachine::State* done = machine_.createState(kDreamDone);
    done->onEnterFunc = [this, &record](util::StateMachine::State*) {
        util::setShown(balloonRoot_, false);
        // A requested dream only interrupted the countdown, so the appear time stays and the rest
        // of it is still to run. The request flag must survive until the countdown is entered,
        // which reads and clears it.
        if (!record.isDreamTapAppear) drawDreamAppearTime();
    };
    done->onUpdateFunc = [this](float) { machine_.setNext(kDreamCountdown); };

    machine_.setNext(kDreamCountdown);
}
