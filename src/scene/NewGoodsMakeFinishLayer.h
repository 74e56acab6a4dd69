#pragma once
// The popup of the heads-up layer's chain that shows a goods item just made for the first
// time: its picture from the goods table, and a back button that closes it.

#include "util/PopupLayer.h"

class NewGoodsMakeFinishLayer : public util::PopupLayer {
public:
    // Null (logged) when the popup's layout cannot be loaded.
    static NewGoodsMakeFinishLayer* create(int goodsIndex);

protected:
    NewGoodsMakeFinishLayer() = default;
    using util::PopupLayer::init;
    bool init(int goodsIndex);
};
