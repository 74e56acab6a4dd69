/*
 * Loads one cat's layout and keeps its animations going as a chain. startFirstAnimation sets the
 * chain off, and from then on each animation end calls playNextAnimation, which either goes on
 * with the current entry's loop or chooses a new entry from the table. currentInfo_ and
 * currentTable_ point into table_, so table_ must not change while they are in use. Events inside
 * an animation come back through onFrameEvent, as cries played here or as grooming passed to the
 * owner's hook. Nothing plays before load has succeeded.
 */
#include "scene/CatSlot.h"

#include <algorithm>
#include <array>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/layout/LayoutLoader.h"
#include "model/GameData.h"
#include "util/AudioManager.h"

namespace {

constexpr const char* kArmGrooming = "arm_grooming";

int drawPercent() { return engine::random().nextInt(1, 100); }

const char* crySuffix(int catNo) {
    // Voice by cat number: 0 kitten, 1 and 3 plain, 2 fat, 4 the old gentleman.
    static constexpr std::array<int, 15> kVariant = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 0, 1, 4, 1, 3};
    // Cat numbers start at 1: cat 6 reads place 5, variant 2, and gets "_fat"; cat 13 reads place
    // 12, variant 4, and gets "_jb". A number outside the list gets the plain voice.
    if (catNo < 1 || catNo > int(kVariant.size())) return "";
    switch (kVariant[std::size_t(catNo - 1)]) {
        case 0: return "_kitten";
        case 2: return "_fat";
        case 4: return "_jb";
        default: return "";
    }
}

struct CryingAnimation {
    const char* animation;
    const char* cry;
};
constexpr std::array<CryingAnimation, 3> kCryingAnimations = {
    {{"idol_joy", "joy"}, {"idol_relax", "relax"}, {"sleep_joy", "sleep_joy"}}};

}  // namespace

std::string catCrySoundPath(const std::string& animationName, int catNo) {
    // "idol_joy" for cat 6 gives "sound/se/cat_cry_joy_fat.wav"; an animation outside the table
    // gives an empty path.
    for (const CryingAnimation& crying : kCryingAnimations) {
        if (animationName == crying.animation) {
            return engine::formatString("sound/se/cat_cry_%s%s.wav", crying.cry, crySuffix(catNo));
        }
    }
    return {};
}

bool CatSlot::load(int catIndex, engine::Node* container, Hooks hooks) {
    hooks_ = std::move(hooks);
    catNo_ = catArrayIndexToCatNo(catIndex);
    sourceName_ = Common::getLayoutDirCommon(engine::formatString("cat%02d.csb", catNo_));
    engine::layout::LoadedLayout loaded = engine::layout::loadLayout(sourceName_);
    if (!loaded || !container) return false;

    engine::Node* catRoot = loaded.node->getChildByName("cat_root");
    engine::Node* emotion = catRoot ? catRoot->getChildByName("emotion") : nullptr;
    engine::Node* dreamPoint = catRoot ? catRoot->getChildByName("dream_point") : nullptr;
    engine::Node* omenPoint = catRoot ? catRoot->getChildByName("dream_omen_point") : nullptr;
    engine::Node* tapArea = catRoot ? catRoot->getChildByName("tap_area") : nullptr;
    // Checked before the layout is added or a handle stored, so a failed load leaves the container
    // and the node handles as they were.
    if (!catRoot || !emotion || !dreamPoint || !omenPoint || !tapArea) {
        engine::logError("%s: needs cat_root with emotion, dream_point, dream_omen_point and tap_area; the room "
                         "goes on without this cat",
                         sourceName_.c_str());
        return false;
    }
    container->addChild(loaded.node);
    layoutRoot_ = loaded.node;
    timeline_ = loaded.timeline;
    catRoot_ = catRoot;
    emotionNode_ = emotion;
    dreamPoint_ = dreamPoint;
    dreamOmenPoint_ = omenPoint;
    tapArea_ = tapArea;
    baseScale_ = catRoot->getScale();
    // Both handlers capture this, so the slot must neither move nor die while the timeline can
    // still call them.
    timeline_->setFrameEventHandler([this](const std::string& event, engine::Node* node) { onFrameEvent(event, node); });
    timeline_->setAnimationEndHandler([this](const std::string&) { playNextAnimation(); });
    // An unreadable table comes back empty and does not fail the load: the cat is there, but
    // playNextAnimation finds nothing to play.
    table_ = CatAnimationTable::load(engine::formatString("setting/animation/cat%02d.xml", catNo_));
    // Built once here, in the order of kCryingAnimations, so that a cry event needs no string
    // formatting; onFrameEvent relies on the same index.
    for (std::size_t i = 0; i < kCryingAnimations.size(); ++i) {
        crySounds_[i] = catCrySoundPath(kCryingAnimations[i].animation, catNo_);
    }
    return true;
}

void CatSlot::leave() {
    if (!isLoaded()) return;
    layoutRoot_->setVisible(false);
    emotionNode_->setVisible(false);
    timeline_->stop();
    // Cleared so that a later start chooses a new entry and does not finish the old loop.
    looping_ = false;
    emotion_ = false;
    touched_ = false;
    loopCount_ = 0;
}

void CatSlot::startFirstAnimation(int status) {
    if (!isLoaded()) return;
    layoutRoot_->setVisible(true);
    if (table_.start.empty()) {
        engine::logError("%s: the animation table has no start list", sourceName_.c_str());
        // With -1 the first animation comes from the tables, like the later ones.
        startIndex_ = -1;
    } else {
        // With five start entries, status 7 uses entry 4 and is logged.
        startIndex_ = std::clamp(status, 0, int(table_.start.size()) - 1);
        if (startIndex_ != status) {
            engine::logError("%s: no start entry for status %d; entry %d used", sourceName_.c_str(), status,
                             startIndex_);
        }
    }
    playNextAnimation();
}

// A rate of 30 shows the emotion for draws 1 to 30; 100 shows it on every draw, and 0 never does
// and takes no draw.
bool CatSlot::drawEmotion(const CatAnim& anim) { return anim.emotionRate != 0 && anim.emotionRate >= drawPercent(); }

void CatSlot::playNextAnimation() {
    if (!isLoaded()) return;
    if (looping_ && currentInfo_) {
        const int r = drawPercent();
        // The first round always plays, even after a touch. From then on, a loopContinueRate of 70
        // goes on for a draw of 40 and stops for 71, and a touch stops it whatever the draw.
        if (loopCount_ < 1 || (r <= currentInfo_->loopContinueRate && !touched_)) {
            const CatAnim* anim = pickAnim(*currentInfo_, drawPercent());
            // front() is valid because the table reader drops entries without an anim.
            if (!anim) anim = &currentInfo_->anims.front();
            animationName_ = anim->name;
            emotion_ = drawEmotion(*anim);
            loopCount_ += 1;
        } else {
            // The out animation is the entry's last: with looping_ off, its end leads to the
            // choice of a new entry below.
            looping_ = false;
            animationName_ = currentInfo_->outAnimName;
            emotion_ = false;
        }
        play();
        return;
    }

    const CatAnimInfo* info = nullptr;
    if (startIndex_ >= 0) {
        info = &table_.start[std::size_t(startIndex_)];
        // The start entry serves once; later choices go through the tables.
        startIndex_ = -1;
    } else {
        // The tap was stamped on the wall clock: a date set back since counts as a tap just now.
        const double sinceTap = std::max(0.0, engine::clockNow() - readGameData().rules.lastTapTime);
        const int active = hooks_.activeHairballs ? hooks_.activeHairballs() : 0;
        // When no table fits, the one used last stays in force.
        if (const CatAnimTableEntry* table = table_.findTable(active, sinceTap)) currentTable_ = table;
        if (currentTable_) {
            info = pickAnimInfo(currentTable_->animInfos, drawPercent());
            // A draw in no slice (rates under 100, or an entry left out) keeps the cat as it was.
            if (!info) info = currentInfo_ ? currentInfo_ : (currentTable_->animInfos.empty() ? nullptr : &currentTable_->animInfos.front());
        }
    }
    if (!info) {
        if (!reportedNoEntry_) engine::logError("%s: the animation table gives nothing to play", sourceName_.c_str());
        // Logged once per slot, since each further attempt would repeat the message. Nothing is
        // played, so the chain rests until it is called again.
        reportedNoEntry_ = true;
        return;
    }
    currentInfo_ = info;
    loopCount_ = 0;
    touched_ = false;
    // With both names the in animation opens, rounds of anims follow and the out animation closes.
    if (!info->inAnimName.empty() && !info->outAnimName.empty()) {
        looping_ = true;
        animationName_ = info->inAnimName;
        emotion_ = false;
    } else {
        // With an out name alone, the first anim takes the opening place and the loop follows.
        // With no out name, that anim plays once and its end chooses a new entry. The first anim
        // is taken by position, without a draw on the rates.
        looping_ = !info->outAnimName.empty();
        const CatAnim& first = info->anims.front();
        animationName_ = first.name;
        emotion_ = drawEmotion(first);
    }
    play();
}

void CatSlot::play() {
    timeline_->play(animationName_, true);
    emotionNode_->setVisible(emotion_);
}

void CatSlot::onFrameEvent(const std::string& event, engine::Node* node) {
    if (event == "cry") {
        // loopCount_ is 0 for the opening animation and 1 for the first round, so cries stop from
        // the second round on and a long loop does not repeat them.
        if (loopCount_ > 1) return;
        for (std::size_t i = 0; i < kCryingAnimations.size(); ++i) {
            if (animationName_ == kCryingAnimations[i].animation) {
                util::AudioManager::getInstance()->playSE(crySounds_[i], false);
            }
        }
    } else if (event == "grooming") {
        if (!node || !hooks_.grooming) return;
        engine::Node* parent = node->getParent();
        // A node's position is given in its parent's space, so the parent does the conversion;
        // without a parent it is passed on as it is.
        const engine::Vec2 origin = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
        hooks_.grooming(origin, animationName_ == kArmGrooming);
    }
}
