// Layout files and widgets at the size of the game's menus: a screen of 40 widgets (a board
// of buttons and texts, a list of ten rows that are nested layout files) with a looping
// timeline, run headless.
//
//   BM_LoadMenuLayout: reading, parsing and building the screen from its files.
//   BM_MenuFrame:      one frame of the shown screen (timeline step, scheduler, drawing).

#include <benchmark/benchmark.h>


#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/headless/Driver.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"

#include "engine/files/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. 0u - (crc & 1u) is all
// ones when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
// Reading the bytes as unsigned char keeps those from 0x80 up from being sign-extended into the
// upper bits.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 200 becomes 00 00 00 c8.
std::string bigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The headless backend reads only the size from a PNG's header chunk.
void writePng(const fs::path& path, int width, int height) {
    // The chunk's type is part of the string because the checksum covers type and data, but not
    // the length. The explicit 5 is needed as the literal holds zero bytes, at the first of which
    // the string would otherwise end.
    std::string ihdr = "IHDR" + bigEndian(std::uint32_t(width)) + bigEndian(std::uint32_t(height)) +
                       std::string("\x08\x06\x00\x00\x00", 5);
    // 13 is the data alone: 4 bytes of width, 4 of height and the 5 above. No pixel chunk follows,
    // only the end chunk with length 0.
    std::string png = "\x89PNG\r\n\x1a\n" + bigEndian(13) + ihdr + bigEndian(crc32(ihdr));
    std::string iend = "IEND";
    png += bigEndian(0) + iend + bigEndian(crc32(iend));
    fs::create_directories(path.parent_path());
    // Binary mode keeps the newline bytes of the signature as they are on every platform. The
    // temporary stream is closed at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << png;
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Owns the files on disk, so a benchmark declares it before its driver and it outlives the driver.
// Inside, scratch must stay ahead of folder, which is initialised from it.
struct MenuFiles {
    engine::TemporaryFolder scratch{"hb-bench"};
    fs::path folder = scratch.path();

    MenuFiles() {
        writePng(folder / "image/button.png", 200, 80);
        writePng(folder / "image/icon.png", 96, 96);
        writePng(folder / "image/frame.png", 30, 30);
        writeText(folder / "cs/row.csb", R"(<Layout name="row">
  <Panel name="base_node" width="600" height="120">
    <ImageView name="icon" image="image/icon.png" x="70" y="60"/>
    <Text name="name" text="ねこ 12" fontSize="28" x="260" y="80"/>
    <Button name="button_buy" normal="image/button.png" x="480" y="60" title="Lv 12"/>
  </Panel>
</Layout>)");
        std::string menu = R"(<Layout name="menu" width="720" height="1280">
  <ImageView name="board" image="image/frame.png" scale9="true" width="700" height="400" x="360" y="1000"/>
  <Text name="text_count_num" text="1,234,567" fontSize="40" kerning="-8" x="360" y="1150"/>
)";
        // The buttons are centred at x = 80, 220, 360, 500 and 640, within the 720 wide screen.
        for (int i = 0; i < 5; ++i) {
            menu += "  <Button name=\"button_" + std::to_string(i) +
                    "\" normal=\"image/button.png\" pressedAction=\"true\" x=\"" +
                    std::to_string(80 + i * 140) + "\" y=\"900\"/>\n";
        }
        menu += R"(  <ListView name="listview" width="600" height="700" x="60" y="100" itemMargin="8">
)";
        // Ten references to one row file, so the load also covers nested layouts.
        for (int i = 0; i < 10; ++i) menu += "    <File path=\"cs/row.csb\"/>\n";
        // The keys at frame 60 repeat those at frame 0, so the loop closes without a jump. The
        // event sits halfway, at frame 30.
        menu += R"(  </ListView>
  <Timeline>
    <Animation name="loop" start="0" end="60"/>
    <Track node="board">
      <Scale frame="0" value="1" ease="sineInOut"/>
      <Scale frame="30" value="1.05" ease="sineInOut"/>
      <Scale frame="60" value="1"/>
    </Track>
    <Track node="text_count_num">
      <Opacity frame="0" value="255"/>
      <Opacity frame="30" value="180"/>
      <Opacity frame="60" value="255"/>
      <Event frame="30" name="pulse"/>
    </Track>
  </Timeline>
</Layout>)";
        writeText(folder / "cs/menu.csb", menu);
    }
    engine::headless::DriverOptions options() const {
        engine::headless::DriverOptions o;
        // The layouts name their files relative to this folder, such as "image/icon.png".
        o.searchPaths = {folder.string()};
        return o;
    }
};

void BM_LoadMenuLayout(benchmark::State& state) {
    MenuFiles files;
    engine::headless::Driver driver(files.options());
    for (auto _ : state) {
        engine::layout::LoadedLayout menu = engine::layout::loadLayout("cs/menu.csb");
        benchmark::DoNotOptimize(menu.node);
        state.PauseTiming();  // the tear-down is not the load
        // Checked before the pool is drained, since the layout was never added to a scene and its
        // node must not be used after that.
        const bool loaded = menu && menu.node->getChildrenCount() > 0;
        engine::drainAutoreleasePool();
        // Resumed ahead of the check, so the timer is running whether the loop goes on or breaks
        // off.
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the menu layout did not load");
            break;
        }
    }
}
BENCHMARK(BM_LoadMenuLayout)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
    MenuFiles files;
    engine::headless::Driver driver(files.options());
    engine::Scene* scene = engine::Scene::create();
    driver.runScene(scene);
    engine::layout::LoadedLayout menu = engine::layout::loadLayout("cs/menu.csb");
    if (!menu) {
        state.SkipWithError("the menu layout did not load");
        return;
    }
    scene->addChild(menu.node);
    int pulses = 0;
    menu.timeline->setFrameEventHandler([&](const std::string&, engine::Node*) { ++pulses; });
    // Looping keeps the timeline at work however many frames are timed; played once, it would end
    // after 60 frames.
    menu.timeline->play("loop", true);
    for (auto _ : state) driver.step();
    benchmark::DoNotOptimize(pulses);
    // These figures describe the last frame drawn, not an average over the run.
    state.counters["quads"] = driver.director().getLastFrameStats().quads;
    state.counters["drawCalls"] = driver.director().getLastFrameStats().drawCalls;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
