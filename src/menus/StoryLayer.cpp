/*
 * Fills a pager with the opened stories. The init step hands addOpenedStories to the pager
 * controls as the function that supplies the pages; it reads the story table, skips unopened
 * stories and turns each card's base node into a page.
 */
#include "menus/StoryLayer.h"

#include <string>

#include "app/config/Common.h"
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
    for (const StoryTableRow& story : readStoryTable(table)) {
        if (!getStoryData(story.index).isOpened) continue;
        const StoryItem item = loadStoryItem(story, itemNodes);
        if (item.base == nullptr) continue;
        // Leaving the parent drops the parent's reference, so this one keeps the node alive until
        // the page view has it.
        engine::RefPtr<engine::Node> page(item.base);
        page->removeFromParent();
        // Makes each page as large as the view.
        page->setContentSize(pageView.getContentSize());
        pageView.addPage(page.get());
    }
}

}  // namespace

StoryLayer* StoryLayer::create() {
    auto* layer = new StoryLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool StoryLayer::init() {
    std::optional<util::LayoutNodes> found = initWithContent("story_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    pager_.setup(getContentNode(), nodes, getChecker(), addOpenedStories);
    setBackButton(nodes);
    return true;
}

void StoryLayer::onEnter() {
    util::PopupLayer::onEnter();
    Common::analyticsSendScreen("Story");
}
