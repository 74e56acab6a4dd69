#pragma once
// The card the heads-up layer shows when a story has just opened: the story's card from the
// story table (empty when no row has the index) and a back button. It closes through its close
// step (util::PopupLayer), which calls the callback its opener set.

#include "util/PopupLayer.h"

class StoryUnLockLayer : public util::PopupLayer {
public:
    // Null (logged) when the card's layout cannot be loaded.
    static StoryUnLockLayer* create(int index);

protected:
    StoryUnLockLayer() = default;
    using util::PopupLayer::init;
    bool init(int index);
};
