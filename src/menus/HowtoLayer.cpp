/*
 * Shows a pager whose pages are built from table rows. init loads the screen and hands
 * addHowtoPages to the pager, which supplies the page view to fill; each row then becomes one page
 * cut out of a freshly loaded item layout.
 */
#include "menus/HowtoLayer.h"

#include <string>

#include "app/config/Common.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "util/ParamTable.h"

namespace {

void addHowtoPages(engine::ui::PageView& pageView) {
    util::ParamTable table;
    table.load(util::getParamTablePath("howto_param.xml"));
    const std::string itemPath = Common::getLayoutDirLanguage("howto_item_node.csb");
    util::LayoutNodes nodes(itemPath);
    for (const util::ParamRecord& row : table.getRows()) {
        // Loaded anew for each row, because the page is taken out of its tree and given to the
        // page view.
        engine::Node* item = engine::layout::loadNode(itemPath);
        if (item == nullptr) return;  // the loader logged why; every page would fail the same way
        // The RefPtr keeps the page alive between leaving its old parent and joining the page
        // view; without it, removeFromParent could free the node.
        engine::RefPtr<engine::Node> page(nodes.find(item, "base_node"));
        if (page == nullptr) return;
        page->removeFromParent();
        page->setContentSize(pageView.getContentSize());
        util::setSpriteTexture(nodes.find<engine::Sprite>(page.get(), "sprite_1"), row.getString("iconFileName1"));
        util::setSpriteTexture(nodes.find<engine::Sprite>(page.get(), "sprite_2"), row.getString("iconFileName2"));
        util::setText(nodes.find<engine::ui::Text>(page.get(), "text_1"), row.getString("msg1"));
        util::setText(nodes.find<engine::ui::Text>(page.get(), "text_2"), row.getString("msg2"));
        pageView.addPage(page.get());
    }
}

}  // namespace

HowtoLayer* HowtoLayer::create() {
    auto* layer = new HowtoLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool HowtoLayer::init() {
    std::optional<util::LayoutNodes> found = initWithContent("howto_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    // The nodes found by initWithContent are shared by the pager and the back button, so both come
    // after the check above.
    pager_.setup(getContentNode(), nodes, getChecker(), addHowtoPages);
    setBackButton(nodes);
    return true;
}

void HowtoLayer::onEnter() {
    Common::analyticsSendScreen("Howto");
    util::PopupLayer::onEnter();
}
