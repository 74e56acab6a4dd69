// Playing scripts: what each command does to the engine, in virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/AppDelegate.h"
#include "programs/desktop/Script.h"
#include "programs/desktop/ScriptRunner.h"
#include "programs/desktop/StateExpectation.h"
#include "programs/desktop/TextExpectation.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "testsupport/TestWorld.h"

namespace {

// Plays script text against a launched game in virtual time and checks what reached the engine and
// how the run ended. `SetUp` launches the delegate and adds listeners that write touches and back
// keys into `seen_`; `run` parses a text, plays it with a new runner and returns the outcome.
// Director, clock, scene and `seen_` carry over between runs of one test, so frame counts are
// taken relative to a start and `seen_` is cleared where old entries would matter. Other tests
// call the state and text checks directly, without a game.
class ScriptRunnerTest : public ::testing::Test {
protected:
    static engine::headless::DriverOptions halfSizeFrame() {
        engine::headless::DriverOptions options;
        options.frameWidth = 360;  // half the design size: design points are not pixels here
        options.frameHeight = 640;
        return options;
    }

    void SetUp() override {
        // Comes first because the listeners belong to the launched game. A fatal failure here also
        // keeps the test body from running.
        ASSERT_TRUE(driver_->launch(delegate_));
        engine::EventDispatcher& events = driver_->director().getEventDispatcher();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            record("began", t);
            // Claims the touch, so that its moves and its end are recorded by this listener too.
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        events.addEventListenerWithFixedPriority(touches, -1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode, engine::Event*) { seen_.push_back("back pressed"); };
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { seen_.push_back("back released"); };
        events.addEventListenerWithFixedPriority(keys, -1);
    }
    // Writes for example "began 600,640 @12": the place in design points, rounded so that scaling
    // from pixels leaves no fraction, and the director's frame count at that moment.
    void record(const char* what, engine::Touch* t) {
        seen_.push_back(std::string(what) + " " + std::to_string(std::lround(t->getLocation().x)) + "," +
                        std::to_string(std::lround(t->getLocation().y)) + " @" +
                        std::to_string(driver_->director().getTotalFrames()));
    }

    app::ScriptOutcome run(const std::string& text) {
        const auto script = app::parseScript(text);
        // A script that does not parse fails the test here but does not stop it, as this function
        // has to return an outcome.
        EXPECT_TRUE(script.ok()) << script.error;
        // The last argument supplies the game state as JSON; an empty object will do, since the
        // scripts played through `run` do not ask for a field of it.
        app::ScriptRunner runner(driver_->director(), driver_->clock(), [] { return std::string("{}"); });
        return runner.run(script.commands);
    }

    // Declared before `world_`, so the delegate is destroyed after the driver that was launched
    // with it. The shown box reaches from 200,300 to 300,350, which puts its centre at 250,325,
    // the point the tap-node test expects.
    app::AppDelegate delegate_{nullptr, "/content", [] {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* shown = engine::Layer::create();
        shown->setName("box");
        shown->setContentSize(engine::Size(100, 50));
        shown->setPosition(200, 300);
        scene->addChild(shown);
        engine::Layer* hidden = engine::Layer::create();
        hidden->setName("box");
        hidden->setContentSize(engine::Size(10, 10));
        hidden->setVisible(false);  // drawn on top, but not shown
        scene->addChild(hidden);
        return scene;
    }};
    testsupport::TestWorld world_{testsupport::TestWorld::headless(halfSizeFrame())};
    // Points into `world_`, so it must stay declared after it.
    engine::headless::Driver* driver_ = &world_.driver();
    std::vector<std::string> seen_;
};

TEST_F(ScriptRunnerTest, TouchesArriveInDesignPointsFrameByFrame) {
    const auto start = driver_->director().getTotalFrames();
    // Turns a frame offset into the suffix that `record` writes, so the expectations do not depend
    // on how many frames the launch took.
    const auto f = [start](int n) { return " @" + std::to_string(start + std::uint64_t(n)); };
    // A tap ends one frame after it began, and the next command's touch begins one frame after the
    // last one ended. The swipe's 0.05 s are three frames, 2 to 5, and the hold's 0.1 s are six, 6
    // to 12.
    const auto outcome = run("tap 600 640\nswipe 100 100 400 400 0.05\nhold 50 60 0.1\ntap-node box\n");
    EXPECT_EQ(outcome.status, 0);
    const std::vector<std::string> expected = {
        "began 600,640" + f(0), "ended 600,640" + f(1),
        // Three frames of 1/60 s: a move after each, the last one at the end point.
        "began 100,100" + f(2), "moved 200,200" + f(3), "moved 300,300" + f(4), "moved 400,400" + f(5),
        "ended 400,400" + f(5),
        "began 50,60" + f(6), "ended 50,60" + f(12),
        // The shown box's centre; the hidden one on top does not count.
        "began 250,325" + f(13), "ended 250,325" + f(14),
    };
    EXPECT_EQ(seen_, expected);
}

TEST_F(ScriptRunnerTest, TimeMovesWithFramesAndWithBeingAway) {
    const double t0 = engine::clockNow();
    // The clock and the frame counter are both read before the first run, and later expectations
    // add up from `t0`: 1 s, then 11 s, then a day and two frames more.
    const auto frames0 = driver_->director().getTotalFrames();
    run("wait 1\n");
    EXPECT_NEAR(engine::clockNow() - t0, 1.0, 1e-6);
    EXPECT_EQ(driver_->director().getTotalFrames() - frames0, 60u);

    run("background\nwait 10\n");
    EXPECT_TRUE(delegate_.inBackground());
    EXPECT_NEAR(engine::clockNow() - t0, 11.0, 1e-6) << "time goes on in the background";
    run("foreground\naway 86400\n");
    EXPECT_FALSE(delegate_.inBackground());
    // One frame after the foreground, one after coming back.
    EXPECT_NEAR(engine::clockNow() - t0, 11.0 + 86400 + 2.0 / 60, 1e-6);
    // Three starts are expected: the launch, the return to the foreground and the return from
    // being away.
    EXPECT_EQ(engine::keyValueStore().getInteger("appStartCount", 0), 3);

    // An hour of frames lands on the hour: the frames' time does not drift.
    const double t1 = engine::clockNow();
    // This is 216000 frames, and the sum may be off by a microsecond at most, so even a tiny
    // rounding error repeated in each frame would show.
    run("wait 3600\n");
    EXPECT_NEAR(engine::clockNow() - t1, 3600.0, 1e-6);
}

// Stands for the window's own input: hands out one batch of events a frame.
class LiveInput : public engine::InputBackend {
public:
    explicit LiveInput(std::vector<std::vector<engine::InputEvent>> batches) : batches_(std::move(batches)) {}
    void pollInput(std::vector<engine::InputEvent>& out) override {
        // Once the batches are used up, further polls add nothing, so the input falls silent
        // without closing the window.
        if (next_ < batches_.size()) out.insert(out.end(), batches_[next_].begin(), batches_[next_].end());
        // Counts polls and not batches handed out; an empty batch therefore stands for a frame in
        // which nothing happened.
        ++next_;
    }

private:
    std::vector<std::vector<engine::InputEvent>> batches_;
    std::size_t next_ = 0;
};

TEST_F(ScriptRunnerTest, TheWindowsOwnInputResizesAndEndsTheRunButDoesNotTouch) {
    using engine::InputKind;
    // For a resize the last two numbers are the new width and height, not a place. Quit comes with
    // the fourth poll, long before the 60 frames of the script's wait are over, so the run can end
    // early only because of it.
    LiveInput live({
        {{InputKind::TouchBegan, 0, 10, 10}, {InputKind::FrameResized, 0, 720, 1280}},
        {{InputKind::TouchEnded, 0, 10, 10}, {InputKind::EnterBackground}},
        {},
        {{InputKind::Quit}},
    });
    const auto script = app::parseScript("wait 1\n");
    ASSERT_TRUE(script.ok());
    // Built by hand and not through `run`, because the live input has to be set between making the
    // runner and starting it.
    app::ScriptRunner runner(driver_->director(), driver_->clock(), [] { return std::string("{}"); });
    runner.setLiveInput(&live);
    const auto outcome = runner.run(script.commands);

    // Closing the window is reported by this flag alone: the status stays 0, so it does not count
    // as a failed script.
    EXPECT_TRUE(outcome.quitEarly);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(seen_.empty()) << "the window's touches do not reach a scripted game";
    EXPECT_FALSE(delegate_.inBackground()) << "nor do its lifecycle changes";
    const engine::DesignResolution& resolution = driver_->director().getDesignResolution();
    // The frame began at 360 by 640, half the design size, so a scale of 1 below shows that the
    // resize was taken over and the fit worked out again.
    EXPECT_EQ(resolution.frameSize.width, 720);
    EXPECT_EQ(resolution.frameSize.height, 1280);
    EXPECT_FLOAT_EQ(resolution.scale, 1.0f) << "the design area is fitted to the new frame";
}

TEST_F(ScriptRunnerTest, KeysExpectationsAndStops) {
    auto outcome = run("key back\nexpect-node box visible\nexpect-node box hidden\nexpect-node nothing hidden\n"
                       "expect-node nothing visible\nkey back\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.failedLine, 3) << "the first failed expectation is reported";
    EXPECT_EQ(seen_, (std::vector<std::string>{"back pressed", "back released", "back pressed", "back released"}))
        << "expectations fail but the run goes on to the last line";

    // The records of the first run must go, or the check for an untouched game below would see
    // them.
    seen_.clear();
    outcome = run("tap-node nothing\ntap 1 1\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.failedLine, 1);
    EXPECT_TRUE(seen_.empty()) << "a failed tap-node stops the run";

    // Leaving by `quit` is a success with status 0, and the line after it is not played.
    outcome = run("quit\ntap 1 1\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(ScriptRunnerTest, TapNodeByReadingOrderAndOnlyIfShown) {
    // Three more boxes: two in a row above the first one, one below it.
    engine::Scene* scene = driver_->runningScene();
    // Added right before left, so numbering by the order of adding would give other taps than the
    // reading order expected below.
    for (const engine::Vec2 at : {engine::Vec2(500, 900), engine::Vec2(100, 900), engine::Vec2(300, 100)}) {
        engine::Layer* box = engine::Layer::create();
        box->setName("box");
        box->setContentSize(engine::Size(40, 40));
        box->setPosition(at);
        scene->addChild(box);
    }
    const auto outcome = run("tap-node box #1\ntap-node box #2\ntap-node box #4\ntap-node missing if-shown\n"
                             "count-nodes box == 4\ncount-nodes box > 4\ntap-node box #5 if-shown\ntap-node box #5\n");
    const std::vector<std::string> began = [&] {
        std::vector<std::string> out;
        for (const auto& s : seen_) {
            // Keeps the place and cuts off the frame number, since only the order and the targets
            // matter here.
            if (s.rfind("began", 0) == 0) out.push_back(s.substr(0, s.find(" @")));
        }
        return out;
    }();
    // From the top of the screen, then left to right; the hidden box is no candidate.
    EXPECT_EQ(began, (std::vector<std::string>{"began 120,920", "began 520,920", "began 320,120"}));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.failedLine, 6) << "the count that does not hold fails, the run goes on to line 8";
}

TEST_F(ScriptRunnerTest, ExpectTextReadsTheTopmostShownTextOrLabel) {
    engine::Scene* scene = driver_->runningScene();
    engine::ui::Text* version = engine::ui::Text::create("Ver. 0.1.0", "", 20);
    version->setName("version");
    version->setPosition(360, 600);
    scene->addChild(version);
    engine::Label* timer = engine::Label::createWithSystemFont("04:59", 20);
    timer->setName("timer");
    timer->setPosition(360, 500);
    scene->addChild(timer);
    engine::Label* covered = engine::Label::createWithSystemFont("00:00", 20);
    // Has the name and the place of the visible timer and is added after it, so a search that
    // overlooked visibility would read 00:00.
    covered->setName("timer");
    covered->setPosition(360, 500);
    covered->setVisible(false);  // drawn on top, but not shown
    scene->addChild(covered);
    engine::Label* empty = engine::Label::createWithSystemFont("", 20);
    empty->setName("empty");
    empty->setPosition(360, 400);
    scene->addChild(empty);

    struct Case {
        const char* line;
        int status;
    };
    // The whole text has to match: "Ver." is only the beginning of what is shown and fails. A line
    // with nothing after the operator compares with the empty text, which holds for the empty
    // label and fails for the version.
    const Case cases[] = {
        {"expect-text version == Ver. 0.1.0", 0},
        {"expect-text version == Ver.", 1},
        {"expect-text timer == 04:59", 0},
        {"expect-text timer == 00:00", 1},
        {"expect-text empty ==", 0},
        {"expect-text version ==", 1},
        {"expect-text missing == 1", 1},
        {"expect-text box == 1", 1},  // a layer shows no text
    };
    for (const Case& c : cases) {
        const auto outcome = run(std::string(c.line) + "\ntap 1 1\n");
        EXPECT_EQ(outcome.status, c.status) << c.line;
        // A failed line of 0 means that none failed; script lines count from 1.
        EXPECT_EQ(outcome.failedLine, c.status ? 1 : 0) << c.line;
    }
    // `seen_` is not cleared between cases, so the eight runs must have left eight begun touches,
    // one from the tap after each expectation.
    EXPECT_EQ(std::count_if(seen_.begin(), seen_.end(), [](const std::string& s) { return s.rfind("began", 0) == 0; }),
              std::size(cases))
        << "a failed expect-text does not stop the run";
}

TEST(ScriptRunnerStateTest, ExpectStateJudgesTheRecordsFields) {
    struct Case {
        const char* field;
        app::Comparison op;
        const char* value;
        bool holds;
    };
    using C = app::Comparison;
    // The 30-digit number fits neither a 64-bit integer nor a double without loss. The cases
    // compare it with a number that differs only in the last digit, so a check that rounded would
    // take the two for equal.
    const std::string state = R"({"hairball": "123456789012345678901234567890", "tapCount": 7, "suspendTime": 1.5,
        "rules": {"isBoost": false, "tapHairballStock": 200}, "cats": [{"level": 1}, {"level": 0}]})";
    // Dots lead into objects, and a number between them picks an array element, counted from 0:
    // `cats.1.level` is the second cat's level, 0, which is not greater than 0.
    const Case cases[] = {
        {"hairball", C::Greater, "123456789012345678901234567889", true},
        {"hairball", C::Greater, "123456789012345678901234567890", false},
        {"hairball", C::GreaterEqual, "123456789012345678901234567890", true},
        {"tapCount", C::Equal, "7", true},
        {"tapCount", C::Less, "7", false},
        {"rules.tapHairballStock", C::LessEqual, "200", true},
        {"rules.isBoost", C::Equal, "false", true},
        {"rules.isBoost", C::NotEqual, "false", false},
        {"cats.0.level", C::Equal, "1", true},
        {"cats.1.level", C::Greater, "0", false},
        {"suspendTime", C::Greater, "1.25", true},
    };
    for (const Case& c : cases) {
        const app::StateCheck check = app::checkState(state, c.field, c.op, c.value);
        EXPECT_EQ(check.holds, c.holds) << c.field << " " << app::comparisonText(c.op) << " " << c.value << ": "
                                        << check.message;
        if (!c.holds) {
            // A message that names the field lets the reader of a failed script see which
            // expectation it was.
            EXPECT_NE(check.message.find(c.field), std::string::npos) << check.message;
        }
    }
    // What cannot be judged fails with the reason.
    for (const auto& [field, op, value, reason] : std::vector<std::tuple<const char*, C, const char*, const char*>>{
             {"cats.2.level", C::Equal, "1", "no field"},
             {"rules.missing", C::Equal, "1", "no field"},
             {"hairball", C::Equal, "lots", "is not"},
             {"rules.isBoost", C::Less, "true", "only == and !="},
         }) {
        // These fail because the question itself cannot be answered: the path leads nowhere, the
        // value is no number for a numeric field, or a boolean is asked for an order.
        const app::StateCheck check = app::checkState(state, field, op, value);
        EXPECT_FALSE(check.holds) << field;
        EXPECT_NE(check.message.find(reason), std::string::npos) << check.message;
    }
    // Text that is no JSON must give a check that does not hold, and no exception.
    EXPECT_FALSE(app::checkState("not json", "hairball", C::Equal, "1").holds);
}

TEST(ScriptRunnerStateTest, ExpectTextReadsNumbersAsTheGameShowsThem) {
    struct Case {
        const char* shown;
        app::Comparison op;
        const char* value;
        bool holds;
    };
    using C = app::Comparison;
    // Commas count as separators only where they mark groups of three, and then either side may
    // have them or not. "999" is less than "1,000" only as a number; compared as texts it would be
    // greater. "1,98" is no number, so it differs from "198" but equals itself as text.
    const Case cases[] = {
        {"1,980", C::Equal, "1980", true},
        {"1980", C::Equal, "1,980", true},
        {"1,980", C::Greater, "990", true},
        {"1,980", C::Less, "990", false},
        {"999", C::Less, "1,000", true},
        {"123,456,789,012,345,678,901,234", C::GreaterEqual, "123456789012345678901234", true},
        {"-1,500", C::Less, "0", true},
        {"团子", C::Equal, "团子", true},
        {"团子", C::NotEqual, "团子", false},
        // Separators out of their places make a text, not a number.
        {"1,98", C::Equal, "198", false},
        {"1,98", C::Equal, "1,98", true},
        {"12,34,567", C::Equal, "1234567", false},
        {",980", C::Equal, "980", false},
        {"", C::Equal, "", true},
    };
    for (const Case& c : cases) {
        const app::StateCheck check = app::checkShownText("\"value\"", c.shown, c.op, c.value);
        EXPECT_EQ(check.holds, c.holds) << "\"" << c.shown << "\" " << app::comparisonText(c.op) << " " << c.value
                                        << ": " << check.message;
        if (!c.holds) {
            EXPECT_NE(check.message.find(c.shown), std::string::npos) << "says what is shown: " << check.message;
        }
    }
    // Texts can be equal or not but have no order here, so a less-than on them fails with an
    // explanation.
    const app::StateCheck unordered = app::checkShownText("\"value\"", "团子", C::Less, "3");
    EXPECT_FALSE(unordered.holds);
    EXPECT_NE(unordered.message.find("needs two numbers"), std::string::npos) << unordered.message;
}

TEST_F(ScriptRunnerTest, ExpectTextReadsTheShownTextNodes) {
    // Two values in a column, the lower one hidden under a hidden parent, and a name.
    engine::Scene* scene = driver_->runningScene();
    // Puts the text under a given parent, so that one can be hidden through its parent while being
    // visible itself.
    const auto addText = [&](engine::Node* parent, const char* name, const char* shown, engine::Vec2 at) {
        engine::ui::Text* text = engine::ui::Text::create(shown);
        text->setName(name);
        text->setPosition(at);
        parent->addChild(text);
    };
    // The values stand one below the other, so #1 is 1,980 and #2 is 990. The 5 would be #3 if its
    // hidden parent were overlooked.
    addText(scene, "value", "1,980", {300, 900});
    addText(scene, "value", "990", {300, 700});
    engine::Layer* hidden = engine::Layer::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    addText(hidden, "value", "5", {300, 500});
    addText(scene, "name", "团子", {300, 300});

    EXPECT_EQ(run("expect-text value #1 == 1980\nexpect-text value #2 < 1,000\nexpect-text name == 团子\n"
                  "expect-text value != 0\n").status, 0);
    struct Case {
        const char* line;
        const char* says;
    };
    const Case failing[] = {
        {"expect-text value #1 > 1,980", "but it shows \"1,980\""},
        {"expect-text value #3 == 5", "no shown node \"value\" #3"},  // the hidden one does not count
        {"expect-text box == 1", "shows no text"},
        {"expect-text name < 3", "needs two numbers"},
    };
    for (const Case& c : failing) {
        // Emptied for each case, so that the message searched for below cannot come from an
        // earlier one.
        world_.log().clear();
        const auto outcome = run(std::string("wait 0\n") + c.line + "\ntap 1 1\n");
        EXPECT_EQ(outcome.status, 1) << c.line;
        EXPECT_EQ(outcome.failedLine, 2) << c.line;
        EXPECT_TRUE(world_.log().hasError(c.says)) << c.line << "\n" << world_.log().all();
    }
    // Four failing cases, each followed by one tap; the run that succeeded above had no tap in it.
    EXPECT_EQ(std::count_if(seen_.begin(), seen_.end(), [](const std::string& s) { return s.starts_with("began"); }),
              4) << "a failed expectation lets the run go on";
}

}  // namespace

namespace {

TEST_F(ScriptRunnerTest, DumpSaveWritesTheStoredGenerationsByteForByte) {
    const engine::TemporaryFolder folder("hb_dump_save");
    engine::KeyValueStore& store = engine::keyValueStore();
    // The bytes include a zero, which must not end the value, and are expected as two lower-case
    // hex digits each: 00, 7f and ff become "007fff".
    store.setBinary("PASDV2", {0x00, 0x7f, 0xff});
    // Removed explicitly, so that the test has a missing key whatever the launch may have stored.
    store.remove("PASDV3");
    store.setText("PASD", "not binary");
    const std::string path = folder.file("save.json");
    EXPECT_EQ(run("dump-save " + path + "\n").status, 0);
    std::ifstream in(path);
    // With exceptions switched off, a missing or broken file gives a discarded value, which the
    // assertion below catches as not being an object.
    const auto saves = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(saves.is_object());
    EXPECT_EQ(saves["PASDV2"], "007fff");
    EXPECT_TRUE(saves["PASDV3"].is_null()) << "a missing generation";
    EXPECT_TRUE(saves["PASD"].is_null()) << "a key that holds no bytes";

    const auto outcome = run("dump-save " + folder.file("no/such/folder/save.json") + "\ntap 1 1\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.failedLine, 1);
    EXPECT_TRUE(seen_.empty()) << "a dump that cannot be written stops the run";
}

// Every file on disk below `root`, by its path from there, with its contents.
std::vector<std::pair<std::string, std::string>> filesBelow(const std::filesystem::path& root) {
    // Works on real files and not on the engine's view of them. Paths are relative to `root`, and
    // contents are compared too, so an overwritten file shows up as well as a new one.
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Folders themselves are left out of the list; only files count as something written.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::filesystem::relative(entry.path(), root).string(),
                           std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // A directory iterator gives its entries in no particular order, so two lists can be compared
    // only after sorting.
    std::sort(files.begin(), files.end());
    return files;
}

// A script from outside the machine (the page's address) may write into its output folder only:
// every command, given every name that tries to leave it, writes nothing anywhere else.
TEST_F(ScriptRunnerTest, AnOutputFolderKeepsEveryFileTheScriptWritesInside) {
    const engine::TemporaryFolder root("hb_script_output");
    const std::filesystem::path scratch = root.path() / "scratch", other = root.path() / "save";
    std::filesystem::create_directories(scratch);
    std::filesystem::create_directories(other);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // first listing is taken.
    std::ofstream(other / "store.sqlite") << "the player's game";
    const auto before = filesBelow(root.path());
    // Names that climb out, name a folder, use either slash or are empty. The absolute path
    // matters because joining it to a folder with `std::filesystem` discards the folder and would
    // lead straight to the stored game. "sub/file" would stay inside, but only plain names are
    // taken.
    const std::vector<std::string> leaving = {(other / "store.sqlite").string(), "../save/store.sqlite",
                                              "../save/new.json", "..", ".", "sub/file", "..\\save\\file", ""};
    // The `%` marks where a name goes. Commands without one are played as they stand, to show that
    // they write no files either.
    const std::vector<std::string> commands = {
        "screenshot %", "dump-state %", "dump-save %", "tap-node % if-shown", "expect-node % visible",
        "expect-state % == 1", "expect-text % == x", "count-nodes % == 0", "wait 0.02", "tap 1 1",
        "swipe 1 1 5 5 0.05", "hold 1 1 0.05", "key back", "background", "foreground", "away 1", "describe-room"};
    for (const std::string& command : commands) {
        for (const std::string& name : leaving) {
            std::string line = command;
            if (const auto at = line.find('%'); at != std::string::npos) {
                // With an empty name the command would lack its argument, so there is nothing to
                // try.
                if (name.empty()) continue;
                line.replace(at, 1, name);
            }
            const auto script = app::parseScript(line + "\n");
            if (!script.ok()) continue;  // a name the command cannot even take
            // A new runner for each line, so an earlier stop cannot hide what this one does. The
            // output folder has to be set before the run starts.
            app::ScriptRunner runner(driver_->director(), driver_->clock(), [] { return std::string("{}"); });
            runner.setOutputFolder(scratch.string());
            const bool writes = line.starts_with("screenshot") || line.starts_with("dump-");
            const app::ScriptOutcome outcome = runner.run(script.commands);
            if (writes) {
                EXPECT_EQ(outcome.failedLine, 1) << line << ": a name outside the folder stops the run";
            }
            // The listing covers the output folder as well, so a refused name must not leave even
            // an empty file in there.
            EXPECT_EQ(filesBelow(root.path()), before) << line;
        }
    }
    // Plain names land in the folder.
    for (const char* line : {"screenshot shot.png\n", "dump-state state.json\n", "dump-save save.json\n"}) {
        app::ScriptRunner runner(driver_->director(), driver_->clock(), [] { return std::string("{}"); });
        runner.setOutputFolder(scratch.string());
        EXPECT_EQ(runner.run(app::parseScript(line).commands).status, 0) << line;
    }
    EXPECT_TRUE(std::filesystem::exists(scratch / "shot.png"));
    EXPECT_TRUE(std::filesystem::exists(scratch / "state.json"));
    EXPECT_TRUE(std::filesystem::exists(scratch / "save.json"));
    // Checked once more after the successful writes, by name and content: the stored game is still
    // the only file beside the output folder.
    EXPECT_EQ(filesBelow(other), (std::vector<std::pair<std::string, std::string>>{{"store.sqlite", "the player's game"}}));
}

TEST_F(ScriptRunnerTest, PublisherCodesReachTheRewardManagerAndCode50EndsTheSessionSaved) {
    engine::TemporaryFolder folder;
    const std::string shot = folder.file("never.png");
    // Taken before the run, as the save written at launch is what the later one is compared with.
    const engine::Bytes launchSave = engine::keyValueStore().getBinary("PASD", {});
    // Code 7 is sent twice so that the counter has to reach 2, which tells adding up from merely
    // setting it. Code 50 ends the session, and the screenshot after it is there to show that the
    // script stops too.
    const auto outcome = run("publisher 7\npublisher 7\npublisher 50\nscreenshot " + shot + "\n");
    // An end brought about by the publisher's code counts as success, not as a failed line.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(engine::keyValueStore().getInteger("Room1Times", 0), 2);
    EXPECT_TRUE(delegate_.inBackground()) << "the background sequence ran, which saves";
    EXPECT_NE(engine::keyValueStore().getBinary("PASD", {}), launchSave) << "saved again, with the suspend time";
    // The director itself has ended, which goes further than the script merely having stopped.
    EXPECT_TRUE(driver_->director().isEnded());
    EXPECT_FALSE(std::filesystem::exists(shot)) << "nothing runs after the end";
}

}  // namespace
