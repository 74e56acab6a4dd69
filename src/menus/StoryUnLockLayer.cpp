#include "menus/StoryUnLockLayer.h"

#include <string>

#include "app/config/Common.h"
#include "engine/ui/Widget.h"
#include "menus/StoryItem.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

StoryUnLockLayer* StoryUnLockLayer::create(int index) {
    auto* layer = new StoryUnLockLayer();
    return engine::autoreleaseIf(layer, layer->init(index));
}

bool StoryUnLockLayer::init(int index) {
    if (!ModalLayer::init()) return false;
    const std::string layoutPath = Common::getLayoutDirLanguage("story_unlock_layer.csb");
    if (!loadContent(layoutPath)) return false;
    util::LayoutNodes nodes(layoutPath);
    engine::Node* itemRoot = nodes.find(getContentNode(), "item_root_node");

    util::ParamTable table;
    table.load(storyTablePath());
    util::LayoutNodes itemNodes(storyItemLayoutPath());
    for (const StoryTableRow& story : readStoryTable(table)) {
        if (story.index != index || itemRoot == nullptr) continue;
        const StoryItem item = loadStoryItem(story, itemNodes);
        if (item.root != nullptr) itemRoot->addChild(item.root);
    }
    setBackButton(nodes.find<engine::ui::Widget>(getContentNode(), "button_back"));
    return true;
}
