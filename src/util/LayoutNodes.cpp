#include "util/LayoutNodes.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace util {

void LayoutNodes::reportMissing(std::string_view name, bool wrongKind) {
    if (reported_.find(name) != reported_.end()) return;
    reported_.emplace(name);
    const std::string nodeName(name);
    if (wrongKind) {
        engine::logError("Layout %s: node \"%s\" is not of the kind the screen uses; left out", path_.c_str(),
                         nodeName.c_str());
    } else {
        engine::logError("Layout %s has no node \"%s\"; left out", path_.c_str(), nodeName.c_str());
    }
}

void setShown(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

void setText(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) text->setString(value);
}

void setSpriteTexture(engine::Sprite* sprite, const std::string& path) {
    if (sprite != nullptr) sprite->setTexture(path);
}

}  // namespace util
