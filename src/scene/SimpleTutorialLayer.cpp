#include "scene/SimpleTutorialLayer.h"

#include "app/config/Common.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

SimpleTutorialLayer* SimpleTutorialLayer::create(int step) {
    auto* layer = new SimpleTutorialLayer();
    return engine::autoreleaseIf(layer, layer->init(step));
}

bool SimpleTutorialLayer::init(int step) {
    if (!ModalLayer::init()) return false;
    const std::string layoutPath = Common::getLayoutDirLanguage("simple_tutorial_layer.csb");
    if (!loadContent(layoutPath)) return false;
    util::LayoutNodes nodes(layoutPath);
    auto* image = nodes.find<engine::Sprite>(getContentNode(), "image");
    auto* text = nodes.find<engine::ui::Text>(getContentNode(), "text");

    util::ParamTable table;
    table.load(util::getParamTablePath("tutorial_param.xml"));
    for (const util::ParamRecord& row : table.getRows()) {
        if (row.getInt("index", 0) != step) continue;
        util::setSpriteTexture(image, row.getString("iconFileName"));
        util::setText(text, row.getString("msg"));
    }
    setBackButton(nodes.find<engine::ui::Widget>(getContentNode(), "button_back"));
    return true;
}
