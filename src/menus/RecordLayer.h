#pragma once
// The records screen: when play began and how many days it has lasted, a gallery of the cats
// bought and the stories opened, and the six play records. Opened from the game menu over the
// heads-up layer; it only reads the game record, once, when it is made, and does not follow
// changes while it is open. It closes through its close step (util::PopupLayer), which calls
// the callback its opener set.

#include "util/PopupLayer.h"

class RecordLayer : public util::PopupLayer {
public:
    // Null (logged) when the screen's layout cannot be loaded.
    static RecordLayer* create();

    void onEnter() override;

protected:
    RecordLayer() = default;
    bool init() override;
};
