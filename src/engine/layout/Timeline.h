#pragma once
// A layout file's timeline: named animations (frame ranges at 60 frames a second) that move
// the file's nodes through their key frames, with event frames and an end-of-animation call.
//
// Playing: play() puts the head on the animation's start frame, applies it and fires its
// events at once; the head then moves a frame every 1/60 s while the layout's root runs. Each
// time the head reaches the end frame, that frame's events fire, then the end handler is called;
// played once the animation stops there, looping the head is at the start frame again in the
// same moment (one turn lasts end - start frames). Handlers may play, stop, or remove and
// destroy the layout. Details and the file format: docs/layout-format.md.
//
// Ownership: the layout's root node owns its timeline; a Timeline* handle is valid while the
// root lives. The timeline retains the nodes its tracks move (the root excepted).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutDescription.h"

namespace engine {
class Node;
}

namespace engine::layout {

class Timeline : public Ref {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    // The node is the track's node; the name is the event's.
    using FrameEventHandler = std::function<void(const std::string& eventName, Node* node)>;
    // The name is the animation's.
    using AnimationEndHandler = std::function<void(const std::string& animationName)>;

    // Binds the tracks to nodes under `root` (tracks whose node is missing are logged and left
    // out). `root` is the node that will own the timeline. Never null.
    static Timeline* create(const TimelineDesc& desc, Node* root, const std::string& sourceName);
    ~Timeline() override;

    // False (logged, nothing changes) when the file has no animation of that name.
    bool play(const std::string& animationName, bool loop);
    // Leaves the nodes as they are.
    void stop();

    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    // The head's absolute frame number.
    int getCurrentFrame() const { return frame_; }
    // The timeline's whole length in frames.
    int getDuration() const { return desc_.duration; }
    // The animation last played ("" before any).
    const std::string& getCurrentAnimationName() const { return animation_; }
    bool hasAnimation(const std::string& animationName) const;
    // Frames of one animation (end - start); -1 when the file has none of that name.
    int getAnimationDuration(const std::string& animationName) const;

    void setFrameEventHandler(FrameEventHandler handler) { frameEventHandler_ = std::move(handler); }
    void setAnimationEndHandler(AnimationEndHandler handler) {
        animationEndHandler_ = std::move(handler);
    }

    // Moves the head by `dt` seconds; the root's schedule calls it every frame while playing.
    void step(float dt);
    // Applies one frame to every track without firing events or changing the play state.
    void applyFrame(int frame);

    // The root is going away or was cleaned up: stop for good.
    void detachFromRoot();

private:
    Timeline() = default;

    struct Firing {
        std::string name;
        RefPtr<Node> node;
    };
    struct BoundTrack {
        const TrackDesc* keys = nullptr;
        Node* node = nullptr;
        RefPtr<Node> retained;        // null for the root, which owns the timeline
        const std::string* shownImage = nullptr;  // the image key applied last
    };

    void enterFrame(int frame);
    void advanceOneFrame();
    void fireEvents(int frame);
    void reachEnd();
    void scheduleOnRoot();
    void unscheduleFromRoot();

    TimelineDesc desc_;
    std::vector<BoundTrack> tracks_;
    Node* root_ = nullptr;  // owns this timeline
    FrameEventHandler frameEventHandler_;
    AnimationEndHandler animationEndHandler_;
    std::string animation_;
    int start_ = 0, end_ = 0, frame_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    float pending_ = 0;             // frames accumulated but not yet stepped
    unsigned generation_ = 0;       // bumped by every play() and stop()
    std::vector<Firing> firingBuffer_;  // fireEvents' list, kept for its capacity
};

}  // namespace engine::layout
