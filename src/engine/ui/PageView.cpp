#include "engine/ui/PageView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::ui {

namespace {
const char* const kScrollKey = "engine.ui.PageView.scroll";
}

PageView* PageView::create() {
    auto* view = new PageView();
    return autoreleaseIf(view, view->init());
}

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::Horizontal);
    return true;
}

void PageView::addPage(Node* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Node* page, std::size_t index) {
    if (!page || page->getParent()) {
        logError("PageView %s: a page must exist and have no parent", getName().c_str());
        return;
    }
    dropDetachedPages();
    index = std::min(index, pages_.size());
    getInnerContainer()->addChild(page);
    pages_.insert(pages_.begin() + std::ptrdiff_t(index), RefPtr<Node>(page));
    if (currentPage_ < 0) currentPage_ = 0;
    layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) {
    dropDetachedPages();
    if (index >= pages_.size()) return;
    RefPtr<Node> page = pages_[index];
    pages_.erase(pages_.begin() + std::ptrdiff_t(index));
    getInnerContainer()->removeChild(page.get(), true);
    layoutPages();
}

void PageView::removeAllPages() {
    std::vector<RefPtr<Node>> pages = std::move(pages_);
    pages_.clear();
    for (const RefPtr<Node>& page : pages) {
        if (page->getParent() == getInnerContainer()) getInnerContainer()->removeChild(page.get(), true);
    }
    layoutPages();
}

void PageView::dropDetachedPages() const {
    Layout* inner = getInnerContainer();
    std::erase_if(pages_, [inner](const RefPtr<Node>& page) { return page->getParent() != inner; });
}

std::vector<Node*> PageView::getPages() const {
    dropDetachedPages();
    std::vector<Node*> pages;
    pages.reserve(pages_.size());
    for (const RefPtr<Node>& page : pages_) pages.push_back(page.get());
    return pages;
}

std::size_t PageView::getPageCount() const {
    dropDetachedPages();
    return pages_.size();
}

int PageView::getCurrentPageIndex() const {
    dropDetachedPages();
    return pages_.empty() ? -1 : std::min(currentPage_, int(pages_.size()) - 1);
}

Node* PageView::getPage(std::size_t index) const {
    dropDetachedPages();
    return index < pages_.size() ? pages_[index].get() : nullptr;
}

float PageView::pageX(int index) const { return -float(index) * getContentSize().width; }

void PageView::layoutPages() {
    dropDetachedPages();
    currentPage_ = pages_.empty() ? -1 : std::clamp(currentPage_, 0, int(pages_.size()) - 1);
    const Size view = getContentSize();
    setInnerContainerSize({view.width * float(pages_.size()), view.height});
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Node* page = pages_[i].get();
        Vec2 anchor = page->getAnchorPoint();
        const Size& size = page->getContentSize();
        page->setPosition(view.width * float(i) + anchor.x * size.width * page->getScaleX(),
                          anchor.y * size.height * page->getScaleY());
    }
    if (!scrolling_) setInnerContainerPosition({pageX(std::max(currentPage_, 0)), 0});
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::setCurrentPageIndex(int index) {
    dropDetachedPages();
    if (pages_.empty()) return;
    unschedule(kScrollKey);
    scrolling_ = false;
    currentPage_ = std::clamp(index, 0, int(pages_.size()) - 1);
    setInnerContainerPosition({pageX(currentPage_), 0});
}

void PageView::scrollToPage(int index) {
    dropDetachedPages();
    if (pages_.empty()) return;
    currentPage_ = std::clamp(index, 0, int(pages_.size()) - 1);
    scrollFrom_ = getInnerContainerPosition().x;
    scrollTo_ = pageX(currentPage_);
    scrollElapsed_ = 0;
    scrolling_ = true;
    if (!isScheduled(kScrollKey)) schedule([this](float dt) { stepScroll(dt); }, 0, kScrollKey);
}

void PageView::stepScroll(float dt) {
    if (!scrolling_) return;
    scrollElapsed_ += dt;
    float t = std::min(1.0f, scrollElapsed_ / kScrollDuration);
    float eased = 1 - (1 - t) * (1 - t);
    setInnerContainerPosition({scrollFrom_ + (scrollTo_ - scrollFrom_) * eased, 0});
    if (t >= 1) finishScroll();
}

void PageView::finishScroll() {
    scrolling_ = false;
    unschedule(kScrollKey);
    if (callback_) {
        RefPtr<PageView> keepAlive(this);
        PageViewCallback callback = callback_;
        callback(this, EventType::Turning);
    }
}

void PageView::setCustomScrollThreshold(float threshold) { customThreshold_ = threshold; }

float PageView::getScrollThreshold() const {
    return customThreshold_ > 0 ? customThreshold_ : getContentSize().width / 2;
}

void PageView::onPressed() {
    // A finger stops the glide where it is; the release decides the page again.
    if (!scrolling_) return;
    scrolling_ = false;
    unschedule(kScrollKey);
}

void PageView::onDragReleased() {
    dropDetachedPages();
    if (pages_.empty()) return;
    // Positive when the content was dragged to the left, towards the next page.
    float travelled = getPressInnerPosition().x - getInnerContainerPosition().x;
    int target = currentPage_;
    if (travelled > getScrollThreshold()) ++target;
    else if (travelled < -getScrollThreshold()) --target;
    scrollToPage(target);
}

std::string PageView::getDescription() const {
    return formatString("<PageView | tag = %d | name = %s | page = %d / %zu>", getTag(),
                        getName().c_str(), getCurrentPageIndex(), getPageCount());
}

}  // namespace engine::ui
