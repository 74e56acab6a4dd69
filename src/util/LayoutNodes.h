#pragma once
// Finding the nodes a screen names in a loaded layout, and null-safe setters for them.
//
// A node that is missing (or of another kind than the screen uses it as) is logged once per
// layout file and name, however many rows of that layout are searched; the screen then goes
// on without it: the finder gives null and the setters below ignore null.

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

namespace util {

class LayoutNodes {
public:
    // The layout file the searched trees come from (named in the log).
    explicit LayoutNodes(std::string layoutPath) : path_(std::move(layoutPath)) {}

    // The first node below root (depth first) with this name and kind; null (logged once) when
    // there is none or root is null.
    template <typename T = engine::Node>
    T* find(const engine::Node* root, std::string_view name) {
        engine::Node* node = root != nullptr ? root->findDescendantByName(name) : nullptr;
        auto* typed = dynamic_cast<T*>(node);
        if (typed == nullptr) reportMissing(name, node != nullptr);
        return typed;
    }

    const std::string& getPath() const { return path_; }

private:
    void reportMissing(std::string_view name, bool wrongKind);

    std::string path_;
    std::set<std::string, std::less<>> reported_;
};

void setShown(engine::Node* node, bool visible);
void setText(engine::ui::Text* text, const std::string& value);
// Keeps the old picture (logged) when the file cannot be loaded.
void setSpriteTexture(engine::Sprite* sprite, const std::string& path);

}  // namespace util
