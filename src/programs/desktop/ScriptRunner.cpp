/*
 * Plays parsed script commands in order against a running director and gathers the result in a
 * ScriptOutcome. run hands each command to runOne, which drives the game through the input player
 * or inspects the running scene, the game record or the save store. Two results are kept apart:
 * the return value of runOne says whether the run goes on, while its fail lambda records that
 * something went wrong. A failed expectation is therefore noted and the script continues, whereas
 * a file that cannot be written ends it. The window's own events come in through readLiveInput,
 * which the player holds as its frame gate.
 */
#include "programs/desktop/ScriptRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/backend/Backend.h"
#include "engine/base/HexText.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/files/NativePaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "programs/desktop/ContrastCheck.h"
#include "programs/desktop/StateExpectation.h"
#include "programs/desktop/TextExpectation.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "scene/MainRoomLayer.h"
#include "engine/storage/KeyValueStore.h"
#include "model/SaveData.h"
#include "platform/PublisherBridge.h"

namespace app {

namespace {

// "NAME" or "NAME" #N, as a message names the node a command means.
std::string quotedNodeName(const ScriptCommand& c) {
    return "\"" + c.text + "\"" + (c.ordinal ? " #" + std::to_string(c.ordinal) : "");
}

// The error_code overload reports a failure without throwing, and the path is then used as the
// script gave it.
std::string absolute(const std::string& path) {
    std::error_code error;
    const auto full = std::filesystem::absolute(engine::pathFromUtf8(path), error);
    return error ? path : engine::utf8FromPath(full);
}

// Replaces a file that is already there. Binary mode keeps '\n' a single byte on Windows too.
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(engine::pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// The text a node shows: a layout's text or a label; null for any other node.
const std::string* shownText(const engine::Node& node) {
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node)) return &text->getString();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return &label->getString();
    return nullptr;
}

// The three save generations as the store holds them: each key with its bytes in hex, or null
// when the key holds no binary value.
std::string saveDataText() {
    const engine::KeyValueStore& store = engine::keyValueStore();
    nlohmann::json saves = nlohmann::json::object();
    for (const char* key : getSaveDataKeys()) {
        // Both branches are spelled out as json because the conditional operator needs one common
        // type.
        saves[key] = store.typeOf(key) == engine::ValueType::Binary
                         ? nlohmann::json(engine::hexText(store.getBinary(key, {})))
                         : nlohmann::json(nullptr);
    }
    return saves.dump() + "\n";
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Director& director, engine::ManualClock& clock, StateDump stateDump)
    : director_(director), clock_(clock), player_(director, clock), stateDump_(std::move(stateDump)) {
    // The lambda captures this, so the runner must stay at the same address for as long as the
    // player can call the gate.
    player_.setFrameGate([this] { return readLiveInput(); });
}

// Without an output folder, any path is taken and made absolute. With one, only a bare file name
// is accepted: "a.png" becomes the folder plus "/a.png", while "shots/a.png" and ".." give an
// empty string, which runOne's writablePath reports as a failure.
std::string ScriptRunner::outputPath(const std::string& name) const {
    if (outputFolder_.empty()) return absolute(name);
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of("/\\") == std::string::npos;
    return plain ? outputFolder_ + "/" + name : std::string();
}

// Returns true while the script may go on. Without a live input it only asks whether a quit was
// seen earlier or the director has ended. Of the live events, only quitting and resizing have an
// effect here; the others are dropped, so a touch on the window does not reach the game by this
// way.
bool ScriptRunner::readLiveInput() {
    if (liveInput_) {
        // Emptied first, so that no event of the previous call is handled again.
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
    return !quit_ && !director_.isEnded();
}

// Returns false when the run must stop, which is not the same as failure: quit stops without one,
// and a failed expectation fails without stopping.
bool ScriptRunner::runOne(const ScriptCommand& c, ScriptOutcome& outcome) {
    using K = ScriptCommandKind;
    // Does not end the command by itself; the caller chooses what to return. Lines count from 1,
    // so a failedLine of 0 means none yet, and later failures leave the first one in place.
    const auto fail = [&](const std::string& message) {
        engine::logError("script line %d: %s", c.line, message.c_str());
        outcome.status = 1;
        if (outcome.failedLine == 0) outcome.failedLine = c.line;
    };
    // The file the command names, or "" after failing when the output folder refuses the name.
    const auto writablePath = [&] {
        std::string path = outputPath(c.text);
        if (path.empty()) fail("\"" + c.text + "\" is no plain name in the session's output folder");
        return path;
    };
    const engine::Vec2 point(c.x1, c.y1);
    switch (c.kind) {
    case K::Wait:
        return player_.runFrames(c.seconds);
    case K::Tap:
        return player_.tap(point);
    case K::TapNode:
        // Stopped ends the run without a failure of its own. NotShown is a failure only without
        // "if-shown"; with it the script moves on to the next command.
        switch (player_.tapNode(c.text, c.ordinal)) {
        case engine::headless::InputPlayer::TapNodeResult::Tapped: return true;
        case engine::headless::InputPlayer::TapNodeResult::Stopped: return false;
        case engine::headless::InputPlayer::TapNodeResult::NotShown:
            if (c.ifShown) return true;
            fail("no shown node " + quotedNodeName(c) + " to tap");
            return false;
        }
        return false;
    case K::Swipe:
        return player_.swipe(point, engine::Vec2(c.x2, c.y2), c.seconds);
    case K::Hold:
        return player_.hold(point, c.seconds);
    case K::KeyBack:
        player_.pressKey(engine::KeyCode::Back);
        return player_.step();
    case K::Background:
        // No step follows here, unlike after the return to the foreground.
        player_.enterBackground();
        return true;
    case K::Foreground:
        player_.enterForeground();
        return player_.step();
    case K::Away:
        player_.away(c.seconds);
        return player_.step();
    case K::ClockStep:
        // A player setting the date: only the wall clock moves.
        clock_.stepWall(c.seconds);
        return player_.step();
    case K::Screenshot: {
        const std::string path = writablePath();
        // writablePath has already recorded the failure, so returning is enough.
        if (path.empty()) return false;
        if (!director_.captureScreen(path)) {
            fail("cannot write screenshot \"" + path + "\"");
            return false;
        }
        engine::logInfo("screenshot %s", path.c_str());
        return true;
    }
    case K::DumpState: {
        const std::string path = writablePath();
        if (path.empty()) return false;
        // The dump function may be empty. A dump that cannot be made ends the run here, while
        // expect-state below notes the same lack as a failure and goes on.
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
    case K::DumpSave: {
        const std::string path = writablePath();
        if (path.empty()) return false;
        if (!writeText(path, saveDataText())) {
            fail("cannot write \"" + path + "\"");
            return false;
        }
        engine::logInfo("save data %s", path.c_str());
        return true;
    }
    case K::ExpectNode: {
        // Hidden means that no shown node was found, so "hidden" also holds for a name that no
        // node in the scene bears.
        const bool shown = engine::findTopShownNode(director_.getRunningScene(), c.text) != nullptr;
        if (shown != c.visible) {
            fail("expected node \"" + c.text + "\" " + (c.visible ? "visible" : "hidden") + ", but it is " +
                 (shown ? "visible" : "hidden"));
        }
        return true;
    }
    case K::Publisher:
        // As the publisher's side calls back on the phone.
        platform::ZevCallC(c.code);
        return player_.step();
    case K::ExpectState: {
        if (!stateDump_) {
            fail("this program cannot read the game record");
            return true;
        }
        // The record is dumped afresh for each check, so it reflects the commands played before
        // it.
        const StateCheck check = checkState(stateDump_(), c.text, c.comparison, c.value);
        if (!check.holds) fail(check.message);
        return true;
    }
    case K::ExpectText: {
        const std::string what = quotedNodeName(c);
        const engine::Node* node = engine::findShownNode(director_.getRunningScene(), c.text, c.ordinal);
        // A null pointer means a node of a kind without text. A label with an empty string is
        // different: it goes on to the comparison, where an expectation without TEXT can match it.
        const std::string* shown = node ? shownText(*node) : nullptr;
        if (!node) {
            fail("no shown node " + what + " to read");
        } else if (!shown) {
            fail("node " + what + " shows no text");
        } else if (const StateCheck check = checkShownText(what, *shown, c.comparison, c.value); !check.holds) {
            fail(check.message);
        }
        return true;
    }
    case K::CountNodes: {
        const auto shown =
            static_cast<long long>(engine::findShownNodesInReadingOrder(director_.getRunningScene(), c.text).size());
        // "count-nodes star >= 3" with two stars shown asks holds(2, >=, 3) and fails. Comparing
        // with 0 is a way to require that none is shown.
        if (!holds(shown, c.comparison, c.count)) {
            fail("expected the shown nodes \"" + c.text + "\" to number " + comparisonText(c.comparison) + " " +
                 std::to_string(c.count) + ", but " + std::to_string(shown) + " are shown");
        }
        return true;
    }
    case K::ExpectContrast: {
        const ContrastReport report = checkTextContrast(director_, c.ratio);
        if (!report.measured) fail("this program keeps no frame to measure contrast on");
        // Each text below the ratio gets its own message, all under this one script line.
        for (const LowContrastText& low : report.failures) {
            fail(engine::formatString("text \"%s\" (\"%s\") has a contrast of %.2f against what is behind it, "
                                      "below %.2f", low.name.c_str(), low.text.c_str(), low.ratio, c.ratio));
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
        // Standard output is usually buffered in full when it goes to a pipe or a file; flushing
        // lets a reader see the description at once.
        std::fflush(stdout);
        engine::logInfo("room (line %d):\n%s", c.line, description.c_str());
        return true;
    }
    case K::Quit:
        // Leaves quit_ alone, so quitEarly stays false for a script that ends itself this way and
        // is true only after a quit event from the live input.
        return false;
    }
    return true;
}

// Searches depth first, a node before its children and the children in their stored order, and
// returns the first room met. A null node, such as an absent running scene, gives null.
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
    for (const auto& command : commands) {
        // The observer hears of a command before it is played, so it is also told of the one that
        // stops the run.
        if (commandObserver_) commandObserver_(command);
        if (!runOne(command, outcome)) break;
    }
    outcome.quitEarly = quit_;
    return outcome;
}

}  // namespace app
