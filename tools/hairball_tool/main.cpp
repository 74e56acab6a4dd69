/*
 * Runs the command named by the first word of the command line and gives the commands their shared
 * helpers. Static CommandRegistration objects fill one registry before main starts; main then
 * searches it by name, answers help requests itself and passes the remaining words to the command.
 * The command's result becomes the exit status, while a missing or unknown command gives 2 and a
 * caught exception 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "programs/desktop/ProgramArguments.h"
#include "commands.h"
#include "engine/storage/StoreLock.h"

namespace tool {

// The first match wins, and the next word is its value whatever it looks like. On false, value is
// untouched, so callers can preset a default; an empty error then tells absence from a missing
// value.
bool takeOption(const Args& args, const std::string& name, std::string& value, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        value = args[i + 1];
        return true;
    }
    return false;
}

bool lockStoreForChange(const std::string& path, const char* name, std::unique_ptr<engine::StoreLock>& lock) {
    engine::StoreLock::Outcome outcome = engine::StoreLock::Outcome::Unavailable;
    std::string message;
    lock = engine::StoreLock::acquire(path, outcome, message);
    // Unavailable counts as success; only a store held elsewhere stops the command.
    if (outcome != engine::StoreLock::Outcome::HeldElsewhere) return true;
    std::fprintf(stderr, "hairball-tool %s: the game is open on '%s'; close it first (nothing was changed)\n", name,
                 path.c_str());
    return false;
}

namespace {

// Being local to the function, the vector is built on first use, so registrations from other files
// can run in any order.
std::vector<Command>& registry() {
    static std::vector<Command> all;
    return all;
}

}  // namespace

const std::vector<Command>& commands() { return registry(); }

CommandRegistration::CommandRegistration(Command command) { registry().push_back(command); }

namespace {

void printUsage(std::FILE* out) {
    std::fprintf(out, "usage: hairball-tool COMMAND ...\n");
    for (const Command& command : commands()) std::fprintf(out, "  %s\n", command.usage);
}

}  // namespace
}  // namespace tool

int main(int argc, char** argv) {
    const std::vector<std::string> words = app::programArguments(argc, argv);
    if (words.empty()) {
        tool::printUsage(stderr);
        return 2;
    }
    const std::string& name = words.front();
    if (name == "help" || name == "--help" || name == "-h") {
        tool::printUsage(stdout);
        return 0;
    }
    if (name == "--version") {
        std::printf("hairball-tool %s\n", HB_VERSION);
        return 0;
    }
    tool::Args args(words.begin() + 1, words.end());
    for (const tool::Command& command : tool::commands()) {
        if (name != command.name) continue;
        // Every command answers --help with its own usage line, whatever else was given.
        for (const std::string& word : args) {
            if (word == "--help" || word == "-h") {
                std::printf("usage: hairball-tool %s\n", command.usage);
                return 0;
            }
        }
        try {
            return command.run(args);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "hairball-tool %s: %s\n", command.name, error.what());
            return 1;
        }
    }
    std::fprintf(stderr, "hairball-tool: unknown command '%s' (try 'hairball-tool help')\n", name.c_str());
    return 2;
}
