#pragma once
// Reaching the nodes of one row of a menu panel's list, for assertions.

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace testsupport {

inline engine::ui::ListView* panelList(engine::Node* baseNode) {
    return baseNode ? dynamic_cast<engine::ui::ListView*>(baseNode->findDescendantByName("listview")) : nullptr;
}

// The named node of list row i; null when absent.
template <typename T = engine::Node>
T* rowNode(engine::Node* baseNode, int i, const std::string& name) {
    engine::ui::ListView* list = panelList(baseNode);
    engine::Node* row = list ? list->getItem(static_cast<std::size_t>(i)) : nullptr;
    return row ? dynamic_cast<T*>(row->findDescendantByName(name)) : nullptr;
}

inline std::string rowText(engine::Node* baseNode, int i, const std::string& name) {
    auto* text = rowNode<engine::ui::Text>(baseNode, i, name);
    return text ? text->getString() : "<no " + name + ">";
}

inline bool rowShows(engine::Node* baseNode, int i, const std::string& name) {
    engine::Node* node = rowNode(baseNode, i, name);
    return node != nullptr && node->isVisible();
}

}  // namespace testsupport
