// The scripted-session parser on arbitrary text. A script that parses names only lines it has,
// in order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "programs/desktop/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ScriptParseResult result = app::parseScript(text);
    if (!result.ok()) {
        // A failed parse must leave no commands, so that a caller can never run the first half of
        // a broken script.
        if (!result.commands.empty()) fuzzsupport::finding("a script that failed to parse kept commands");
        return 0;
    }
    int previous = 0;
    // Text after the last newline counts as a line even when empty: "wait 1\nquit\n" gives 3, an
    // upper bound for the two commands.
    const long lines = 1 + std::count(text.begin(), text.end(), '\n');
    for (const app::ScriptCommand& command : result.commands) {
        if (command.line <= previous || command.line > lines) fuzzsupport::finding("a command with a wrong line");
        previous = command.line;
    }
    return 0;
}
