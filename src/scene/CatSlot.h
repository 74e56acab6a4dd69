#pragma once
// CatSlot: one cat in the room, loaded once from its layout "cs/common/catNN.csb" and kept.
// It plays timeline animations chosen from the cat's table (CatAnimationTable): at the end of
// each animation the next one is drawn from how many hairballs are in the room and how long
// ago the cat was tapped; an entry may loop a random number of times, framed by an in- and an
// out-animation, and a touch ends the loop. Timeline events make the cat cry ("cry") and shed
// grooming hairballs ("grooming", handed to the room through a hook).
//
// The node handles point into the cat's layout, which the room's cat container retains; they
// stay valid while the room lives. A layout without "cat_root" or one of its four children is
// logged and the slot stays unloaded (the room goes on without the cat).

#include <array>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "scene/CatAnimationTable.h"

namespace engine {
class Node;
namespace layout {
class Timeline;
}
}  // namespace engine

class CatSlot {
public:
    struct Hooks {
        // Hairballs in the room that are not free.
        std::function<int()> activeHairballs;
        // A grooming event: where the hairballs start (world space) and whether it is the
        // arm grooming (slower hairballs).
        std::function<void(engine::Vec2 origin, bool arm)> grooming;
    };

    // Loads cat index `catIndex` (0 to 14) into `container`. False (logged) when it cannot be
    // shown.
    bool load(int catIndex, engine::Node* container, Hooks hooks);
    bool isLoaded() const { return catRoot_ != nullptr; }

    // The first animation: the start entry of the cat's status (clamped to the start list).
    void startFirstAnimation(int status);
    // Draws and plays the next animation (the end of each animation calls this).
    void playNextAnimation();
    // Another cat takes the room: hidden with its emotion, its timeline stopped, its animation
    // state cleared. startFirstAnimation() brings it back.
    void leave();
    // A tap or a stroke: a running loop ends at the next end of animation.
    void markTouched() { touched_ = true; }

    engine::Node* getLayoutRoot() const { return layoutRoot_; }
    engine::Node* getCatRoot() const { return catRoot_; }
    engine::Node* getDreamPoint() const { return dreamPoint_; }
    engine::Node* getDreamOmenPoint() const { return dreamOmenPoint_; }
    engine::Node* getTapArea() const { return tapArea_; }
    engine::layout::Timeline* getTimeline() const { return timeline_; }
    float getBaseScale() const { return baseScale_; }
    int getLoopCount() const { return loopCount_; }
    bool isLooping() const { return looping_; }
    bool isTouched() const { return touched_; }
    bool isEmotion() const { return emotion_; }
    const std::string& getAnimationName() const { return animationName_; }
    int getCatNo() const { return catNo_; }

private:
    void onFrameEvent(const std::string& event, engine::Node* node);
    // The emotion draw of an Anim: never for rate 0, else rate >= a draw of 1 to 100.
    static bool drawEmotion(const CatAnim& anim);
    void play();

    Hooks hooks_;
    CatAnimationTable table_;
    std::string sourceName_;
    int catNo_ = 0;
    engine::Node* layoutRoot_ = nullptr;
    engine::Node* catRoot_ = nullptr;
    engine::Node* emotionNode_ = nullptr;
    engine::Node* dreamPoint_ = nullptr;
    engine::Node* dreamOmenPoint_ = nullptr;
    engine::Node* tapArea_ = nullptr;
    engine::layout::Timeline* timeline_ = nullptr;
    float baseScale_ = 1.0f;

    int startIndex_ = -1;
    const CatAnimTableEntry* currentTable_ = nullptr;
    const CatAnimInfo* currentInfo_ = nullptr;
    int loopCount_ = 0;
    bool looping_ = false;
    bool touched_ = false;
    std::string animationName_;
    // The cry of each crying animation in this cat's voice, made once (a cry then allocates nothing).
    std::array<std::string, 3> crySounds_;
    bool emotion_ = false;
    bool reportedNoEntry_ = false;
};

// The cry sound of a cat number for the animation playing: "sound/se/cat_cry_%s%s.wav" with the
// animation's cry and the cat's voice; "" when that animation has no cry.
std::string catCrySoundPath(const std::string& animationName, int catNo);
