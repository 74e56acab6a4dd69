// The desktop program `hairball`: the game in a window (or offscreen), played by hand, by a
// script or by the built-in demonstration.

#include <cstdio>
#include <string>
#include <vector>

#include "programs/desktop/ProgramArguments.h"
#include "programs/desktop/ProgramOptions.h"
#include "programs/desktop/ProgramSession.h"
#include "programs/desktop/Script.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlInputBackend.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Large passing buffers (pictures being decoded, SDL's scaled copies) are mapped and given
    // back one by one: left to itself glibc raises this threshold after the first one is freed,
    // and later ones raise the heap's high-water mark for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const std::vector<std::string> args = app::programArguments(argc, argv);
    const app::ProgramOptionsResult parsed = app::parseProgramOptions(args, app::currentEnvironment());
    if (!parsed.ok()) {
        std::fprintf(stderr, "hairball: %s\n%s", parsed.error.c_str(), app::programUsage());
        return 2;
    }
    const app::ProgramOptions& options = parsed.options;
    if (options.help) {
        std::fputs(app::programUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hairball %s\n", app::programVersion());
        return 0;
    }
    if (!options.logFile.empty() && !engine::setLogFile(options.logFile)) {
        std::fprintf(stderr, "hairball: cannot write the log file %s\n", options.logFile.c_str());
        return 2;
    }

    // A scripted session is read (and judged) before anything starts.
    app::ScriptParseResult script;
    std::string message;
    if (!options.scriptFile.empty() && !app::loadScript(options.scriptFile, script, message)) {
        std::fprintf(stderr, "hairball: %s\n", message.c_str());
        return 2;
    }

    int status = 0;
    std::string demoFolder;
    std::string keptStoreFolder;
    {
        auto session = app::ProgramSession::start(options, nullptr, &status);
        if (!session) return status;
        demoFolder = session->demoFolder();
        keptStoreFolder = session->keptStoreFolder();
        status = session->scripted() ? session->runScripted(script) : session->runWindow();
        std::fputs(session->frameFigures().c_str(), stdout);
    }
    if (!demoFolder.empty()) std::printf("hairball: demo screenshots in %s\n", demoFolder.c_str());
    if (!keptStoreFolder.empty()) std::printf("hairball: the session's store is kept in %s\n", keptStoreFolder.c_str());
    return status;
}
