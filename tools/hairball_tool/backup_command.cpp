// hairball-tool backup --store PATH --out FILE: a copy of the game's store, safe while it runs.
// hairball-tool restore --store PATH --from FILE: puts such a copy back in place of the store.
// Both go through SQLite's online backup (engine/storage/StoreBackup.h). A restore refuses while a
// game holds the store, which would save its own state over the restored one.

#include <cstdio>
#include <string>

#include "commands.h"
#include "engine/storage/StoreBackup.h"
#include "engine/storage/StoreLock.h"

namespace {

int runCopy(const char* name, const char* otherOption, const tool::Args& args,
            bool (*copy)(const std::string&, const std::string&, std::string&), bool intoStore) {
    std::string store, other, error;
    const bool haveStore = tool::takeOption(args, "--store", store, error);
    const bool haveOther = error.empty() && tool::takeOption(args, otherOption, other, error);
    if (!haveStore || !haveOther || args.size() != 4) {
        std::fprintf(stderr, "hairball-tool %s: %s\n", name,
                     error.empty() ? (std::string("usage: ") + name + " --store PATH " + otherOption + " FILE").c_str()
                                   : error.c_str());
        return 1;
    }
    std::unique_ptr<engine::StoreLock> lock;
    if (intoStore && !tool::lockStoreForChange(store, name, lock)) return 1;
    std::string message;
    if (!(intoStore ? copy(other, store, message) : copy(store, other, message))) {
        std::fprintf(stderr, "hairball-tool %s: %s\n", name, message.c_str());
        return 1;
    }
    return 0;
}

int runBackup(const tool::Args& args) { return runCopy("backup", "--out", args, engine::backupStore, false); }
int runRestore(const tool::Args& args) { return runCopy("restore", "--from", args, engine::restoreStore, true); }

const tool::CommandRegistration backup({"backup", "backup --store PATH --out FILE", runBackup});
const tool::CommandRegistration restore({"restore", "restore --store PATH --from FILE", runRestore});

}  // namespace
