#include "util/ButtonAnimation.h"

#include "app/config/Common.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace util {

void setRecursiveButtonAnimation(engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
            button->setPressedActionEnabled(true);
            button->setZoomScale(Common::getButtonZoomScale());
        }
        if (child->getChildrenCount() > 0) setRecursiveButtonAnimation(child);
    }
}

}  // namespace util
