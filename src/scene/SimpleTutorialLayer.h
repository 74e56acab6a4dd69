#pragma once
// The popup of the heads-up layer's chain that shows one tutorial step: the step's picture and
// message from the tutorial table, and a back button that closes it.

#include "util/PopupLayer.h"

class SimpleTutorialLayer : public util::PopupLayer {
public:
    // Null (logged) when the popup's layout cannot be loaded.
    static SimpleTutorialLayer* create(int step);

protected:
    SimpleTutorialLayer() = default;
    using util::PopupLayer::init;
    bool init(int step);
};
