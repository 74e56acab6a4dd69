#pragma once
// FrameProbe: told where the director's work begins and ends, for measuring frames (the
// desktop program's frame figures). Optional; the director without one only tests a pointer.
//
// A frame is the work since the previous frame ended: the input and lifecycle calls handled
// in between (Events: touches, keys, going to the background and back, with the saves they
// make), then the frame's Update (pending scene, timers, actions), Draw (the scene walked into
// the frame's draw list), Present (the backend draws the list and shows the frame) and Update
// once more (the autorelease pool drained). Phases never nest; frameDone() ends each frame. Frames the
// director skips (stopped in the background) are not frames here: their Events count towards
// the next frame that runs.

namespace engine {

enum class FramePhase { Events, Update, Draw, Present };

class FrameProbe {
public:
    virtual ~FrameProbe() = default;
    virtual void begin(FramePhase phase) = 0;
    virtual void end(FramePhase phase) = 0;
    virtual void frameDone() = 0;
};

}  // namespace engine
