/*
 * Fills a records popup once, while it is being built. The init step loads the layout and hands
 * its panels to free functions that write the start date and day count, set the pictures of
 * unlocked entries from two parameter tables, and print the big-number totals. These functions
 * read the game record directly and find their nodes by name, so the names here must match those
 * in the layout.
 */
#include "menus/RecordLayer.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>

#include "app/config/Common.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"
#include "util/TextHelpers.h"

namespace {

// Which record picture a gallery row stands for: cats bought or stories opened.
struct Gallery {
    const char* table;
    // Node name pattern, filled with the index plus one.
    const char* iconNameFormat;
    // Expects an index already checked against the range, since it goes straight into an array.
    bool (*isShown)(int index);
};

bool isCatBought(int i) { return readGameData().cats[static_cast<std::size_t>(i)].isUnlocked; }
bool isStoryOpened(int i) { return readGameData().stories[static_cast<std::size_t>(i)].isOpened; }

const Gallery kGalleries[] = {
    {"cat_param.xml", "cat_icon_%d", isCatBought},
    {"story_param.xml", "story_icon_%d", isStoryOpened},
};

// One field of the local calendar date of `when` ("%Y", "%m" or "%d").
std::string localDateField(const std::tm& when, const char* format) {
    // Room for a four-digit year and its terminator. When the result does not fit, strftime
    // returns 0 and leaves the contents unspecified, so a longer format needs a larger buffer.
    std::array<char, 8> buffer{};
    std::strftime(buffer.data(), buffer.size(), format, &when);
    return buffer.data();
}

void showGallery(const Gallery& gallery, engine::Node* panel, util::LayoutNodes& nodes) {
    util::ParamTable table;
    table.load(util::getParamTablePath(gallery.table));
    for (const util::ParamRecord& row : table.getRows()) {
        const int index = row.getInt("index", -1);
        // A row without an index reads as -1 and is skipped. The range test must stay ahead of
        // isShown, which indexes an array with the value.
        if (index < 0 || index >= GameData::kActiveEntryCount || !gallery.isShown(index)) continue;
        // Index 0 of the cat table fills "cat_icon_1". Entries that are skipped keep the picture
        // the layout gives them.
        util::setSpriteTexture(nodes.find<engine::Sprite>(panel, engine::formatString(gallery.iconNameFormat, index + 1)),
                               row.getString("miniIconFileName"));
    }
}

void showStartDate(engine::Node* panel, util::LayoutNodes& nodes) {
    const GameData::RecordData& record = readGameData().record;
    const std::time_t start = record.startTime;
    // When the time cannot be converted, the zeroed date prints as year 1900, month 01 and day 00.
    const std::tm local = engine::localCalendarTime(start).value_or(std::tm{});
    util::setText(nodes.find<engine::ui::Text>(panel, "text_value_1_y"), localDateField(local, "%Y"));
    util::setText(nodes.find<engine::ui::Text>(panel, "text_value_1_m"), localDateField(local, "%m"));
    util::setText(nodes.find<engine::ui::Text>(panel, "text_value_1_d"), localDateField(local, "%d"));

    // Days are counted in the calendar the date is shown in. The first day counts as day 1; a
    // start in the future (a clock set back) is day 1 too.
    const int days =
        std::min(util::getElapsedLocalDays(engine::systemSeconds(), record.startTime) + 1, GameData::kContinueDatesMax);
    // The count stops at kContinueDatesMax, however long ago play began.
    util::setText(nodes.find<engine::ui::Text>(panel, "text_value_2"), std::to_string(days));
}

void showRecords(engine::Node* panel, util::LayoutNodes& nodes) {
    const GameData::RecordData& record = readGameData().record;
    // Pairs each text node with a pointer into the record, so the big numbers are not copied for
    // the loop.
    const std::pair<const char*, const BigInt*> values[] = {
        {"text_value_5", &record.tapCountTotal}, {"text_value_6", &record.kindOneHairballTotal},
        {"text_value_7", &record.hairballTotal}, {"text_value_8", &record.hairballMax},
        {"text_value_9", &record.tapProduction}, {"text_value_10", &record.autoProduction},
    };
    for (const auto& [name, value] : values) {
        util::setText(nodes.find<engine::ui::Text>(panel, name), util::toCommaValueStr(value->toString()));
    }
}

}  // namespace

RecordLayer* RecordLayer::create() {
    auto* layer = new RecordLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool RecordLayer::init() {
    std::optional<util::LayoutNodes> found = initWithContent("record_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    engine::Node* content = getContentNode();

    showStartDate(nodes.find(content, "panel_top"), nodes);
    // Looked up once because both galleries put their pictures into the same panel.
    engine::Node* icons = nodes.find(content, "panel_icon");
    for (const Gallery& gallery : kGalleries) showGallery(gallery, icons, nodes);
    showRecords(nodes.find(content, "panel_bottom"), nodes);

    setBackButton(nodes);
    // The screen offers no sharing.
    util::setShown(nodes.find(content, "button_facebook"), false);
    util::setShown(nodes.find(content, "button_twitter"), false);
    return true;
}

void RecordLayer::onEnter() {
    // Reporting here rather than in init ties the report to the screen being entered, not merely
    // built.
    Common::analyticsSendScreen("Record");
    util::PopupLayer::onEnter();
}
