/*
 * Moves a layout's nodes through their key frames. create() binds tracks to nodes; play() picks a
 * frame range, schedules step() on the root and enters the first frame; step() turns seconds into
 * whole frames and enters them one by one. Entering a frame applies its keys, then fires its
 * events. Handlers may call play() or stop() in the midst of this, so both raise generation_, and
 * the code around a handler drops its remaining work when the number has changed. The root is a
 * plain pointer, so detachFromRoot() has to run before the root goes.
 */
#include "engine/layout/Timeline.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/layout/KeyFrames.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodeImage.h"

namespace engine::layout {

namespace {

// A std::string made once: the key is too long for the short-string buffer, and a temporary made
// at every play() would allocate in the middle of a steady frame.
const std::string kScheduleKey = "engine.layout.Timeline";

// Float sums of 1/60 s steps fall a hair short of whole frames.
constexpr float kFrameSlack = 1e-3f;

// A path such as "a/b" is walked one child at a time, and a step that finds nothing ends the walk
// with null. The empty path is the root itself; a path beginning with "//" goes to getChildByName
// whole.
Node* resolveTrackNode(Node* root, const std::string& path) {
    if (path.empty()) return root;
    if (path.rfind("//", 0) == 0) return root->getChildByName(path);
    Node* node = root;
    std::size_t begin = 0;
    while (node && begin <= path.size()) {
        std::size_t slash = path.find('/', begin);
        std::string_view step(path.data() + begin,
                              (slash == std::string::npos ? path.size() : slash) - begin);
        node = node->getChildByName(step);
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return node;
}

}  // namespace

Timeline* Timeline::create(const TimelineDesc& desc, Node* root, const std::string& sourceName) {
    auto* timeline = new Timeline();
    timeline->desc_ = desc;
    timeline->root_ = root;
    // The loop walks the timeline's own copy, since each BoundTrack keeps a pointer to its track;
    // desc_ must not change after this.
    for (const TrackDesc& track : timeline->desc_.tracks) {
        Node* node = root ? resolveTrackNode(root, track.node) : nullptr;
        if (!node) {
            logError("layout %s line %d: the timeline's track names no node \"%s\"",
                     sourceName.c_str(), track.line, track.node.c_str());
            continue;
        }
        BoundTrack bound;
        bound.keys = &track;
        bound.node = node;
        // Retaining the root would make a cycle, as the root owns this timeline, and neither would
        // be freed.
        if (node != root) bound.retained = node;
        timeline->tracks_.push_back(std::move(bound));
    }
    timeline->autorelease();
    return timeline;
}

Timeline::~Timeline() = default;

bool Timeline::hasAnimation(const std::string& animationName) const {
    return desc_.findAnimation(animationName) != nullptr;
}

int Timeline::getAnimationDuration(const std::string& animationName) const {
    const AnimationDesc* animation = desc_.findAnimation(animationName);
    return animation ? animation->end - animation->start : -1;
}

bool Timeline::play(const std::string& animationName, bool loop) {
    const AnimationDesc* animation = desc_.findAnimation(animationName);
    if (!animation) {
        logError("timeline: no animation \"%s\"", animationName.c_str());
        return false;
    }
    if (!root_) {
        logError("timeline: \"%s\" cannot play, its layout is gone", animationName.c_str());
        return false;
    }
    RefPtr<Timeline> keepAlive(this);
    // Everything is set before enterFrame(): its handlers may play or stop, and a write after it
    // would undo their choice.
    ++generation_;
    animation_ = animation->name;
    start_ = animation->start;
    end_ = animation->end;
    frame_ = start_;
    loop_ = loop;
    playing_ = true;
    pending_ = 0;
    scheduleOnRoot();
    enterFrame(frame_);
    return true;
}

void Timeline::stop() {
    ++generation_;
    playing_ = false;
    pending_ = 0;
    unscheduleFromRoot();
}

void Timeline::detachFromRoot() {
    // stop() comes first because it needs root_ to unschedule. With root_ null, a later play()
    // fails.
    stop();
    root_ = nullptr;
    tracks_.clear();
}

void Timeline::scheduleOnRoot() {
    if (!root_ || root_->isScheduled(kScheduleKey)) return;
    root_->schedule([this](float dt) { step(dt); }, 0, kScheduleKey);
}

void Timeline::unscheduleFromRoot() {
    if (root_ && root_->isScheduled(kScheduleKey)) root_->unschedule(kScheduleKey);
}

void Timeline::step(float dt) {
    if (!playing_) return;
    RefPtr<Timeline> keepAlive(this);
    RefPtr<Node> keepRoot(root_);
    pending_ += dt * kFramesPerSecond;
    // At dt = 0.05 three frames are due and are entered in turn, so no event frame is skipped. A
    // pending_ of 0.9995 passes as a frame too and leaves -0.0005, which is set back to 0 below.
    while (playing_ && pending_ >= 1 - kFrameSlack) {
        pending_ -= 1;
        unsigned generation = generation_;
        advanceOneFrame();
        if (generation != generation_) break;  // a handler played or stopped
    }
    if (pending_ < 0) pending_ = 0;
    // Unscheduling waits until here because the end handler may have called play(), which needs
    // the schedule kept.
    if (!playing_) unscheduleFromRoot();
}

void Timeline::advanceOneFrame() {
    unsigned generation = generation_;
    // With a range of 0 to 2, play() enters 0 and two steps enter 1 and 2, the second also
    // reaching the end. When start equals end, the first step goes straight there.
    if (frame_ < end_) {
        ++frame_;
        enterFrame(frame_);
        if (generation != generation_) return;
    }
    if (frame_ >= end_) reachEnd();
}

void Timeline::reachEnd() {
    unsigned generation = generation_;
    // Cleared before the handler runs, so that a play() made by it stays in force.
    if (!loop_) playing_ = false;
    if (animationEndHandler_) {
        AnimationEndHandler handler = animationEndHandler_;  // it may replace itself
        std::string name = animation_;
        handler(name);
        if (generation != generation_) return;
    }
    if (loop_ && playing_) {
        frame_ = start_;
        enterFrame(frame_);
    }
}

void Timeline::enterFrame(int frame) {
    applyFrame(frame);
    fireEvents(frame);
}

void Timeline::applyFrame(int frame) {
    const float at = float(frame);
    for (BoundTrack& track : tracks_) {
        const TrackDesc& keys = *track.keys;
        Node& node = *track.node;
        if (auto position = samplePoint(keys.position, at)) node.setPosition(position->x, position->y);
        if (auto scale = samplePoint(keys.scale, at)) node.setScale(scale->x, scale->y);
        if (auto rotation = sampleNumber(keys.rotation, at)) node.setRotation(*rotation);
        if (auto opacity = sampleNumber(keys.opacity, at)) {
            node.setOpacity(std::uint8_t(std::lround(*opacity)));
        }
        if (auto visible = sampleFlag(keys.visible, at)) node.setVisible(*visible);
        // The strings are compared by address, so the image is set when another key takes over and
        // not at every frame.
        if (const std::string* image = sampleImage(keys.image, at); image && image != track.shownImage) {
            track.shownImage = image;
            ui::setNodeImage(&node, *image);
        }
    }
}

void Timeline::fireEvents(int frame) {
    if (!frameEventHandler_) return;
    unsigned generation = generation_;
    // Handlers may clear the tracks (by destroying the layout); walk a copy of what fires. The
    // copy's buffer is the timeline's own, borrowed while it fires (a handler that makes this
    // timeline fire again gets a buffer of its own), so firing allocates nothing once warm.
    std::vector<Firing> firing = std::move(firingBuffer_);
    firing.clear();
    for (const BoundTrack& track : tracks_) {
        for (const EventKey& event : track.keys->events) {
            if (event.frame == frame) firing.push_back({event.name, track.node});
        }
    }
    const RefPtr<Timeline> alive(this);  // through the handlers, for the buffer's return
    for (const Firing& event : firing) {
        FrameEventHandler handler = frameEventHandler_;
        if (!handler) break;
        handler(event.name, event.node.get());
        if (generation != generation_) break;
    }
    // Emptied before it is stored, so that the buffer retains no nodes between frames.
    firing.clear();
    firingBuffer_ = std::move(firing);
}

}  // namespace engine::layout
