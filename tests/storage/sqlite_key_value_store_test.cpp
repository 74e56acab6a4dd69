/*
 * Exercises the SQLite store against real files: exact round trips, type mismatches, nested and
 * failed batches, a process dying, damaged or foreign files, read-only use and checkpointing. Each
 * test gets its own folder from the fixture and usually closes a store, by scope or reset(),
 * before reopening the path, so that what it reads comes from the file and not from the first
 * connection's state. Trouble is staged from outside the store, through a second SQLite
 * connection, planted files or folder permissions.
 */
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/headless/LogCapture.h"
#include "testsupport/Files.h"

namespace {

using engine::Bytes;
using engine::SqliteKeyValueStore;
using engine::ValueType;

// EXPECT records a failed open together with the store's message but does not end the test, so the
// pointer returned is null in that case.
std::unique_ptr<SqliteKeyValueStore> openOrFail(const std::string& path) {
    std::string message;
    auto store = SqliteKeyValueStore::open(path, nullptr, &message);
    EXPECT_TRUE(store) << message;
    return store;
}

// Runs SQL on the file through a connection of its own, as another program would.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT leaves only this helper, not the test that called it, and works here because the
    // function returns void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // SQLite allocated the message, so SQLite frees it; null, as after a success, is accepted.
    sqlite3_free(error);
    sqlite3_close(db);
}

// path is initialised from dir, so dir has to stay declared first.
class SqliteStoreTest : public ::testing::Test {
protected:
    engine::TemporaryFolder dir{"hb-store"};
    std::string path = dir.file("store.sqlite");
};

TEST_F(SqliteStoreTest, EveryTypeSurvivesReopeningExactly) {
    const Bytes binary = {0x00, 0xff, 0x50, 0x00, 0x41};
    // The explicit length of 20 takes in the NUL after "zero"; built from the bare literal, the
    // string would end there at 13 characters and the test would no longer cover embedded zeros.
    const std::string text("line one\nzero\0inside", 20);
    {
        auto store = openOrFail(path);
        store->setInteger("int.min", std::numeric_limits<std::int64_t>::min());
        store->setInteger("int.max", std::numeric_limits<std::int64_t>::max());
        store->setBool("bool", true);
        // 0.1 has no exact binary form, so the equality below holds only if the very same float
        // comes back, not one that was rounded through text on the way.
        store->setFloat("float", 0.1f);
        store->setDouble("double", 1'700'000'000.123456789);
        store->setText("text", text);
        store->setText("text.empty", "");
        store->setBinary("blob", binary);
        store->setBinary("blob.empty", {});
    }
    auto store = openOrFail(path);
    EXPECT_EQ(store->getInteger("int.min", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store->getInteger("int.max", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(store->getBool("bool", false));
    EXPECT_EQ(store->getFloat("float", 0.0f), 0.1f);
    EXPECT_EQ(store->getDouble("double", 0.0), 1'700'000'000.123456789);
    EXPECT_EQ(store->getText("text", "fallback"), text);
    EXPECT_EQ(store->getText("text.empty", "fallback"), "");
    EXPECT_EQ(store->getBinary("blob", {}), binary);
    // An empty blob is a stored value, not a missing one.
    EXPECT_EQ(store->getBinary("blob.empty", {9}), Bytes{});
    EXPECT_EQ(store->typeOf("blob.empty"), ValueType::Binary);
    EXPECT_EQ(store->typeOf("text.empty"), ValueType::Text);
    // Keys come back sorted, not in the order they were written: int.max stands before int.min
    // although it was stored second.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"blob", "blob.empty", "bool", "double", "float",
                                                       "int.max", "int.min", "text", "text.empty"}));
}

TEST_F(SqliteStoreTest, MissingKeysGiveTheDefaultSilently) {
    auto store = openOrFail(path);
    engine::headless::LogCapture log;
    EXPECT_EQ(store->getInteger("none", -7), -7);
    EXPECT_TRUE(store->getBool("none", true));
    EXPECT_EQ(store->getFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(store->getDouble("none", -1.5), -1.5);
    EXPECT_EQ(store->getText("none", "dflt"), "dflt");
    EXPECT_EQ(store->getBinary("none", {1, 2}), (Bytes{1, 2}));
    EXPECT_FALSE(store->contains("none"));
    EXPECT_EQ(store->typeOf("none"), std::nullopt);
    EXPECT_FALSE(log.contains("", engine::LogLevel::Warning));
}

TEST_F(SqliteStoreTest, ReadingAnotherTypeGivesTheDefaultWithAWarning) {
    auto store = openOrFail(path);
    store->setInteger("n", 1);
    store->setText("t", "12");
    store->setBinary("b", {1});
    store->setBool("flag", true);
    // Capturing starts after the writes, so the warning looked for below comes from a read.
    engine::headless::LogCapture log;
    EXPECT_FALSE(store->getBool("n", false)) << "an integer is not read as a bool";
    EXPECT_EQ(store->getInteger("t", 5), 5) << "text is not converted to a number";
    EXPECT_EQ(store->getText("b", "x"), "x");
    EXPECT_EQ(store->getBinary("t", {}), Bytes{});
    EXPECT_EQ(store->getInteger("flag", 3), 3);
    // Even integer to double, which would lose nothing here, is refused: the stored 1 gives the
    // default 0.5.
    EXPECT_EQ(store->getDouble("n", 0.5), 0.5);
    EXPECT_TRUE(log.contains("'t' holds a text value", engine::LogLevel::Warning));
    // The stored values are untouched by the mismatched reads.
    EXPECT_EQ(store->getText("t", ""), "12");
    EXPECT_EQ(store->typeOf("n"), ValueType::Integer);
}

TEST_F(SqliteStoreTest, OverwritingChangesTypeAndRemoveDeletes) {
    auto store = openOrFail(path);
    store->setInteger("k", 4);
    store->setText("k", "four");
    EXPECT_EQ(store->typeOf("k"), ValueType::Text);
    EXPECT_EQ(store->getText("k", ""), "four");
    store->remove("k");
    // Removing a key that does not exist is harmless.
    store->remove("never-there");
    EXPECT_FALSE(store->contains("k"));
    EXPECT_TRUE(store->keys().empty());
}

TEST_F(SqliteStoreTest, KeysAndValuesAreDataNotSql) {
    auto store = openOrFail(path);
    // Pasted into a statement, this text would close the string literal and drop the table. It is
    // used as key and as value, so both have to be bound; the two keys counted at the end show the
    // table is still there.
    const std::string hostile = "x'); DROP TABLE kv; --";
    store->setText(hostile, hostile);
    store->setInteger("plain", 1);
    EXPECT_EQ(store->getText(hostile, ""), hostile);
    EXPECT_EQ(store->keys().size(), 2u);
}

TEST_F(SqliteStoreTest, ABatchIsInvisibleToOthersUntilTheOutermostCommit) {
    auto writer = openOrFail(path);
    writer->setInteger("a", 1);
    // A second connection to the same file, opened once a = 1 is stored, stands in for another
    // program looking on.
    auto reader = openOrFail(path);

    writer->beginBatch();
    writer->setInteger("a", 2);
    writer->beginBatch();
    writer->setBinary("b", {7});
    // The inner commit reports success although nothing is visible to the reader yet; only the
    // second commitBatch() closes the outer level and publishes both writes.
    EXPECT_TRUE(writer->commitBatch());
    EXPECT_EQ(writer->getInteger("a", 0), 2) << "a batch reads its own writes";
    EXPECT_EQ(reader->getInteger("a", 0), 1) << "an inner commit wrote already";
    EXPECT_FALSE(reader->contains("b"));
    EXPECT_TRUE(writer->commitBatch());
    EXPECT_EQ(reader->getInteger("a", 0), 2);
    EXPECT_EQ(reader->getBinary("b", {}), Bytes{7});
}

TEST_F(SqliteStoreTest, AFailedWriteRollsTheWholeBatchBack) {
    {
        auto store = openOrFail(path);
        store->setInteger("a", 1);
        store->setInteger("c", 1);
    }
    // Another program makes one key unwritable, so the middle write of the batch fails.
    runSql(path,
           "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'poison' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger is part of the database file, so it also acts on this new connection.
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so the
    // earlier write of a = 2 disappears only if the store itself rolls back.
    auto store = openOrFail(path);
    engine::headless::LogCapture log;
    {
        engine::KeyValueBatch batch(*store);
        store->setInteger("a", 2);
        store->setInteger("poison", 2);
        store->setInteger("c", 2);  // must not land on its own after the failure
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_TRUE(log.contains("rolled back", engine::LogLevel::Error));
    EXPECT_EQ(store->getInteger("a", 0), 1);
    EXPECT_EQ(store->getInteger("c", 0), 1);
    EXPECT_FALSE(store->contains("poison"));

    // The store goes on working after a failed batch.
    store->beginBatch();
    store->setInteger("a", 3);
    EXPECT_TRUE(store->commitBatch());
    // Closing first makes the next line read the value from the file through a fresh connection.
    store.reset();
    EXPECT_EQ(openOrFail(path)->getInteger("a", 0), 3);
}

TEST_F(SqliteStoreTest, ABatchThatCannotTakeTheWriteLockFailsWithoutWriting) {
    auto store = openOrFail(path);
    store->setInteger("a", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything. SQLite allows one
    // writer at a time, so the batch below cannot get the lock while this transaction is open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::headless::LogCapture log;
    store->beginBatch();
    store->setInteger("a", 2);
    EXPECT_FALSE(store->commitBatch());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store->getInteger("a", 0), 1);
}

TEST_F(SqliteStoreTest, AProcessDyingMidBatchLeavesTheOldValues) {
    {
        auto store = openOrFail(path);
        store->setBinary("save", Bytes(4000, 0x11));
        store->setInteger("count", 1);
    }
    // The store above is closed before the fork because a SQLite connection must not be carried
    // into a child process. The child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteKeyValueStore::open(path);
        if (!store) _exit(2);
        store->beginBatch();
        store->setBinary("save", Bytes(4000, 0x22));
        store->setInteger("count", 2);
        // _exit runs no destructors, so the store gets no chance to commit, roll back or close. It
        // also skips the exit handlers and stream buffers inherited from the test process.
        _exit(0);  // dies without committing or closing
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child exits with 2 when it could not open the store, so a 0 here means it really reached
    // the middle of the batch.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto store = openOrFail(path);
    EXPECT_EQ(store->getBinary("save", {}), Bytes(4000, 0x11));
    EXPECT_EQ(store->getInteger("count", 0), 1);
}

TEST_F(SqliteStoreTest, FilesThatAreNotAStoreAreRefusedByOpen) {
    // The second case passes the length 16 to keep the NUL that ends SQLite's header string; with
    // 8176 bytes of filler the file is 8192 long, like the first. It gets past a check of the
    // header alone. The foreign tables named kv likewise get past a check of the table name alone.
    const struct {
        const char* name;
        const char* setupSql;  // null: the file gets content instead
        std::string content;
    } cases[] = {
        {"garbage", nullptr, std::string(8192, 'G')},
        {"header then garbage", nullptr, std::string("SQLite format 3\0", 16) + std::string(8176, 'G')},
        {"foreign table", "CREATE TABLE kv (id INTEGER PRIMARY KEY, blob BLOB)", {}},
        {"foreign table of three columns", "CREATE TABLE kv (a, b, c)", {}},
        {"database of other tables", "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.file(std::string(c.name) + ".sqlite");
        if (c.setupSql) {
            runSql(file, c.setupSql);
        } else {
            testsupport::writeFile(file, c.content);
        }
        const std::string before = testsupport::readFile(file);
        // Starts as None, so the NotAStore expected below must have been set by open().
        SqliteKeyValueStore::OpenFailure failure = SqliteKeyValueStore::OpenFailure::None;
        std::string message;
        EXPECT_FALSE(SqliteKeyValueStore::open(file, &failure, &message));
        EXPECT_EQ(failure, SqliteKeyValueStore::OpenFailure::NotAStore) << message;
        EXPECT_FALSE(message.empty());
        EXPECT_TRUE(testsupport::readFile(file) == before) << "open alone never changes the file";
    }
}

TEST_F(SqliteStoreTest, ADamagedFileIsMovedAsideAndANewStoreStarted) {
    const std::string garbage(5000, '\x5a');
    testsupport::writeFile(path, garbage);
    // SQLite pairs a log with its database by name. The log therefore has to move along with the
    // damaged file: left behind, it would lie beside the new store, and the kept copy would lack
    // its own log.
    testsupport::writeFile(path + "-wal", "stale log");
    engine::headless::LogCapture log;
    auto store = engine::openPersistentStore(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->keys().empty());
    store->setInteger("fresh", 1);
    EXPECT_TRUE(testsupport::readFile(path + ".damaged") == garbage) << "kept, byte for byte";
    EXPECT_EQ(testsupport::readFile(path + ".damaged-wal"), "stale log");
    EXPECT_TRUE(log.contains(".damaged", engine::LogLevel::Error));
    store.reset();

    // A second damage does not overwrite the first one kept.
    testsupport::writeFile(path, "second garbage file, long enough to have a header......");
    // This store is a temporary and is closed again at the end of the statement. Since .damaged is
    // taken, the second file goes to .damaged2.
    ASSERT_TRUE(engine::openPersistentStore(path));
    EXPECT_TRUE(testsupport::readFile(path + ".damaged") == garbage);
    EXPECT_EQ(testsupport::readFile(path + ".damaged2").substr(0, 14), "second garbage");
}

TEST_F(SqliteStoreTest, AGoodStoreIsOpenedAsIs) {
    // The store returned is a temporary, closed at the end of this statement, before
    // openPersistentStore() sees the file.
    openOrFail(path)->setText("kept", "yes");
    auto store = engine::openPersistentStore(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getText("kept", ""), "yes");
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(SqliteStoreTest, NoStoreWhereNoFileCanBeCreated) {
    engine::headless::LogCapture log;
    EXPECT_FALSE(engine::openPersistentStore(dir.file("missing-folder/store.sqlite")));
    EXPECT_FALSE(engine::openPersistentStore(dir.path().string())) << "a folder is not a store";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path())) << "a folder is never moved aside";
    EXPECT_TRUE(log.contains("no persistent store", engine::LogLevel::Error));
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> folderContents(const engine::TemporaryFolder& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory is listed
    // in. A file added, removed or changed makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        files[entry.path().filename().string()] = testsupport::readFile(entry.path().string());
    }
    return files;
}

TEST_F(SqliteStoreTest, AReaderLeavesTheFolderAsItWasAndWritesNothing) {
    openOrFail(path)->setText("kept", "yes");
    // Taken after the writing store is closed, so its own side files do not count as a change.
    const auto before = folderContents(dir);
    {
        engine::headless::LogCapture log;
        std::string message;
        auto reader = SqliteKeyValueStore::openReadOnly(path, nullptr, &message);
        ASSERT_TRUE(reader) << message;
        EXPECT_EQ(reader->getText("kept", ""), "yes");
        // A lone write returns nothing, so its failure shows only in the value read back; a batch
        // reports it through commitBatch().
        reader->setText("kept", "no");
        reader->beginBatch();
        reader->setInteger("other", 1);
        EXPECT_FALSE(reader->commitBatch());
        EXPECT_EQ(reader->getText("kept", ""), "yes");
    }
    EXPECT_EQ(folderContents(dir), before) << "no log, no shared memory, no change";
    EXPECT_FALSE(SqliteKeyValueStore::openReadOnly(dir.file("absent.sqlite")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent.sqlite"))) << "a reader creates nothing";
}

TEST_F(SqliteStoreTest, AStoreWhoseLogCannotBeMadeFailsItsSavesAndKeepsTheOldOne) {
    openOrFail(path)->setText("kept", "yes");
    // Kept to show below that the refused save altered no byte of the file.
    const std::string bytes = testsupport::readFile(path);
    // No shared-memory file can be made beside the store (the tests may run as root, whom no
    // folder refuses; the read-only folder itself is the next test).
    std::filesystem::create_directory(path + "-shm");
    engine::headless::LogCapture log;
    auto store = engine::openPersistentStore(path);
    ASSERT_TRUE(store) << log.all();
    EXPECT_EQ(store->getText("kept", ""), "yes") << "the save is played, not a fresh one";
    store->beginBatch();
    // The write is attempted only after the old value was read, so this covers a store that opens
    // and reads well but cannot save.
    store->setText("kept", "a fresh game");
    EXPECT_FALSE(store->commitBatch()) << "every save says it was not kept";
    store.reset();
    EXPECT_TRUE(testsupport::readFile(path) == bytes) << "the save stays as it was";
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << "a sound store is never moved aside";
}

TEST_F(SqliteStoreTest, AStoreInAReadOnlyFolderIsPlayedFromACopyThatKeepsNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
    openOrFail(path)->setText("kept", "yes");
    const std::string bytes = testsupport::readFile(path);
    namespace fs = std::filesystem;
    // Write permission on a folder governs creating and deleting entries in it. The store file
    // keeps its own permissions; what is blocked is making new files beside it.
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    engine::headless::LogCapture log;
    auto store = engine::openPersistentStore(path);
    ASSERT_TRUE(store) << log.all();
    EXPECT_TRUE(log.contains("nothing of this session is kept", engine::LogLevel::Error)) << log.all();
    EXPECT_EQ(store->getText("kept", ""), "yes");
    store->beginBatch();
    store->setText("kept", "a fresh game");
    EXPECT_FALSE(store->commitBatch());
    store.reset();
    // Given back so that the entries of the folder can be deleted again.
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(testsupport::readFile(path) == bytes);
}

TEST_F(SqliteStoreTest, TheLogIsCheckpointedOffTheCommittingThread) {
    auto store = openOrFail(path);
    ASSERT_TRUE(store->checkpointer());
    // With SQLite's usual 4096-byte pages, 262144 / 4096 = 64. Forty writes thus send about 2560
    // pages through the log, while only four keys are kept, each overwritten ten times.
    const Bytes block(256 * 1024, 0x5a);  // 64 pages a commit
    for (int i = 0; i < 40; ++i) store->setBinary("block" + std::to_string(i % 4), block);
    // Checkpoints run on another thread, so the count is read only once that work has settled;
    // read earlier, it could still be 0.
    store->checkpointer()->waitUntilIdle();
    EXPECT_GE(store->checkpointer()->completedCheckpoints(), 1);
    store.reset();
    auto reopened = openOrFail(path);
    // block3 was last written in the final round, i = 39, so this also shows that the newest
    // commit outlived checkpointing and closing.
    EXPECT_EQ(reopened->getBinary("block3", {}), block);
}

}  // namespace
