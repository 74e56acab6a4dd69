#pragma once
// The standard press animation for every button of a loaded layout.

namespace engine {
class Node;
}

namespace util {

// Every button below `node` (depth first, in child order; `node` itself is not changed) gets
// the pressed action with the zoom scale Common::getButtonZoomScale().
void setRecursiveButtonAnimation(engine::Node* node);

}  // namespace util
