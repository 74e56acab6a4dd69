#pragma once
// One story card ("story_item_node.csb"), shared by the story pager and the unlock card: its
// "base_node" shows the story's text and picture from the story's row of the story table.

#include <string>

#include "menus/StoryTable.h"

namespace engine {
class Node;
}

namespace util {
class LayoutNodes;
}

struct StoryItem {
    engine::Node* root = nullptr;  // autoreleased: add it (or its base) to the tree
    engine::Node* base = nullptr;  // "base_node"; null when the layout has none (logged)
};

// Loads the card layout named by `nodes` (storyItemLayoutPath()) and fills it from the row.
// Root and base are null (logged) when the layout cannot be loaded.
StoryItem loadStoryItem(const StoryTableRow& story, util::LayoutNodes& nodes);
std::string storyItemLayoutPath();
