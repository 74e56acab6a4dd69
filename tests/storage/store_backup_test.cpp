// Backups of a store through SQLite's online backup: a copy taken while a game holds the store
// open and is in the middle of a save, restoring into a store a game holds open, and the files
// either side refuses.

#include "engine/storage/StoreBackup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/headless/LogCapture.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "testsupport/Files.h"

namespace {

using engine::Bytes;
using engine::SqliteKeyValueStore;

// Each test gets its own folder and two paths in it. No file exists at either path until a test
// makes one, so a test can start from a missing backup or a missing store.
class StoreBackupTest : public ::testing::Test {
protected:
    // The failure kind is not asked for (nullptr), as only the message is printed when opening
    // fails. EXPECT_TRUE stands here because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    std::unique_ptr<SqliteKeyValueStore> open(const std::string& path) {
        std::string message;
        auto store = SqliteKeyValueStore::open(path, nullptr, &message);
        EXPECT_TRUE(store) << message;
        return store;
    }

    // Must stay declared before store_ and backup_: members are initialised in declaration order,
    // and both paths are built from this folder.
    engine::TemporaryFolder folder_{"hb_backup"};
    std::string store_ = folder_.file("store.sqlite"), backup_ = folder_.file("backup.sqlite");
    engine::headless::LogCapture log_;
};

TEST_F(StoreBackupTest, ABackupDuringASaveHoldsTheSaveBeforeIt) {
    auto game = open(store_);
    game->setBinary("PASD", Bytes{1, 1, 1});
    game->setInteger("appStartCount", 3);

    game->beginBatch();  // a save in progress: its writes are not committed yet
    game->setBinary("PASD", Bytes{2, 2, 2});
    game->setInteger("appStartCount", 4);
    std::string message;
    // Runs between beginBatch and commitBatch, so the file holds {1, 1, 1} and 3 as committed
    // values while {2, 2, 2} and 4 are pending.
    ASSERT_TRUE(engine::backupStore(store_, backup_, message)) << message;
    // The commit has to succeed after the backup, which shows that the copying left no lock on the
    // store that would stop the game's save.
    ASSERT_TRUE(game->commitBatch());

    auto copy = open(backup_);
    EXPECT_EQ(copy->getBinary("PASD", {}), (Bytes{1, 1, 1}));
    EXPECT_EQ(copy->getInteger("appStartCount", 0), 3);
    EXPECT_EQ(game->getBinary("PASD", {}), (Bytes{2, 2, 2})) << "the game's save went on";

    // The store now holds {2, 2, 2}, so a second backup that went through would change the copy.
    // Reading {1, 1, 1} from it below shows that the refusal left the file alone.
    EXPECT_FALSE(engine::backupStore(store_, backup_, message)) << "an existing file is never overwritten";
    EXPECT_NE(message.find("already exists"), std::string::npos) << message;
    EXPECT_EQ(copy->getBinary("PASD", {}), (Bytes{1, 1, 1}));
}

TEST_F(StoreBackupTest, RestoringReplacesTheStoreAGameHoldsOpen) {
    {
        // The inner scope closes this store before the restore reads the file, so only the target
        // of the restore is held open.
        auto old = open(backup_);
        old->setBinary("PASD", Bytes{7});
        old->setText("onlyInBackup", "yes");
    }
    auto game = open(store_);
    game->setBinary("PASD", Bytes{9});
    game->setText("onlyInStore", "yes");

    std::string message;
    ASSERT_TRUE(engine::restoreStore(backup_, store_, message)) << message;
    // Read through the connection opened before the restore: the game must see the new content
    // without opening its store again.
    EXPECT_EQ(game->getBinary("PASD", {}), (Bytes{7}));
    EXPECT_EQ(game->getText("onlyInBackup", ""), "yes");
    // A key that the backup lacks has to disappear. A restore that merged the two stores would
    // pass the checks above and fail here.
    EXPECT_FALSE(game->contains("onlyInStore")) << "the whole store is the backup's";
    game->setInteger("appStartCount", 1);  // the game goes on writing to the restored store
    // A second connection reads the value back, which shows that the write reached the file now at
    // this path and not just the game's own view of it.
    EXPECT_EQ(open(store_)->getInteger("appStartCount", 0), 1);

    const std::string fresh = folder_.file("new/store.sqlite");
    // Only the folder is made, not the file, so this restore has to create the store itself.
    std::filesystem::create_directories(folder_.file("new"));
    ASSERT_TRUE(engine::restoreStore(backup_, fresh, message)) << message;
    EXPECT_EQ(open(fresh)->getBinary("PASD", {}), (Bytes{7})) << "restored where there was no store";
}

TEST_F(StoreBackupTest, RefusesWhatIsNotASoundStoreAndTouchesNothing) {
    // The temporary store closes at the end of this statement, so no connection is open during the
    // cases. The value 5 is what the last check expects to find unchanged.
    open(store_)->setBinary("PASD", Bytes{5});
    const std::string text = folder_.file("notes.txt");
    testsupport::writeFile(text, "my notes, not a game");
    const std::string otherDatabase = folder_.file("other.sqlite");  // another program's database
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(otherDatabase.c_str(), &db), SQLITE_OK);
    // Creating a table makes SQLite write a real database to the file. It therefore passes as a
    // database and has to be refused for its content, unlike the text file.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // One refused call: `restore` picks restoreStore over backupStore, and `message` is a fragment
    // the reported error must contain, not the whole text.
    struct Case {
        const char* what;
        bool restore;
        std::string from, to, message;
    };
    const Case cases[] = {
        {"back up a missing store", false, folder_.file("missing.sqlite"), backup_, "is not a file"},
        {"back up a text file", false, text, backup_, "is not a database"},
        {"restore from a text file", true, text, store_, "is not a database"},
        {"restore over a text file", true, store_, text, "will not replace"},
        {"restore from another program's database", true, otherDatabase, store_, "not a store of the game"},
        {"restore over another program's database", true, store_, otherDatabase, "will not replace"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that the text of an earlier refusal cannot satisfy a later
        // case.
        std::string message;
        const bool done = c.restore ? engine::restoreStore(c.from, c.to, message) : engine::backupStore(c.from, c.to, message);
        EXPECT_FALSE(done) << c.what;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_FALSE(std::filesystem::exists(backup_)) << "a refused backup writes nothing";
    EXPECT_EQ(testsupport::readFile(text), "my notes, not a game");
    // The store was the target of two refused restores and the source of two others, and it must
    // come through all four with its value.
    EXPECT_EQ(open(store_)->getBinary("PASD", {}), (Bytes{5}));
}

}  // namespace
