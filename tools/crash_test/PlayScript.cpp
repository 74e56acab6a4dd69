/*
 * Builds the script text that a crash test session plays. defaultPlayScript writes the built-in
 * session, and withSaveDumps takes any script and weaves numbered dump-save lines between its
 * commands. It parses the script first, so only real command lines are followed by a dump.
 */
#include "PlayScript.h"

#include <set>

#include "programs/desktop/Script.h"

namespace crashtest {

std::string defaultPlayScript() {
    std::string script = "# the crash test's session: tap the cat, gather, leave, come back\nwait 1.1\n";
    // Few frames between saves: the saves, not the drawing, fill much of the session's time.
    for (int round = 0; round < 8; ++round) {
        script += "tap-node tap_area\n"
                  "tap-node tap_area\n"
                  "swipe 60 260 660 260 0.1\n"
                  "background\n"
                  "foreground\n"
                  "away 600\n";
    }
    return script + "background\n";
}

std::string withSaveDumps(const std::string& script, const std::string& folder, std::string& error) {
    const app::ScriptParseResult parsed = app::parseScript(script);
    if (!parsed.ok()) {
        error = parsed.error;
        return {};
    }
    std::set<int> commandLines;
    for (const app::ScriptCommand& command : parsed.commands) commandLines.insert(command.line);
    int dumps = 0;
    const auto dump = [&] { return "dump-save " + folder + "/save-" + std::to_string(dumps++) + ".json\n"; };
    std::string out = dump();
    int line = 0;
    std::size_t at = 0;
    while (at < script.size()) {
        std::size_t end = script.find('\n', at);
        // A last line without a newline ends at the end of the text, and gets its newline when it
        // is copied.
        if (end == std::string::npos) end = script.size();
        out += script.substr(at, end - at) + "\n";
        // line is raised before the lookup, so it counts from 1, as the parser's line numbers must
        // too. Comment and blank lines are copied without a dump.
        if (commandLines.count(++line)) out += dump();
        at = end + 1;
    }
    return out;
}

}  // namespace crashtest
