#pragma once
// The how-to pages: a pager over the pages of the how-to table ("setting/<language>/
// howto_param.xml", one page per row, two pictures and two texts each), with arrows, a page
// count and a back button. Opened from the game menu; it closes through its close step
// (util::PopupLayer). A missing or empty table gives a pager with no pages.

#include "util/PagerControls.h"
#include "util/PopupLayer.h"

class HowtoLayer : public util::PopupLayer {
public:
    // Null (logged) when the screen's layout cannot be loaded.
    static HowtoLayer* create();

    void onEnter() override;

protected:
    HowtoLayer() = default;
    bool init() override;

private:
    util::PagerControls pager_;
};
