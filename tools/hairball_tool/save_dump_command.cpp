// hairball-tool save-dump --store PATH: starts the save data exactly as the game does (loading
// each generation, or resetting and saving it into the store) and prints the record as JSON.

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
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
    // Hold the opening's messages back: an unusable store gets one line, a repaired one its story.
    struct Held {
        engine::LogLevel level;
        std::string message;
    };
    std::vector<Held> held;
    engine::setLogSink([&held](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Warning) held.push_back({level, std::string(message)});
    });
    auto store = engine::openPersistentStore(path);
    engine::setLogSink({});
    if (!store) {
        std::fprintf(stderr, "hairball-tool save-dump: cannot open or create a store at '%s'\n", path.c_str());
        return 1;
    }
    for (const Held& entry : held) engine::logMessage(entry.level, entry.message);

    engine::setKeyValueStore(std::move(store));
    initGameData();
    const std::string json = gameDataToJsonText(getGameData());
    engine::setKeyValueStore(nullptr);  // closes the file before the output is complete
    std::printf("%s\n", json.c_str());
    return 0;
}

const tool::CommandRegistration registration({
    "save-dump",
    "save-dump --store PATH",
    runSaveDump,
});

}  // namespace
