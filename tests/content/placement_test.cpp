// The room's layout is generated from placement tables of its own (tools/content/layouts.py);
// they must say what the game record's tables say, or a goods would be drawn at a place the
// game never puts it.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "testsupport/Files.h"

namespace content_test {
namespace {

std::string generatorSource() {
    return testsupport::readFile(HB_SOURCE_DIR "/tools/content/layouts.py");
}

// The text of a Python literal assigned at the start of a line: from `NAME = ` to its closing bracket.
std::string literal(const std::string& source, const std::string& name, char close) {
    const std::size_t start = source.find("\n" + name + " = ");
    if (start == std::string::npos) return {};
    const std::size_t end = source.find(close, start);
    return end == std::string::npos ? std::string() : source.substr(start, end - start + 1);
}

std::vector<int> numbers(const std::string& text) {
    std::vector<int> out;
    static const std::regex number(R"(\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        out.push_back(std::stoi(it->str()));
    }
    return out;
}

TEST(PlacementTables, TheLayoutGeneratorAgreesWithTheGameRecord) {
    const std::string source = generatorSource();
    ASSERT_FALSE(source.empty()) << "tools/content/layouts.py was not found";

    // SLOT_OPTIONS = {slot: (type, ...), ...}: the goods slots 2 to 11.
    const std::string options = literal(source, "SLOT_OPTIONS", '}');
    static const std::regex entry(R"((\d+): \(([\d, ]+)\))");
    std::map<int, std::vector<int>> generated;
    for (auto it = std::sregex_iterator(options.begin(), options.end(), entry); it != std::sregex_iterator(); ++it) {
        generated[std::stoi((*it)[1])] = numbers((*it)[2]);
    }
    ASSERT_EQ(generated.size(), 10u) << options;
    for (int slot = 2; slot < GameData::kPlacementSlotCount; ++slot) {
        std::vector<int> record;
        for (int option = 0; isExistPlacementObject(slot, option); ++option) {
            record.push_back(getPlacementObjectType(slot, option));
        }
        EXPECT_EQ(generated[slot], record) << "options of slot " << slot;
    }

    // INSTALLATION_INDEX = {slot: index, ...}
    const std::vector<int> installation = numbers(literal(source, "INSTALLATION_INDEX", '}'));
    ASSERT_EQ(installation.size(), 20u);
    for (std::size_t i = 0; i < installation.size(); i += 2) {
        EXPECT_EQ(installation[i + 1], getInstallationPlaceIndex(installation[i])) << "slot " << installation[i];
    }

    // PRESCRIBED_SLOT = (slot of goods 0, ...)
    const std::vector<int> prescribed = numbers(literal(source, "PRESCRIBED_SLOT", ')'));
    ASSERT_EQ(prescribed.size(), std::size_t(GameData::kActiveEntryCount));
    for (int g = 0; g < GameData::kActiveEntryCount; ++g) {
        EXPECT_EQ(prescribed[std::size_t(g)], getPrescribedPlace(g)) << "goods " << g;
    }
}

}  // namespace
}  // namespace content_test
