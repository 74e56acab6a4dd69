#pragma once
// Plays a player's input into a director in virtual time: taps, taps on a named node, swipes,
// holds, keys, going to the background and coming back, and time away. It works on any backend
// (the test driver owns one; the desktop program's scripted sessions use one over SDL).
//
// Every frame is one director frame of the director's frame interval, and the manual clock moves
// with the frames: time is kept as a start plus the time played since, so a long session does
// not drift, and a clock moved by someone else becomes the new start. Touches are design points
// (origin bottom left) turned into frame pixels through the director's design resolution; each
// touch call dispatches at once. "The node NAME" is always the topmost shown node of that name,
// the one a finger would hit.
//
// A frame gate, when set, is asked before every frame; once it says no the player stops: that
// frame and every later one are skipped, and the calls that run frames return false.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/event/Event.h"

namespace engine {
class Director;
class ManualClock;
}

namespace engine::headless {

class InputPlayer {
public:
    struct TouchPoint {
        int id = 0;
        Vec2 point;
    };
    enum class TapNodeResult { Tapped, NotShown, Stopped };

    InputPlayer(Director& director, ManualClock& clock);

    // Asked before every frame; false stops the player.
    void setFrameGate(std::function<bool()> gate) { gate_ = std::move(gate); }
    bool stopped() const { return stopped_; }

    // --- Time: false when the player stopped on the way ---------------------------------
    // One frame of exactly dt seconds.
    bool stepBy(double dt);
    // Frames of the director's frame interval.
    bool step(int frames = 1);
    // Frames until `seconds` have passed, the last one shorter when needed.
    bool advance(double seconds);
    // The whole number of frames nearest to `seconds` (at least one when `atLeastOne`).
    bool runFrames(double seconds, bool atLeastOne = false);

    // --- Touches ------------------------------------------------------------------------
    void touches(EventTouch::EventCode code, const std::vector<TouchPoint>& touches);
    void touch(EventTouch::EventCode code, Vec2 point, int id = 0) { touches(code, {{id, point}}); }
    // Down, a frame, up, a frame.
    bool tap(Vec2 point, int id = 0);
    // Taps the centre of the topmost shown node of that name under the running scene, or with an
    // ordinal N > 0 the Nth shown one in reading order (top to bottom, then left to right); no
    // touch when there is none.
    TapNodeResult tapNode(std::string_view name, int ordinal = 0);
    // Down at `from`, then `steps` moves spread over `seconds` (0: one a frame, at least one),
    // each after its share of time, the last at `to`; up at `to`, a frame.
    bool swipe(Vec2 from, Vec2 to, double seconds, int steps = 0, int id = 0);
    // Down, the frames of `seconds` (at least one), up, a frame.
    bool hold(Vec2 point, double seconds, int id = 0);

    // --- Keys and lifecycle (no frame) --------------------------------------------------
    // Pressed, then released.
    void pressKey(KeyCode key);
    void enterBackground();
    void enterForeground();
    // The background sequence, the clock moved on by `seconds`, the foreground sequence.
    void away(double seconds);

private:
    bool canRunFrame();

    Director& director_;
    ManualClock& clock_;
    std::function<bool()> gate_;
    bool stopped_ = false;
    double clockBase_ = 0;         // the clock when the current stretch of play began
    double elapsedSinceBase_ = 0;  // time played since
    double lastClockReading_ = -1;
};

}  // namespace engine::headless
