#pragma once
// hairball-tool's commands. Each lives in a file of its own and registers itself with a
// static CommandRegistration, so adding a command touches no other file.
// A command gets the words after its name and returns the process exit status; errors print
// one clear line to standard error and return non-zero.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class StoreLock;
}

namespace tool {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;  // shown by "hairball-tool help"
    int (*run)(const Args& args);
};

// Finds "--name VALUE" in args; returns false when absent. Sets error when the value is missing.
bool takeOption(const Args& args, const std::string& name, std::string& value, std::string& error);

const std::vector<Command>& commands();

// For a command that changes the store at path: takes the store's lock (StoreLock.h) into `lock`
// (left empty when no lock file can be made: the change itself then says why it fails). False
// after printing why, as "hairball-tool NAME: ...", when a game holds the store: what the
// command wrote, the game would undo at its next save.
bool lockStoreForChange(const std::string& path, const char* name, std::unique_ptr<engine::StoreLock>& lock);

struct CommandRegistration {
    explicit CommandRegistration(Command command);
};

}  // namespace tool
