#include "menus/CreditLayer.h"

#include <string>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "util/LayoutNodes.h"

namespace {
// "text/<language>/licence.txt": the credits' words in the language, the licences as they are.
std::string licencePath() { return "text/" + std::string(Common::getLanguageStr()) + "/licence.txt"; }
}

CreditLayer* CreditLayer::create() {
    auto* layer = new CreditLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool CreditLayer::init() {
    std::optional<util::LayoutNodes> found = initWithContent("credit_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    engine::Node* content = getContentNode();
    setBackButton(nodes);

    auto* list = nodes.find<engine::ui::ListView>(content, "listview");
    auto* text = nodes.find<engine::ui::Text>(list, "text_1");
    if (text == nullptr) return true;
    const std::string path = licencePath();
    const std::string licence = engine::Director::getInstance()->getFileUtils().getStringFromFile(path);
    if (licence.empty()) engine::logError("Credits: %s is missing or empty", path.c_str());
    // Wrapped at the list's width, as tall as the wrapped text, so the list scrolls over all of it.
    const float width = list->getContentSize().width;
    text->setTextAreaSize({width, 0});
    text->setString(licence);
    text->setTextAreaSize({width, text->getAutoRenderSize().height});
    list->doLayout();
    return true;
}

void CreditLayer::onEnter() {
    Common::analyticsSendScreen("Credit");
    util::PopupLayer::onEnter();
}
