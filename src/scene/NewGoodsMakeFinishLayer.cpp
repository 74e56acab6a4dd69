#include "scene/NewGoodsMakeFinishLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

NewGoodsMakeFinishLayer* NewGoodsMakeFinishLayer::create(int goodsIndex) {
    auto* layer = new NewGoodsMakeFinishLayer();
    return engine::autoreleaseIf(layer, layer->init(goodsIndex));
}

bool NewGoodsMakeFinishLayer::init(int goodsIndex) {
    std::optional<util::LayoutNodes> found = initWithContent("new_goods_make_finish_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    auto* image = nodes.find<engine::Sprite>(getContentNode(), "image");

    util::ParamTable table;
    table.load(util::getParamTablePath("goods_param.xml"));
    for (const util::ParamRecord& row : table.getRowsWithIndex(goodsIndex)) {
        util::setSpriteTexture(image, row.getString("iconFileName"));
    }
    setBackButton(nodes);
    return true;
}
