// hairball-tool store: looks into and edits a key-value store file.
//   store list --store PATH                 every key with its type and value
//   store get KEY --store PATH              one value (binary as hex)
//   store get-blob KEY FILE --store PATH    a binary value into FILE
//   store set-blob KEY FILE --store PATH    FILE's bytes as a binary value (creates the store)
// Looking opens the store read-only and changes nothing (a file that is not a store is reported,
// not moved aside); set-blob refuses while a game holds the store.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "engine/base/HexText.h"
#include "engine/files/NativePaths.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"

namespace {

using engine::SqliteKeyValueStore;

int fail(const std::string& message) {
    std::fprintf(stderr, "hairball-tool store: %s\n", message.c_str());
    return 1;
}

// The words that are not "--store PATH".
tool::Args positionals(const tool::Args& args) {
    tool::Args words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--store") {
            ++i;
            continue;
        }
        words.push_back(args[i]);
    }
    return words;
}

template <typename Number>
std::string shortest(Number value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The value under key as text; quoteText escapes text values for one-line listings.
std::string describe(const engine::KeyValueStore& store, const std::string& key, engine::ValueType type,
                     bool forListing) {
    switch (type) {
        case engine::ValueType::Integer: return std::to_string(store.getInteger(key, 0));
        case engine::ValueType::Bool: return store.getBool(key, false) ? "true" : "false";
        case engine::ValueType::Float: return shortest(store.getFloat(key, 0.0f));
        case engine::ValueType::Double: return shortest(store.getDouble(key, 0.0));
        case engine::ValueType::Text: {
            const std::string text = store.getText(key, "");
            return forListing ? nlohmann::json(text).dump() : text;
        }
        case engine::ValueType::Binary: {
            const engine::Bytes bytes = store.getBinary(key, {});
            return forListing ? std::to_string(bytes.size()) + " bytes" : engine::hexText(bytes);
        }
    }
    return {};
}

int runStore(const tool::Args& args) {
    const tool::Args words = positionals(args);
    if (words.empty()) return fail("needs a subcommand: list, get, get-blob or set-blob");
    const std::string& sub = words[0];
    const struct {
        const char* name;
        std::size_t operands;
        const char* usage;
    } subcommands[] = {
        {"list", 0, "store list --store PATH"},
        {"get", 1, "store get KEY --store PATH"},
        {"get-blob", 2, "store get-blob KEY FILE --store PATH"},
        {"set-blob", 2, "store set-blob KEY FILE --store PATH"},
    };
    const auto* known = std::find_if(std::begin(subcommands), std::end(subcommands),
                                     [&](const auto& s) { return sub == s.name; });
    if (known == std::end(subcommands)) {
        return fail("unknown subcommand '" + sub + "' (list, get, get-blob, set-blob)");
    }
    std::string path, error;
    if (!tool::takeOption(args, "--store", path, error)) {
        return fail(error.empty() ? std::string("needs --store PATH (usage: ") + known->usage + ")" : error);
    }
    if (words.size() != known->operands + 1) return fail(std::string("usage: ") + known->usage);

    const bool writes = sub == "set-blob";
    engine::Bytes blobIn;
    if (writes) {
        std::ifstream in(engine::pathFromUtf8(words[2]), std::ios::binary);
        if (!in) return fail("cannot read '" + words[2] + "'");
        blobIn.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::unique_ptr<engine::StoreLock> lock;
    if (writes && !tool::lockStoreForChange(path, "store set-blob", lock)) return 1;
    std::string message;
    const auto store = writes ? SqliteKeyValueStore::open(path, nullptr, &message)
                              : SqliteKeyValueStore::openReadOnly(path, nullptr, &message);
    if (!store) return fail("cannot use the store: " + message);

    if (sub == "list") {
        for (const std::string& key : store->keys()) {
            const auto type = store->typeOf(key);
            if (!type) continue;
            std::printf("%s\t%s\t%s\n", key.c_str(), engine::valueTypeName(*type),
                        describe(*store, key, *type, true).c_str());
        }
        return 0;
    }
    const std::string& key = words[1];
    if (writes) {
        store->setBinary(key, blobIn);
        if (store->getBinary(key, {}) != blobIn) return fail("the store did not keep '" + key + "'");
        return 0;
    }
    const auto type = store->typeOf(key);
    if (!type) return fail("no key '" + key + "'");
    if (sub == "get") {
        std::printf("%s\n", describe(*store, key, *type, false).c_str());
        return 0;
    }
    if (*type != engine::ValueType::Binary) {
        return fail("'" + key + "' holds a " + engine::valueTypeName(*type) + " value, not binary");
    }
    const engine::Bytes blob = store->getBinary(key, {});
    std::ofstream out(engine::pathFromUtf8(words[2]), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
    out.close();
    if (!out) return fail("cannot write '" + words[2] + "'");
    return 0;
}

const tool::CommandRegistration registration({
    "store",
    "store list|get KEY|get-blob KEY FILE|set-blob KEY FILE --store PATH",
    runStore,
});

}  // namespace
