#include "scene/SimpleTutorialLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

SimpleTutorialLayer* SimpleTutorialLayer::create(int step) {
    auto* layer = new SimpleTutorialLayer();
    return engine::autoreleaseIf(layer, layer->init(step));
}

bool SimpleTutorialLayer::init(int step) {
    std::optional<util::LayoutNodes> found = initWithContent("simple_tutorial_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    auto* image = nodes.find<engine::Sprite>(getContentNode(), "image");
    auto* text = nodes.find<engine::ui::Text>(getContentNode(), "text");

    util::ParamTable table;
    table.load(util::getParamTablePath("tutorial_param.xml"));
    for (const util::ParamRecord& row : table.getRowsWithIndex(step)) {
        util::setSpriteTexture(image, row.getString("iconFileName"));
        util::setText(text, row.getString("msg"));
    }
    setBackButton(nodes);
    return true;
}
