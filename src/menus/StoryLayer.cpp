#include "menus/StoryLayer.h"

#include <string>

#include "app/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/PageView.h"
#include "menus/StoryItem.h"
#include "model/GameData.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

namespace {

void addOpenedStories(engine::ui::PageView& pageView) {
    util::ParamTable table;
    table.load(storyTablePath());
    util::LayoutNodes itemNodes(storyItemLayoutPath());
    int position = 0;
    for (const util::ParamRecord& row : table.getRows()) {
        const int index = row.getInt("index", 0);
        if (index < 0 || index >= GameData::kActiveEntryCount) {
            engine::logError("Parameter file %s: row %d has index %d, outside 0 to %d; ignored",
                             table.getPath().c_str(), position, index, GameData::kActiveEntryCount - 1);
        } else if (getStoryData(index).isOpened) {
            const StoryItem item = loadStoryItem(row, itemNodes);
            if (item.base != nullptr) {
                engine::RefPtr<engine::Node> page(item.base);
                page->removeFromParent();
                page->setContentSize(pageView.getContentSize());
                pageView.addPage(page.get());
            }
        }
        ++position;
    }
}

}  // namespace

StoryLayer* StoryLayer::create() {
    auto* layer = new StoryLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool StoryLayer::init() {
    if (!ModalLayer::init()) return false;
    const std::string layoutPath = Common::getLayoutDirLanguage("story_layer.csb");
    if (!loadContent(layoutPath)) return false;
    util::LayoutNodes nodes(layoutPath);
    engine::Node* content = getContentNode();

    pager_.setup(content, nodes, getChecker(), addOpenedStories);
    setBackButton(nodes.find<engine::ui::Widget>(content, "button_back"));
    return true;
}

void StoryLayer::onEnter() {
    util::PopupLayer::onEnter();
    Common::analyticsSendScreen("Story");
}
