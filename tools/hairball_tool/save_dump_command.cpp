// hairball-tool save-dump --store PATH: prints the record as JSON, as the game would start it from
// the store: the generations that load, and fresh ones in place of those that do not. It only
// reads: the store is opened read-only and the start is played on a copy in memory, so nothing
// is created, moved aside or reset. A damaged generation is named on standard error with status
// 1; `hairball-tool repair` mends the store.

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/GameDataJson.h"
#include "model/SaveData.h"

namespace {

int runSaveDump(const tool::Args& args) {
    std::string path, error;
    if (!tool::takeOption(args, "--store", path, error)) {
        std::fprintf(stderr, "hairball-tool save-dump: %s\n", error.empty() ? "needs --store PATH" : error.c_str());
        return 1;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "hairball-tool save-dump: usage: save-dump --store PATH\n");
        return 1;
    }
    std::string message;
    auto reader = engine::SqliteKeyValueStore::openReadOnly(path, nullptr, &message);
    if (!reader) {
        std::fprintf(stderr, "hairball-tool save-dump: cannot read the store: %s\n", message.c_str());
        return 1;
    }
    engine::setKeyValueStore(engine::MemoryKeyValueStore::copyOf(*reader));
    reader.reset();  // the file is closed before the game's start runs on the copy

    // The generations present in the store that the game could not load as they are.
    std::vector<std::string> damaged;
    const auto& keys = getSaveDataKeys();
    bool (*const loaders[])() = {loadGameDataV1, loadGameDataV2, loadGameDataV3};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (engine::keyValueStore().contains(keys[i]) && !loaders[i]()) damaged.emplace_back(keys[i]);
    }
    getGameData() = GameData();
    initGameData();
    const std::string json = gameDataToJsonText(getGameData());
    engine::setKeyValueStore(nullptr);
    std::printf("%s\n", json.c_str());
    for (const std::string& key : damaged) {
        std::fprintf(stderr,
                     "hairball-tool save-dump: '%s' does not load; the game would start it afresh "
                     "(shown so here; 'hairball-tool repair --store %s' does it in the store)\n",
                     key.c_str(), path.c_str());
    }
    return damaged.empty() ? 0 : 1;
}

const tool::CommandRegistration registration({
    "save-dump",
    "save-dump --store PATH",
    runSaveDump,
});

}  // namespace
