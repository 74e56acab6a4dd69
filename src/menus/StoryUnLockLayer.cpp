/*
 * Builds the popup for one story index by loading a card for each matching table row and hanging
 * it under a node of the layout.
 */
#include "menus/StoryUnLockLayer.h"

#include <string>

#include "engine/ui/Widget.h"
#include "menus/StoryItem.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

StoryUnLockLayer* StoryUnLockLayer::create(int index) {
    auto* layer = new StoryUnLockLayer();
    return engine::autoreleaseIf(layer, layer->init(index));
}

bool StoryUnLockLayer::init(int index) {
    std::optional<util::LayoutNodes> found = initWithContent("story_unlock_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    engine::Node* itemRoot = nodes.find(getContentNode(), "item_root_node");

    util::ParamTable table;
    table.load(storyTablePath());
    util::LayoutNodes itemNodes(storyItemLayoutPath());
    // An index with no rows adds no card, yet the popup still opens with its back button.
    for (const StoryTableRow& story : readStoryTableRows(table, index)) {
        if (itemRoot == nullptr) continue;
        const StoryItem item = loadStoryItem(story, itemNodes);
        // The card goes in with its root, so the base keeps its place within it.
        if (item.root != nullptr) itemRoot->addChild(item.root);
    }
    setBackButton(nodes);
    return true;
}
