#pragma once
// The diary: a page view of every opened story, in story-table order, with arrows, a page
// count and a back button. Opened from the game menu; it closes through its close step
// (util::PopupLayer), which calls the callback its opener set. The pages are fixed when the
// screen is made: a story opened meanwhile shows up the next time.

#include "util/PagerControls.h"
#include "util/PopupLayer.h"

class StoryLayer : public util::PopupLayer {
public:
    // Null (logged) when the screen's layout cannot be loaded.
    static StoryLayer* create();

    void onEnter() override;

protected:
    StoryLayer() = default;
    bool init() override;

private:
    util::PagerControls pager_;
};
