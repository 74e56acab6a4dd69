// hairball-tool repair --store PATH: does to the store what the game's start does, and nothing
// else: a file that is not a store is moved aside (to PATH.damaged) and a new store begun, a
// missing store is created, and each generation that does not load is reset and saved, its old
// bytes kept under "<key>.bad". Refuses while a game holds the store. Prints what it did.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "model/SaveData.h"
#include "model/SaveHealth.h"

namespace {

int runRepair(const tool::Args& args) {
    std::string path, error;
    if (!tool::takeOption(args, "--store", path, error) || args.size() != 2) {
        std::fprintf(stderr, "hairball-tool repair: %s\n",
                     error.empty() ? "usage: repair --store PATH" : error.c_str());
        return 1;
    }
    std::unique_ptr<engine::StoreLock> lock;
    if (!tool::lockStoreForChange(path, "repair", lock)) return 1;
    // What the opening and the start mend is their warnings and errors: those are the report.
    std::vector<std::string> done;
    engine::setLogSink([&done](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Warning) done.emplace_back(message);
    });
    auto store = engine::openPersistentStore(path);
    const bool opened = store != nullptr;
    if (opened) {
        engine::setKeyValueStore(std::move(store));
        initGameData();
        engine::setKeyValueStore(nullptr);
    }
    engine::setLogSink({});
    for (const std::string& line : done) std::fprintf(stderr, "hairball-tool repair: %s\n", line.c_str());
    if (!opened || saveHealth().isFailing()) {
        std::fprintf(stderr, "hairball-tool repair: the store at '%s' could not be mended\n", path.c_str());
        return 1;
    }
    std::printf("hairball-tool repair: the store at '%s' %s\n", path.c_str(),
                done.empty() ? "was sound; nothing changed" : "is mended");
    return 0;
}

const tool::CommandRegistration registration({
    "repair",
    "repair --store PATH",
    runRepair,
});

}  // namespace
