// The reward manager: cool-downs across restarts and clock changes, the timed rewards, and
// every callback code of the publisher.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/director/Application.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "model/SaveDataCodec.h"
#include "platform/PublisherBridge.h"
#include "reward/Zevmanager.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace {

using AddOn = GameData::AddOn;
// A fixed start in whole seconds, so that stored starts can be compared exactly and other times
// written as offsets from it.
constexpr std::int64_t kT = 1'750'000'000;

class ZevmanagerTest : public ::testing::Test {
protected:
    // The options are a parameter so that the fixture below can ask for a world with a headless
    // engine instead.
    explicit ZevmanagerTest(testsupport::TestWorldOptions options = testsupport::TestWorld::startingAt(kT))
        : world(std::move(options)) {}
    void setNow(std::int64_t seconds) { world.clock().set(static_cast<double>(seconds)); }
    // Gives -1 for a key that was never written, which no start or counter in these tests can
    // equal.
    std::int64_t stored(const std::string& key) { return world.store().getInteger(key, -1); }

    // Comes before manager, so that the manager is created inside a prepared world and goes away
    // before it.
    testsupport::TestWorld world;
    Zevmanager manager;
};

// The same with a running engine (the build's content).
class ZevmanagerOnStageTest : public ZevmanagerTest {
protected:
    // The base class, and with it the manager, is complete before this body runs, so the manager
    // is created while no scene is running yet.
    ZevmanagerOnStageTest() : ZevmanagerTest(testsupport::TestWorld::headless()) {
        world.driver().runScene(engine::Scene::create());
    }
};

TEST_F(ZevmanagerTest, CoolDownLengthsPerKind) {
    // Kinds 0 to 2 are long and the others tried here are short, including 5 and -1, which have no
    // cool-down of their own.
    const std::pair<int, int> cases[] = {{0, 360}, {1, 360}, {2, 360}, {3, 180}, {4, 180}, {5, 180}, {-1, 180}};
    for (const auto& [kind, max] : cases) EXPECT_EQ(manager.GetCDmax(kind), max) << "kind " << kind;
}

TEST_F(ZevmanagerTest, CoolDownReadBackFromItsStart) {
    struct Case {
        int kind;
        std::int64_t start, now;
        float left;
    };
    // What is left is the length minus the time since the start, kept between 0 and the full
    // length. Kind 0 read 359 s after its start has 360 - 359 = 1 s left. Kind 1 read 500 s before
    // its start would have 860 s, so it is held at 360. A start of 0 counts as never started,
    // whatever the clock says.
    const Case cases[] = {
        {0, kT, kT, 360},         // the same second: a full cool-down
        {0, kT, kT + 1, 359},
        {0, kT, kT + 359, 1},
        {0, kT, kT + 360, 0},     // over
        {2, kT, kT + 9999, 0},
        {1, kT, kT - 500, 360},   // the clock set back before the start
        {3, kT, kT + 179, 1},
        {4, kT, kT + 180, 0},
        {0, 0, kT, 0},            // never started
    };
    for (const Case& c : cases) {
        // The clock comes first, because SetCD() measures the start against the current time.
        setNow(c.now);
        manager.SetCD(c.start, c.kind);
        EXPECT_FLOAT_EQ(manager.getCoolDown(c.kind), c.left)
            << "kind " << c.kind << " started " << c.start - kT << " read at " << c.now - kT;
    }
}

TEST_F(ZevmanagerTest, CoolDownsKeepRunningWhileTheAppIsClosed) {
    manager.SetCloubCD();
    for (int item = 0; item < 4; ++item) manager.SetShopCD(item);
    // Shop items use the kind one above their number, so items 0 to 3 fill ADCD1 to ADCD4. Item 4
    // would need ADCD5 and must write nothing.
    manager.SetShopCD(4);
    EXPECT_EQ(stored("ADCD0"), kT);
    EXPECT_EQ(stored("ADCD4"), kT);
    EXPECT_EQ(stored("ADCD5"), -1) << "no sixth kind";
    EXPECT_FLOAT_EQ(manager.getCoolDown(0), 360);
    EXPECT_FLOAT_EQ(manager.getCoolDown(4), 180);

    setNow(kT + 100);  // a restart: a new manager reads the stored starts
    Zevmanager restarted;
    restarted.GetAllCD();
    // Each start is 100 s old: the long kinds have 360 - 100 = 260 s left, the short ones 180 -
    // 100 = 80 s.
    const float expected[] = {260, 260, 260, 80, 80};
    for (int kind = 0; kind < 5; ++kind) EXPECT_FLOAT_EQ(restarted.getCoolDown(kind), expected[kind]) << kind;

    // The update takes seconds and subtracts them from each kind: 260 - 79.5 = 180.5 and 80 - 79.5
    // = 0.5. The next full second is more than kind 3 has left, so it stops at zero.
    restarted.ZevmanagerUpdate(79.5f);
    EXPECT_FLOAT_EQ(restarted.getCoolDown(0), 180.5f);
    EXPECT_FLOAT_EQ(restarted.getCoolDown(3), 0.5f);
    restarted.ZevmanagerUpdate(1.0f);
    EXPECT_FLOAT_EQ(restarted.getCoolDown(3), 0.0f) << "never below zero";
}

TEST_F(ZevmanagerTest, TimedRewardsRunForTwentySecondsFromTheLatestCallback) {
    struct Case {
        int code;
        AddOn flag;
        // A pointer to the getter lets one loop test both rewards.
        float (Zevmanager::*left)() const;
    };
    const Case cases[] = {{4, AddOn::TapInfinity, &Zevmanager::getTapInfinityTimeLeft},
                          {5, AddOn::HairballAddition, &Zevmanager::getHairballUpTimeLeft}};
    for (const Case& c : cases) {
        manager.JavaCallBack(c.code);
        EXPECT_TRUE(getGameData().isAddOn(c.flag)) << c.code;
        manager.ZevmanagerUpdate(15.0f);
        // 5 s are left at this point. A second callback sets the time back to 20 s and does not
        // add to it, which would give 25.
        manager.JavaCallBack(c.code);  // again: restarts at 20 s
        EXPECT_FLOAT_EQ((manager.*c.left)(), 20.0f) << c.code;
        manager.ZevmanagerUpdate(19.9f);
        EXPECT_TRUE(getGameData().isAddOn(c.flag)) << c.code << ": still on 19.9 s after the second call";
        // 0.1 s is left, so this step passes the end: the flag goes off and the time stops at 0.
        manager.ZevmanagerUpdate(0.2f);
        EXPECT_FALSE(getGameData().isAddOn(c.flag)) << c.code;
        EXPECT_FLOAT_EQ((manager.*c.left)(), 0.0f) << c.code;
    }
}

TEST_F(ZevmanagerTest, ASaveDuringATimedRewardKeepsTheFlagsFromBefore) {
    getGameData().setAddOn(AddOn::HairballAddition, true);  // held from an earlier save
    manager.JavaCallBack(4);
    manager.JavaCallBack(5);
    GameData loaded;
    // Encodes the live data in the middle of both rewards and decodes it into a separate object.
    // The saved flags must be those from before the rewards, while the live ones stay on.
    ASSERT_TRUE(savecodec::decodeV3(savecodec::encodeV3(getGameData()), loaded));
    EXPECT_FALSE(loaded.isAddOn(AddOn::TapInfinity)) << "20 s of unlimited tapping never becomes permanent";
    EXPECT_TRUE(loaded.isAddOn(AddOn::HairballAddition)) << "a flag on before the reward stays on";
    EXPECT_TRUE(getGameData().isAddOn(AddOn::TapInfinity)) << "the running reward itself is untouched";

    // Longer than the 20 s of either reward, so both end in this one step.
    manager.ZevmanagerUpdate(21.0f);
    EXPECT_TRUE(getGameData().isAddOn(AddOn::HairballAddition)) << "a flag owned before the reward outlives it";
    EXPECT_FALSE(getGameData().isAddOn(AddOn::TapInfinity)) << "the reward's own switch-on ends with it";
    // With no reward running, the save and the live flags agree again.
    ASSERT_TRUE(savecodec::decodeV3(savecodec::encodeV3(getGameData()), loaded));
    EXPECT_TRUE(loaded.isAddOn(AddOn::HairballAddition));
    EXPECT_FALSE(loaded.isAddOn(AddOn::TapInfinity));
}

TEST_F(ZevmanagerTest, ATimedRewardGivesBackEachFlagAsItWasBefore) {
    for (const bool owned : {false, true}) {
        for (const auto& [code, flag] : {std::pair{4, AddOn::TapInfinity}, std::pair{5, AddOn::HairballAddition}}) {
            getGameData().setAddOn(flag, owned);
            manager.JavaCallBack(code);
            manager.ZevmanagerUpdate(10.0f);
            // After 10 s the flag is on because of the first reward. If this second call took that
            // as the value from before, a flag the player never owned would stay on for good.
            manager.JavaCallBack(code);  // overlapping rewards keep the value from before the first
            // Counted from the second callback, 21 s is past its 20 s, so the reward is over.
            manager.ZevmanagerUpdate(21.0f);
            EXPECT_EQ(getGameData().isAddOn(flag), owned) << "callback " << code << ", flag owned before: " << owned;
        }
    }
}

TEST_F(ZevmanagerTest, BonusIsATenthInSinglePrecisionSaturatedAt32Bits) {
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The fraction is dropped, so 19 gives 1. In single precision 123456789 becomes 123456792,
    // whose tenth cuts to 12345679. The tenth of 21474836460 would still fit as 2147483646, but
    // single precision rounds it to 2147483648, one above the 32-bit maximum, so it is held there.
    const std::pair<BigInt, std::int32_t> cases[] = {
        {BigInt(0), 0},
        {BigInt(9), 0},
        {BigInt(19), 1},
        {BigInt(123456789), 12345679},  // single precision: double arithmetic gives 12345678
        {BigInt(std::int64_t{21474836460}), kMax},
        {BigInt(std::numeric_limits<std::int64_t>::max()), kMax},
        {BigInt("99999999999999999999999999"), kMax},  // past 64 bits
    };
    for (const auto& [base, bonus] : cases) EXPECT_EQ(Zevmanager::getBonus(base), bonus) << base.toString();
}

TEST_F(ZevmanagerTest, BonusReachesTheBalanceAndTheRecords) {
    GameData& data = getGameData();
    data.hairball = BigInt(500);
    data.record.hairballTotal = BigInt(1000);
    data.record.hairballMax = BigInt(600);
    // Code 2 pays a tenth of the cat base, here 100, and code 3 a tenth of the goods base, here 5.
    manager.setCatRewardBase(BigInt(1000));
    manager.setGoodsRewardBase(BigInt(50));
    manager.JavaCallBack(2);
    EXPECT_EQ(data.hairball, BigInt(600));
    EXPECT_EQ(data.record.hairballTotal, BigInt(1100));
    // The balance has only drawn level with the record of 600, which moves once the next bonus
    // brings it to 605.
    EXPECT_EQ(data.record.hairballMax, BigInt(600)) << "not passed yet";
    manager.JavaCallBack(3);
    EXPECT_EQ(data.hairball, BigInt(605));
    EXPECT_EQ(data.record.hairballTotal, BigInt(1105));
    EXPECT_EQ(data.record.hairballMax, BigInt(605));
    EXPECT_EQ(data.record.kindOneHairballTotal, BigInt(0));

    // The balance is 3 below the cap and the total already at it. The cat base is still 1000, so
    // the bonus of 100 would carry both past the cap, and they must stop there.
    data.hairball = GameData::kProductionCountMax - BigInt(3);
    data.record.hairballTotal = GameData::kProductionCountMax;
    manager.JavaCallBack(2);
    EXPECT_EQ(data.hairball, GameData::kProductionCountMax);
    EXPECT_EQ(data.record.hairballTotal, GameData::kProductionCountMax);
    EXPECT_EQ(data.record.hairballMax, GameData::kProductionCountMax);
}

TEST_F(ZevmanagerOnStageTest, WatchedRoomAdUnlocksThePendingRoom) {
    engine::headless::Driver& driver = world.driver();
    engine::Node* onStage = engine::Node::create();
    onStage->addChild(engine::Node::create(), 0, Zevmanager::kRoomLockTag);
    driver.runningScene()->addChild(onStage);
    engine::Node* closed = engine::Node::create();  // its screen went away
    closed->addChild(engine::Node::create(), 0, Zevmanager::kRoomLockTag);
    // Both entries are registered, but only onStage hangs under the running scene. This is what
    // decides whether the lock is removed from the screen.
    manager.setRoomListItem(2, onStage);
    manager.setRoomListItem(3, closed);

    // The callback carries no room number, so the room has to be set as pending before code 1
    // arrives.
    manager.setPendingRoom(2);
    manager.JavaCallBack(1);
    EXPECT_EQ(stored("ro02"), 98);
    EXPECT_EQ(onStage->getChildByTag(Zevmanager::kRoomLockTag), nullptr);

    manager.setPendingRoom(3);
    manager.JavaCallBack(1);
    EXPECT_EQ(stored("ro03"), 98);
    EXPECT_NE(closed->getChildByTag(Zevmanager::kRoomLockTag), nullptr) << "off stage: only the key changes";

    // Pending rooms 0 and 4 have no entry in the list, and the callback leaves the keys ro01 and
    // ro04 unwritten.
    for (int room : {0, 4}) {
        manager.setPendingRoom(room);
        manager.JavaCallBack(1);
    }
    EXPECT_EQ(stored("ro01"), -1);
    EXPECT_EQ(stored("ro04"), -1);
}

TEST_F(ZevmanagerTest, CountersFlagsAndUnknownCodes) {
    // Each callback adds one, and a counter that was never stored starts from zero: code 6 twice
    // gives 2 for Room0Times, code 7 once gives 1 for Room1Times.
    manager.JavaCallBack(6);
    manager.JavaCallBack(6);
    manager.JavaCallBack(7);
    EXPECT_EQ(stored("Room0Times"), 2);
    EXPECT_EQ(stored("Room1Times"), 1);

    EXPECT_FALSE(manager.isShowMoreGames());
    EXPECT_TRUE(manager.isOwnQuitDialog());
    manager.JavaCallBack(98);
    manager.JavaCallBack(99);
    EXPECT_TRUE(manager.isShowMoreGames());
    EXPECT_FALSE(manager.isOwnQuitDialog());

    // A copy and not a reference, since it has to keep the state from before the callbacks.
    const GameData before = getGameData();
    // Code 50 is left out because it ends the application; it has a test of its own below.
    for (int code : {0, 8, 49, 51, 100, -1}) manager.JavaCallBack(code);
    EXPECT_TRUE(world.log().hasWarning("unknown callback code 51")) << world.log().all();
    EXPECT_EQ(getGameData().hairball, before.hairball);
    EXPECT_EQ(getGameData().addOn, before.addOn);
}

// Records the order of the lifecycle calls the director makes.
class LifecycleRecorder final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        // The text depends on whether the director has already ended at the moment of the call, so
        // the order can be checked afterwards.
        calls.push_back(engine::Director::getInstance()->isEnded() ? "background after end" : "background");
    }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

TEST_F(ZevmanagerOnStageTest, PublisherEndingTheAppGoesToTheBackgroundFirst) {
    engine::headless::Driver& driver = world.driver();
    LifecycleRecorder app;
    // The recorder hears lifecycle calls only once the driver has launched it.
    ASSERT_TRUE(driver.launch(app));
    manager.JavaCallBack(50);
    EXPECT_TRUE(world.log().contains("Application finish"));
    // Exactly one entry, and without "after end": the background call came once, before the
    // director ended.
    EXPECT_EQ(app.calls, std::vector<std::string>{"background"});
    EXPECT_TRUE(driver.director().isEnded());
}

TEST_F(ZevmanagerTest, GoodsBonusIsOfferedOncePerInstallation) {
    // Asking is not free of effect: the first question for a goods number answers true and stores
    // its mark, so the second answers false. Goods 4 has a mark of its own.
    EXPECT_TRUE(manager.isNeedShowAD(3));
    EXPECT_FALSE(manager.isNeedShowAD(3));
    EXPECT_TRUE(manager.isNeedShowAD(4));
    EXPECT_EQ(stored("Goods3"), 1);
    resetGameData();
    // The mark lies in the key-value store and not in the game data, so resetting the data leaves
    // it in place.
    EXPECT_FALSE(manager.isNeedShowAD(3)) << "a save reset does not offer it again";
}

TEST_F(ZevmanagerTest, InitJniRegistersAndStartsThePublisher) {
    manager.initJni();
    EXPECT_EQ(world.host().calls(), (std::vector<testsupport::HostCall>{{"callPublisher", {"Start"}}}));
    // Enters through the bridge's free function; the flag changing on this manager shows that
    // initJni() registered it there.
    platform::ZevCallC(98);
    EXPECT_TRUE(manager.isShowMoreGames());
}

TEST_F(ZevmanagerOnStageTest, DictionaryHoldsTheShopTexts) {
    // Has to come before the lookups. A key that is not in the dictionary gives an empty text.
    manager.LoadDic();
    EXPECT_EQ(manager.getDictionaryText("ShopGoodsName0"), "无限摸摸");
    EXPECT_EQ(manager.getDictionaryText("no such key"), "");
}

}  // namespace
