#include "menus/StoryLayer.h"

#include <string>

#include "app/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "menus/StoryItem.h"
#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"
#include "util/ParamTable.h"

namespace {
const char* const kPageSound = "sound/se/page_turning.wav";
constexpr float kScrollThresholdPerWidth = 0.125f;
}  // namespace

using Type = engine::ui::Widget::TouchEventType;

StoryLayer* StoryLayer::create() {
    auto* layer = new StoryLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool StoryLayer::init() {
    if (!ModalLayer::init()) return false;
    const std::string layoutPath = Common::getLayoutDirLanguage("story_layer.csb");
    if (!loadContent(layoutPath)) return false;
    util::LayoutNodes nodes(layoutPath);
    engine::Node* content = getContentNode();

    currentPageText_ = nodes.find<engine::ui::Text>(content, "text_page_current");
    util::setText(currentPageText_, "1");
    pageView_ = nodes.find<engine::ui::PageView>(content, "pageview");
    if (pageView_ != nullptr) {
        pageView_->setCustomScrollThreshold(pageView_->getContentSize().width * kScrollThresholdPerWidth);
        pageView_->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType) { onPageTurned(); });
        addOpenedStories();
    }
    const int pageCount = pageView_ != nullptr ? static_cast<int>(pageView_->getPageCount()) : 0;
    util::setText(nodes.find<engine::ui::Text>(content, "text_page_max"), std::to_string(pageCount));

    rightArrow_ = nodes.find<engine::ui::Button>(content, "button_arrow_right");
    leftArrow_ = nodes.find<engine::ui::Button>(content, "button_arrow_left");
    const std::pair<engine::ui::Button*, int> arrows[] = {{rightArrow_, 1}, {leftArrow_, -1}};
    for (const auto& [arrow, delta] : arrows) {
        if (arrow == nullptr) continue;
        arrow->addTouchEventListener([this, delta = delta](engine::Ref* sender, Type type) {
            if (getChecker().check(sender, type) && type == Type::Ended) scrollToPageBy(delta);
        });
        getChecker().regist(arrow);
    }
    util::setShown(rightArrow_, pageCount >= 2);
    util::setShown(leftArrow_, false);
    setBackButton(nodes.find<engine::ui::Widget>(content, "button_back"));
    return true;
}

void StoryLayer::addOpenedStories() {
    util::ParamTable table;
    table.load(storyTablePath());
    util::LayoutNodes itemNodes(storyItemLayoutPath());
    int position = 0;
    for (const util::ParamRecord& row : table.getRows()) {
        const int index = row.getInt("index", 0);
        if (index < 0 || index >= GameData::kActiveEntryCount) {
            engine::logError("Parameter file %s: row %d has index %d, outside 0 to %d; ignored",
                             table.getPath().c_str(), position, index, GameData::kActiveEntryCount - 1);
        } else if (getStoryData(index).isOpened) {
            const StoryItem item = loadStoryItem(row, itemNodes);
            if (item.base != nullptr) {
                engine::RefPtr<engine::Node> page(item.base);
                page->removeFromParent();
                page->setContentSize(pageView_->getContentSize());
                pageView_->addPage(page.get());
            }
        }
        ++position;
    }
}

void StoryLayer::onEnter() {
    util::PopupLayer::onEnter();
    Common::analyticsSendScreen("Story");
}

void StoryLayer::scrollToPageBy(int delta) {
    if (pageView_ != nullptr) pageView_->scrollToPage(pageView_->getCurrentPageIndex() + delta);
}

void StoryLayer::onPageTurned() {
    const int current = pageView_->getCurrentPageIndex();
    const int pageCount = static_cast<int>(pageView_->getPageCount());
    util::setText(currentPageText_, std::to_string(current + 1));
    util::setShown(leftArrow_, current != 0);
    util::setShown(rightArrow_, current + 1 != pageCount);
    if (current != lastPageIndex_) util::AudioManager::getInstance()->playSE(kPageSound, false);
    lastPageIndex_ = current;
}
