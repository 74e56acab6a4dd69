/*
 * Connects a page view with its two arrows and page texts. An arrow's touch passes the screen's
 * checker and only asks the page view to scroll; the texts, the arrows' visibility and the sound
 * follow in onPageTurned, when the page view reports a turn. Drags and arrows therefore share one
 * update path.
 */
#include "util/PagerControls.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "util/AudioManager.h"

namespace util {

namespace {
const char* const kPageSound = "sound/se/page_turning.wav";
// A drag of an eighth of the page turns it.
constexpr float kScrollThresholdPerWidth = 0.125f;
}  // namespace

using Type = engine::ui::Widget::TouchEventType;

void PagerControls::setup(engine::Node* content, LayoutNodes& nodes, MultipleButtonsChecker& checker,
                          const PageFiller& addPages) {
    currentPageText_ = nodes.find<engine::ui::Text>(content, "text_page_current");
    setText(currentPageText_, "1");
    pageView_ = nodes.find<engine::ui::PageView>(content, "pageview");
    if (pageView_ != nullptr) {
        // A page 640 wide, for example, turns after a drag of 80.
        pageView_->setCustomScrollThreshold(pageView_->getContentSize().width * kScrollThresholdPerWidth);
        pageView_->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType) { onPageTurned(); });
        addPages(*pageView_);
    }
    // Counted after addPages has run, since the maximum text and the right arrow depend on the
    // filled view.
    const int pageCount = pageView_ != nullptr ? static_cast<int>(pageView_->getPageCount()) : 0;
    setText(nodes.find<engine::ui::Text>(content, "text_page_max"), std::to_string(pageCount));

    rightArrow_ = nodes.find<engine::ui::Button>(content, "button_arrow_right");
    leftArrow_ = nodes.find<engine::ui::Button>(content, "button_arrow_left");
    const std::pair<engine::ui::Button*, int> arrows[] = {{rightArrow_, 1}, {leftArrow_, -1}};
    for (const auto& [arrow, delta] : arrows) {
        if (arrow == nullptr) continue;
        // The checker is captured by reference, so it must live as long as the arrows can be
        // touched.
        arrow->addTouchEventListener([this, &checker, delta = delta](engine::Ref* sender, Type type) {
            if (checker.check(sender, type) && type == Type::Ended) scrollToPageBy(delta);
        });
        checker.regist(arrow);
    }
    setShown(rightArrow_, pageCount >= 2);
    setShown(leftArrow_, false);
}

// The target index is not limited here; hiding the arrow at either end is what keeps it in range.
void PagerControls::scrollToPageBy(int delta) {
    if (pageView_ != nullptr) pageView_->scrollToPage(pageView_->getCurrentPageIndex() + delta);
}

// Indices start at 0, the shown number at 1: on the last of 3 pages `current` is 2, the text says
// "3", and the right arrow hides because 2 + 1 equals 3.
void PagerControls::onPageTurned() {
    const int current = pageView_->getCurrentPageIndex();
    const int pageCount = static_cast<int>(pageView_->getPageCount());
    setText(currentPageText_, std::to_string(current + 1));
    setShown(leftArrow_, current != 0);
    setShown(rightArrow_, current + 1 != pageCount);
    if (current != lastPageIndex_) AudioManager::getInstance()->playSE(kPageSound, false);
    lastPageIndex_ = current;
}

}  // namespace util
