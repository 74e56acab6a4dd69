// The player is told when saving fails and when it works again: a notice drawn over the game.

#include <gtest/gtest.h>

#include "engine/files/TemporaryFolder.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeSearch.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "support/GameSceneFixture.h"
#include "testsupport/StoreFaults.h"

namespace {

// Each test installs a key-value store that can be made to refuse writes, saves through the game
// and looks for the notice in the running scene. A save's result is remembered until a frame is
// run, so driver.step() comes between a save and the check of its notice. Only a change from
// working to failing, or back, is told.
class SaveNoticeTest : public scenetest::GameSceneFixture {
protected:
    // The title of the notice on show, or "" when none is.
    std::string noticeTitle() const {
        const engine::Node* node = engine::findTopShownNode(driver.runningScene(), "notice_title");
        // The cast of a null node is null as well, so a missing notice and a node that is no label
        // both give "".
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label ? label->getString() : "";
    }
    int noticesShown() const {
        // Asks for the first shown dialog, then the second and so on, until one is missing: with
        // two on show the search for the third fails and n stays 2.
        int n = 0;
        while (engine::findShownNode(driver.runningScene(), "notice_dialog", n + 1)) ++n;
        return n;
    }
};

TEST_F(SaveNoticeTest, TheFirstFailingSaveAndTheFirstWorkingOneAreToldOnce) {
    engine::TemporaryFolder folder{"hb-notice"};
    const std::string path = folder.file("store.sqlite");
    // The store is on disk because the writes are refused and allowed again through its path.
    engine::setKeyValueStore(engine::SqliteKeyValueStore::open(path));
    ASSERT_TRUE(saveGameData());
    startGame();
    driver.step();
    EXPECT_EQ(noticesShown(), 0) << "nothing to say while saves are kept";

    ASSERT_TRUE(testsupport::refuseAllWrites(path));  // the disk is full
    EXPECT_FALSE(saveGameData());
    driver.step();
    EXPECT_EQ(noticeTitle(), "无法保存");
    ASSERT_TRUE(driver.tapNode("notice_ok"));
    EXPECT_EQ(noticesShown(), 0);
    // These saves fail after the notice was closed, so a notice per failure would come up again.
    EXPECT_FALSE(saveGameData());
    EXPECT_FALSE(saveGameData());
    driver.step();
    EXPECT_EQ(noticesShown(), 0) << "told once, not at every save";

    ASSERT_TRUE(testsupport::allowWrites(path));
    EXPECT_TRUE(saveGameData());
    driver.step();
    EXPECT_EQ(noticeTitle(), "保存已恢复");
    driver.pressBack();
    EXPECT_EQ(noticesShown(), 0) << "the back key closes it";
}

TEST_F(SaveNoticeTest, AStoreThatKeepsNothingIsToldAsTheGameOpens) {
    auto unkept = std::make_unique<engine::MemoryKeyValueStore>();
    // Refusal is set before the store is handed over, since the move leaves this pointer empty.
    unkept->refuseCommits();
    engine::setKeyValueStore(std::move(unkept));
    newPlayer();  // the start's writes are refused
    startGame();
    driver.step();
    EXPECT_EQ(noticeTitle(), "无法保存");
}

}  // namespace
