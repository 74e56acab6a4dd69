// The layers of docs/architecture.md hold in the code: no include runs upwards, and the
// document's targets are the build's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/IncludeRules.h"
#include "testsupport/Files.h"

namespace {

using architecture::LayerTable;
using architecture::SourceFile;
using architecture::Violation;

// The document is read and parsed once, on the first call, and the tests share the result. A parse
// failure is kept in table.error rather than thrown, so each test that uses the table asserts on
// error first; otherwise it would judge the sources by a partial table.
const LayerTable& documentedLayers() {
    static const LayerTable table = architecture::parseLayerTable(testsupport::readFile(HB_SOURCE_DIR "/docs/architecture.md"));
    return table;
}

// Gives one line per violation. The paths are relative to the src folder, so the prefix turns them
// into paths from the root of the project.
std::string describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const Violation& v : violations) {
        text += "src/" + v.file + ":" + std::to_string(v.line) + ": " + v.message + "\n";
    }
    return text;
}

// Joins the targets in table order with commas and compares the whole string with the build's
// list. A missing, extra or swapped target therefore fails alike: with a and b in the table, "a,b"
// passes and "b,a" does not.
TEST(IncludeOrder, TheDocumentNamesTheBuildsLayerLibrariesInOrder) {
    const LayerTable& table = documentedLayers();
    ASSERT_TRUE(table.error.empty()) << table.error;
    std::string documented;
    for (const auto& layer : table.layers) {
        for (const std::string& target : layer.targets) {
            if (target.starts_with("hb_engine")) continue;  // the engine's own libraries
            documented += (documented.empty() ? "" : ",") + target;
        }
    }
    EXPECT_EQ(documented, HB_LAYER_TARGETS);
}

TEST(IncludeOrder, EveryIncludeOfTheSourcesKeepsTheOrder) {
    const LayerTable& table = documentedLayers();
    ASSERT_TRUE(table.error.empty()) << table.error;
    const std::vector<SourceFile> files = architecture::readSourceTree(HB_SOURCE_DIR "/src");
    // With no files there would be no violations either, and the check below would pass without
    // having looked at anything.
    ASSERT_GT(files.size(), 100u) << "the source tree was not found";
    const std::vector<Violation> violations = architecture::checkIncludes(table, files);
    EXPECT_TRUE(violations.empty()) << describe(violations);
}

// Only the engine talks to SDL and SQLite, and only the parameter reader to TinyXML-2, so no
// table reader or header of the game depends on them.
TEST(IncludeOrder, LibrariesStayBehindTheirOneDoor) {
    const LayerTable& table = documentedLayers();
    ASSERT_TRUE(table.error.empty()) << table.error;
    const std::vector<SourceFile> files = architecture::readSourceTree(HB_SOURCE_DIR "/src");
    const std::vector<Violation> violations =
        architecture::checkLibraryIncludes(table, files, "util/SimpleXmlParser.cpp");
    EXPECT_TRUE(violations.empty()) << describe(violations);

    // The real tree should give no violations, which alone would not show that the checker finds
    // any. These made-up files do: the first is the permitted reader and the last lies in the
    // engine, so three of the five must be reported.
    const std::vector<SourceFile> planted = {
        {"util/SimpleXmlParser.cpp", "#include <tinyxml2.h>\n"},
        {"util/SimpleXmlParser.h", "#include <tinyxml2.h>\n"},
        {"model/CatTable.cpp", "\n#include <tinyxml2.h>\n"},
        {"scene/Room.cpp", "#include <SDL2/SDL.h>\n"},
        {"engine/storage/SqliteKeyValueStore.cpp", "#include <sqlite3.h>\n"},
    };
    const std::vector<Violation> found = architecture::checkLibraryIncludes(table, planted, "util/SimpleXmlParser.cpp");
    ASSERT_EQ(found.size(), 3u) << describe(found);
    // The header next to the permitted reader is reported, because the exemption is for one exact
    // path and not for the pair of files.
    EXPECT_EQ(found[0].file, "util/SimpleXmlParser.h");
    EXPECT_EQ(found[1].file, "model/CatTable.cpp");
    // The text starts with an empty line, which counts.
    EXPECT_EQ(found[1].line, 2);
    EXPECT_EQ(found[2].message, "game code may not include <SDL2/SDL.h>");
}

// Runs the checker on one made-up file at a time. The included headers need not exist, as only
// their paths are looked up in the documented table.
TEST(IncludeOrder, IncludesAgainstTheOrderAreReportedWithFileAndLine) {
    const LayerTable& table = documentedLayers();
    ASSERT_TRUE(table.error.empty()) << table.error;
    struct Case {
        const char* what;
        SourceFile file;
        int line;            // 0: no violation
        const char* message;  // a part of the message
    };
    // The cases cover both directions. The one for the model also has blanks before and after the
    // #, which the preprocessor allows and the checker must therefore recognise, and a permitted
    // include above it, so the reported line must be 2 and not 1.
    const Case cases[] = {
        {"downwards and within a layer", {"scene/Room.cpp", "#include \"scene/Room.h\"\n#include \"model/GameData.h\"\n"
                                                            "#include \"app/config/Common.h\"\n#include \"engine/scene/Node.h\"\n"},
         0, ""},
        {"the model reaching for the scene", {"model/Rules.cpp", "#include \"model/GameData.h\"\n  #  include \"scene/Room.h\"\n"},
         2, "model may not include \"scene/Room.h\" of scene"},
        {"the configuration reaching for the app", {"app/config/Common.cpp", "#include \"app/AppDelegate.h\"\n"}, 1,
         "config may not include"},
        {"game code choosing a backend", {"util/Audio.cpp", "\n#include \"engine/sdl/SdlRuntime.h\"\n"}, 2,
         "util may not include \"engine/sdl/SdlRuntime.h\" of backends"},
        {"the engine reaching for the game", {"engine/scene/Node.cpp", "#include \"platform/Host.h\"\n"}, 1,
         "engine may not include"},
        {"the app reaching for a host", {"app/AppDelegate.cpp", "#include \"platform/desktop/DesktopHost.h\"\n"}, 1,
         "of hosts"},
        {"a path of no layer", {"model/Rules.cpp", "#include \"nowhere/Thing.h\"\n"}, 1, "belongs to no layer"},
        {"a program may use everything", {"programs/desktop/Main.cpp", "#include \"engine/sdl/SdlRuntime.h\"\n"
                                                                  "#include \"platform/desktop/DesktopHost.h\"\n"},
         0, ""},
    };
    for (const Case& c : cases) {
        const std::vector<Violation> found = architecture::checkIncludes(table, {c.file});
        if (c.line == 0) {
            EXPECT_TRUE(found.empty()) << c.what << ":\n" << describe(found);
            continue;
        }
        // Exactly one violation is required, so a permitted include in the same file must not be
        // reported along with the bad one.
        ASSERT_EQ(found.size(), 1u) << c.what << ":\n" << describe(found);
        EXPECT_EQ(found[0].file, c.file.path) << c.what;
        EXPECT_EQ(found[0].line, c.line) << c.what;
        EXPECT_NE(found[0].message.find(c.message), std::string::npos) << c.what << ": " << found[0].message;
    }
}

TEST(IncludeOrder, PathsBelongToTheLayerOfTheirNearestListedFolder) {
    const LayerTable& table = documentedLayers();
    ASSERT_TRUE(table.error.empty()) << table.error;
    // Turns the index from layerOf into a layer name, and -1 into "none", so a failure prints
    // words instead of numbers.
    const auto name = [&table](const char* path) {
        const int index = architecture::layerOf(table, path);
        return index < 0 ? std::string("none") : table.layers[std::size_t(index)].name;
    };
    // Both app/ and app/config/ enclose this file; the longer folder is nearer and wins, while
    // AppDelegate.h directly in app/ goes to the app layer.
    EXPECT_EQ(name("app/config/Common.h"), "config");
    EXPECT_EQ(name("app/AppDelegate.h"), "app");
    EXPECT_EQ(name("programs/desktop/MainLoop.h"), "programs");
    EXPECT_EQ(name("programs/web/web_main.cpp"), "programs");
    EXPECT_EQ(name("engine/headless/Driver.h"), "backends");
    EXPECT_EQ(name("engine/scene/Node.h"), "engine");
    EXPECT_EQ(name("platform/Host.h"), "platform");
    EXPECT_EQ(name("platform/android/JniHost.h"), "hosts");
    EXPECT_EQ(name("model/savedata_generated.h"), "model");
    // The path shares its first letters with app/, but folders are compared whole, so it belongs
    // to no layer.
    EXPECT_EQ(name("appendix/Thing.h"), "none");
    // A path without a slash has no folder to look up.
    EXPECT_EQ(name("tinyxml2.h"), "none");
}

// A row that names part of a folder would split that folder's files between two layers.
TEST(IncludeOrder, ATableOfFilePrefixesOrSharedFoldersIsRefused) {
    // These tables are built here instead of taken from the document, because the parser is
    // expected to fail on them. The heading and the rule below it must be present, since the
    // parser skips both before it reads the first row.
    const char* heading = "## Layers\n\n| Layer | Targets | Paths | Open to |\n|---|---|---|---|\n";
    const struct {
        const char* rows;
        const char* error;
    } cases[] = {
        {"| config | `hb_config` | `app/Common.` | all above |\n", "whole folders"},
        {"| app | `hb_app` | `app/` | all above |\n| programs | `hb_desktop` | `app/` | nobody |\n", "two layers"},
    };
    // The first row fails because its path does not end in a slash, the second pair because app/
    // is listed twice. Only a part of each message is compared.
    for (const auto& c : cases) {
        const LayerTable table = architecture::parseLayerTable(std::string(heading) + c.rows);
        EXPECT_NE(table.error.find(c.error), std::string::npos) << c.rows << "got: " << table.error;
    }
}

}  // namespace
