/*
 * Builds one story card by loading the layout whose path the node finder holds and writing a table
 * row's text and picture into it.
 */
#include "menus/StoryItem.h"

#include "app/config/Common.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "util/LayoutNodes.h"

std::string storyItemLayoutPath() { return Common::getLayoutDirLanguage("story_item_node.csb"); }

StoryItem loadStoryItem(const StoryTableRow& story, util::LayoutNodes& nodes) {
    StoryItem item;
    item.root = engine::layout::loadNode(nodes.getPath());
    if (item.root == nullptr) return item;
    item.base = nodes.find(item.root, "base_node");
    // The root is still returned without a base, so callers must test the member they use.
    if (item.base == nullptr) return item;
    util::setText(nodes.find<engine::ui::Text>(item.base, "text"), story.explanation);
    util::setSpriteTexture(nodes.find<engine::Sprite>(item.base, "image"), story.iconFile);
    return item;
}
