#pragma once
// The credits: the whole of "text/<language>/licence.txt" in one scrolling list, however long, and a back
// button. Opened from the game menu; it closes through its close step (util::PopupLayer).

#include "util/PopupLayer.h"

class CreditLayer : public util::PopupLayer {
public:
    // Null (logged) when the screen's layout cannot be loaded.
    static CreditLayer* create();

    void onEnter() override;

protected:
    CreditLayer() = default;
    bool init() override;
};
