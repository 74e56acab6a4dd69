// hb_fuzz_seeds --data DIR --out DIR: the fuzzers' seed corpora, one folder a target, made from
// the built content and from saves of the game's own record (a fresh one and one well played).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "PlayScript.h"
#include "programs/desktop/DemoScript.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps save blobs byte for byte, and trunc replaces the seed an earlier run left
// under the same name.
void writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies every file under data/under whose name passes `wanted` into out/target.
int copyContent(const fs::path& data, const char* under, const fs::path& out, const char* target,
                const std::function<bool(const fs::path&)>& wanted) {
    int copied = 0;
    // For a missing folder the iterator sets this code and starts at its end, so the loop is
    // skipped and the count stays 0 instead of an exception ending the program.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(data / under, error)) {
        if (!entry.is_regular_file() || !wanted(entry.path())) continue;
        // The path below data, with slashes made underscores, keeps files of the same name apart
        // in one flat folder: text/en/strings.xml becomes text_en_strings.xml.
        const std::string name = fs::relative(entry.path(), data).string();
        std::string flat = name;
        for (char& c : flat) c = c == '/' ? '_' : c;
        // Made only once a file matches, so a target without content gets no empty folder from
        // here.
        fs::create_directories(out / target);
        fs::copy_file(entry.path(), out / target / flat, fs::copy_options::overwrite_existing);
        ++copied;
    }
    return copied;
}

// A record from far into the game: cats and goods bought, hairballs on the floor, a boost on.
void playFarIntoTheGame() {
    GameData& data = getGameData();
    // Cat levels run 1, 11, 21 up to 141. Goods with even indexes and stories 0, 3, 6, 9 and 12
    // are opened, so the save holds both states of each flag.
    for (int i = 0; i < 15; ++i) {
        data.cats[std::size_t(i)].isUnlocked = true;
        data.cats[std::size_t(i)].level = 10 * i + 1;
        data.goods[std::size_t(i)].isUnlocked = i % 2 == 0;
        data.goods[std::size_t(i)].level = i;
        data.stories[std::size_t(i)].isOpened = i % 3 == 0;
    }
    // Thirty digits, more than a 64-bit integer can hold, so the seed carries a number that needs
    // BigInt.
    data.hairball = BigInt("123456789012345678901234567890");
    // Must agree with the loop below, which fills slots 0 to 39 with the kinds 0, 1 and 2 in turn.
    data.hairballNum = 40;
    for (int i = 0; i < 40; ++i) {
        data.hairballs[std::size_t(i)].kind = i % 3;
        data.hairballs[std::size_t(i)].amount = BigInt(1000 + i);
    }
    data.rules.isBoost = true;
    data.rules.dreamTapHairballCount = 7;
    data.rules.isDreamTapAppear = true;
    data.addOn.fill(true);
}

// Reads the blobs from the store, not from the record, so a change to the record shows up here
// only after it has been saved.
void writeSaves(const fs::path& out, const std::string& name) {
    const engine::KeyValueStore& store = engine::keyValueStore();
    // Indexed in step with getSaveDataKeys(): the order must match the keys' order, and a further
    // key needs a further target here.
    const char* targets[] = {"save_v1", "save_v2", "save_v3"};
    for (std::size_t g = 0; g < getSaveDataKeys().size(); ++g) {
        const engine::Bytes bytes = store.getBinary(getSaveDataKeys()[g], {});
        writeSeed(out / targets[g], name, std::string(bytes.begin(), bytes.end()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The two options are accepted in this order only. Exit code 2 means a wrong command line, 1
    // that no content was found.
    if (argc != 5 || std::string(argv[1]) != "--data" || std::string(argv[3]) != "--out") {
        std::fprintf(stderr, "usage: hb_fuzz_seeds --data DIR --out DIR\n");
        return 2;
    }
    const fs::path data = argv[2], out = argv[4];
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    // The clock and the store are replaced before the record is first set up, so the saves are
    // made on the manual clock and stay in memory.
    engine::timeAndChance().useManualClock();
    engine::setKeyValueStore(std::make_unique<engine::MemoryKeyValueStore>());

    initGameData();
    writeSaves(out, "fresh.bin");
    playFarIntoTheGame();
    // Without this save the store would still hold the fresh record, and played.bin would repeat
    // fresh.bin.
    saveGameData();
    writeSaves(out, "played.bin");

    const auto extension = [](const char* ext) { return [ext](const fs::path& p) { return p.extension() == ext; }; };
    const auto named = [](const char* name) { return [name](const fs::path& p) { return p.filename() == name; }; };
    // One file can feed several targets: strings.xml goes to both plist and strings, and
    // setting/cat_param.xml to both xml_param and cat_table. C++ leaves the order of the calls in
    // this sum open, so none may depend on another.
    const int found = copyContent(data, "cs", out, "layout", extension(".csb")) +
                      copyContent(data, ".", out, "plist", extension(".plist")) +
                      copyContent(data, "text", out, "plist", named("strings.xml")) +
                      copyContent(data, "text", out, "strings", named("strings.xml")) +
                      copyContent(data, "setting", out, "xml_param", extension(".xml")) +
                      copyContent(data, "Zevres", out, "xml_param", extension(".xml")) +
                      copyContent(data, "setting", out, "cat_table", named("cat_param.xml")) +
                      copyContent(data, "setting", out, "goods_table", named("goods_param.xml")) +
                      copyContent(data, "setting", out, "story_table", named("story_param.xml")) +
                      copyContent(data, "setting/animation", out, "cat_animation", extension(".xml"));
    // Tests the total, not each call, so a build lacking one kind of content still yields the
    // other seeds. The save seeds are already written by now.
    if (found == 0) {
        std::fprintf(stderr, "hb_fuzz_seeds: no content under %s\n", data.c_str());
        return 1;
    }
    writeSeed(out / "script", "demo.txt", app::demoScript("/tmp/hairball-demo", 5));
    writeSeed(out / "script", "crash_test.txt", crashtest::defaultPlayScript());
    // Besides the commands, the text covers a comment, a line ending in \r\n, a leading tab, a
    // number with a thousands comma and an expected text that is empty.
    writeSeed(out / "script", "every_command.txt",
              "# every command once\nwait 0.5\ntap 360 640\ntap-node button_menu\nswipe 100 200 600 200 0.5\r\n"
              "hold 10 20 2\nkey back\nbackground\nforeground\naway 86400\nscreenshot a.png\ndump-state s.json\n"
              "dump-save d.json\nexpect-node cat visible\n\texpect-node popup hidden\nexpect-state hairball >= 3\n"
              "expect-text text_version == Ver. 0.1.0\nexpect-text value #2 >= 1,980\nexpect-text shop_timer_0 ==\ncount-nodes kedama == 0\n"
              "describe-room\npublisher 98\nquit\n");
    engine::setKeyValueStore(nullptr);
    return 0;
}
