/*
 * Turns script commands into touches, keys, lifecycle calls and checks on the director, running
 * frames between them on a clock it sets itself. run() hands the commands one by one to runOne(),
 * which records failures in the outcome and returns false to end the session. Each frame goes
 * through frame(), which reads live input, moves the clock and then steps the director. A quit
 * seen there travels back as false through frames() and runOne(). Node checks search the running
 * scene afresh for each command.
 */
#include "app/desktop/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/desktop/NodeSearch.h"
#include "app/desktop/StateExpectation.h"
#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "scene/MainRoomLayer.h"

namespace app {

namespace {

enum TouchKind { kBegan, kMoved, kEnded };

// Falls back to the path as given when no absolute one can be made.
std::string absolute(const std::string& path) {
    std::error_code error;
    const auto full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Director& director, engine::ManualClock& clock, StateDump stateDump)
    : director_(director), clock_(clock), stateDump_(std::move(stateDump)) {}

bool ScriptRunner::frame() {
    if (liveInput_) {
        liveInputs_.clear();
        liveInput_->pollInput(liveInputs_);
        for (const auto& input : liveInputs_) {
            if (input.kind == engine::InputKind::Quit) quit_ = true;
            // A window manager may resize the window at any time; the frame follows it.
            if (input.kind == engine::InputKind::FrameResized) {
                director_.screenSizeChanged(int(input.x), int(input.y));
            }
        }
    }
    // Tested after the input is read, so a close request stops the run before another frame is
    // stepped.
    if (quit_ || director_.isEnded()) return false;
    // Counted from the run's start: adding 1/60 to seconds since the epoch again and again
    // would drift by microseconds a second.
    ++frameCount_;
    // Set before the step, so the game reads this frame's time during it; frame 90 is at origin_ +
    // 1.5 s.
    clock_.set(origin_ + double(frameCount_) * kFrameSeconds);
    director_.stepFrame(float(kFrameSeconds));
    return true;
}

bool ScriptRunner::frames(double seconds, bool atLeastOne) {
    // Rounds to whole frames: 0.1 s gives 6, while 0.005 s is 0.3 of a frame and gives none unless
    // atLeastOne raises it to one.
    long count = std::lround(seconds / kFrameSeconds);
    if (atLeastOne && count < 1) count = 1;
    for (long i = 0; i < count; ++i) {
        if (!frame()) return false;
    }
    return true;
}

void ScriptRunner::touch(int kind, float designX, float designY) {
    // Asked of the director for each event, not kept, because frame() may pass on a new window
    // size between two events of one gesture.
    const engine::Vec2 pixel = director_.getDesignResolution().designToFrame(engine::Vec2(designX, designY));
    const std::vector<engine::TouchInput> touches{{0, pixel.x, pixel.y}};
    if (kind == kBegan) director_.handleTouchesBegan(touches);
    if (kind == kMoved) director_.handleTouchesMoved(touches);
    if (kind == kEnded) director_.handleTouchesEnded(touches);
}

bool ScriptRunner::runOne(const ScriptCommand& c, ScriptOutcome& outcome) {
    using K = ScriptCommandKind;
    // Records a failure but does not stop the script: the case's own return value decides that,
    // false to stop and true to go on. Only the first failing line is kept.
    const auto fail = [&](const std::string& message) {
        engine::logError("script line %d: %s", c.line, message.c_str());
        outcome.status = 1;
        if (outcome.failedLine == 0) outcome.failedLine = c.line;
    };
    switch (c.kind) {
    case K::Wait:
        return frames(c.seconds);
    case K::Tap:
        touch(kBegan, c.x1, c.y1);
        if (!frame()) return false;
        touch(kEnded, c.x1, c.y1);
        return frame();
    case K::TapNode: {
        engine::Node* node = nodeToTap(c);
        if (!node) {
            if (c.ifShown) return true;
            fail("no shown node \"" + c.text + "\"" + (c.ordinal ? " #" + std::to_string(c.ordinal) : "") + " to tap");
            return false;
        }
        // The centre is taken once and the node is not used again, because the frame between down
        // and up may move or destroy it.
        const engine::Vec2 centre = worldCentreOf(*node);
        touch(kBegan, centre.x, centre.y);
        if (!frame()) return false;
        touch(kEnded, centre.x, centre.y);
        return frame();
    }
    case K::Swipe: {
        touch(kBegan, c.x1, c.y1);
        // A swipe of 0.5 s has 30 steps; going from x 100 to 300, step 15 has t = 0.5 and moves to
        // 200. A swipe of 0 s still sends one move, straight to the end point. The frame comes
        // before each move, so the first move is never in the same frame as the touch down.
        const long steps = std::max(1L, std::lround(c.seconds / kFrameSeconds));
        for (long i = 1; i <= steps; ++i) {
            if (!frame()) return false;
            const float t = float(i) / float(steps);
            touch(kMoved, c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t);
        }
        touch(kEnded, c.x2, c.y2);
        return frame();
    }
    case K::Hold:
        touch(kBegan, c.x1, c.y1);
        if (!frames(c.seconds, true)) return false;
        touch(kEnded, c.x1, c.y1);
        return frame();
    case K::KeyBack:
        director_.handleKeyPressed(engine::KeyCode::Back);
        director_.handleKeyReleased(engine::KeyCode::Back);
        return frame();
    case K::Background:
        director_.enterBackground();
        return true;
    case K::Foreground:
        director_.enterForeground();
        return frame();
    case K::Away:
        director_.enterBackground();
        // Moving origin_ and leaving frameCount_ alone makes the jump last: with origin 1000 and
        // 120 frames run, 3600 s away takes the clock from 1002 to 4602, and later frames count on
        // from there. It has to happen between the two lifecycle calls.
        origin_ += c.seconds;
        clock_.set(origin_ + double(frameCount_) * kFrameSeconds);
        director_.enterForeground();
        return frame();
    case K::Screenshot: {
        const std::string path = absolute(c.text);
        if (!director_.captureScreen(path)) {
            fail("cannot write screenshot \"" + path + "\"");
            return false;
        }
        engine::logInfo("screenshot %s", path.c_str());
        return true;
    }
    case K::DumpState: {
        const std::string path = absolute(c.text);
        if (!stateDump_) {
            fail("this program cannot dump the game record");
            return false;
        }
        if (!writeText(path, stateDump_())) {
            fail("cannot write \"" + path + "\"");
            return false;
        }
        return true;
    }
    case K::ExpectNode: {
        // A name that no node bears counts as hidden, just like a node that is there but not
        // shown.
        const bool shown = findTopShownNode(director_.getRunningScene(), c.text) != nullptr;
        if (shown != c.visible) {
            fail("expected node \"" + c.text + "\" " + (c.visible ? "visible" : "hidden") + ", but it is " +
                 (shown ? "visible" : "hidden"));
        }
        return true;
    }
    case K::ExpectState: {
        // Calling an empty function would throw. Unlike dump-state, a missing dump counts as a
        // failed expectation here and the script goes on.
        if (!stateDump_) {
            fail("this program cannot read the game record");
            return true;
        }
        const StateCheck check = checkState(stateDump_(), c.text, c.comparison, c.value);
        if (!check.holds) fail(check.message);
        return true;
    }
    case K::CountNodes: {
        const long long shown =
            static_cast<long long>(findShownNodesInReadingOrder(director_.getRunningScene(), c.text).size());
        if (!holds(shown, c.comparison, c.count)) {
            fail("expected the shown nodes \"" + c.text + "\" to number " + comparisonText(c.comparison) + " " +
                 std::to_string(c.count) + ", but " + std::to_string(shown) + " are shown");
        }
        return true;
    }
    case K::DescribeRoom: {
        const MainRoomLayer* room = findRoom(director_.getRunningScene());
        if (!room) {
            fail("no room in the running scene to describe");
            return true;
        }
        const std::string description = room->getDescription();
        std::printf("%s\n", description.c_str());
        std::fflush(stdout);
        engine::logInfo("room (line %d):\n%s", c.line, description.c_str());
        return true;
    }
    // Ends the run without a failure and without setting quit_, so the outcome does not report it
    // as quitEarly.
    case K::Quit:
        return false;
    }
    return true;
}

engine::Node* ScriptRunner::nodeToTap(const ScriptCommand& c) const {
    if (c.ordinal == 0) return findTopShownNode(director_.getRunningScene(), c.text);
    const std::vector<engine::Node*> shown = findShownNodesInReadingOrder(director_.getRunningScene(), c.text);
    // Ordinals count from 1, so #1 is index 0; #3 with two shown nodes gives null.
    return std::size_t(c.ordinal) <= shown.size() ? shown[std::size_t(c.ordinal - 1)] : nullptr;
}

const MainRoomLayer* ScriptRunner::findRoom(const engine::Node* node) {
    if (!node) return nullptr;
    if (const auto* room = dynamic_cast<const MainRoomLayer*>(node)) return room;
    for (const engine::Node* child : node->getChildren()) {
        if (const MainRoomLayer* room = findRoom(child)) return room;
    }
    return nullptr;
}

ScriptOutcome ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    ScriptOutcome outcome;
    origin_ = clock_.now();
    frameCount_ = 0;
    for (const auto& command : commands) {
        if (!runOne(command, outcome)) break;
    }
    outcome.quitEarly = quit_;
    return outcome;
}

}  // namespace app
