#include "scene/NewGoodsMakeFinishLayer.h"

#include "app/config/Common.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

NewGoodsMakeFinishLayer* NewGoodsMakeFinishLayer::create(int goodsIndex) {
    auto* layer = new NewGoodsMakeFinishLayer();
    return engine::autoreleaseIf(layer, layer->init(goodsIndex));
}

bool NewGoodsMakeFinishLayer::init(int goodsIndex) {
    if (!ModalLayer::init()) return false;
    const std::string layoutPath = Common::getLayoutDirLanguage("new_goods_make_finish_layer.csb");
    if (!loadContent(layoutPath)) return false;
    util::LayoutNodes nodes(layoutPath);
    auto* image = nodes.find<engine::Sprite>(getContentNode(), "image");

    util::ParamTable table;
    table.load(util::getParamTablePath("goods_param.xml"));
    for (const util::ParamRecord& row : table.getRows()) {
        if (row.getInt("index", 0) == goodsIndex) util::setSpriteTexture(image, row.getString("iconFileName"));
    }
    setBackButton(nodes.find<engine::ui::Widget>(getContentNode(), "button_back"));
    return true;
}
