/*
 * Turns a scroll view into pages by giving each page a slot one view wide and moving the inner
 * container to multiples of that width. currentPage_ is the page aimed at: scrollToPage() sets it
 * first, then stepScroll() moves the content there frame by frame and finishScroll() fires the
 * event. A finished drag picks its target in onDragReleased() and takes the same path. While
 * scrolling_ is set the glide owns the container's position, so layoutPages() leaves it alone.
 */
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
    pages_.setContainer(getInnerContainer());
    // Both setters move the inner container, so they must follow ScrollView::init(), which creates
    // it.
    setDirection(Direction::Horizontal);
    setFlingEnabled(false);  // a release glides to a page instead
    return true;
}

void PageView::addPage(Node* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Node* page, std::size_t index) {
    if (!page || page->getParent()) {
        logError("PageView %s: a page must exist and have no parent", getName().c_str());
        return;
    }
    pages_.insert(page, index);
    // The first page ends the "no page" state of -1.
    if (currentPage_ < 0) currentPage_ = 0;
    layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) {
    if (!pages_.removeAt(index)) return;
    layoutPages();
}

void PageView::removeAllPages() {
    pages_.removeAll();
    layoutPages();
}

std::vector<Node*> PageView::getPages() const { return pages_.nodes(); }

std::size_t PageView::getPageCount() const { return pages_.size(); }

int PageView::getCurrentPageIndex() const {
    // Pages can leave the container without a new layout, so the stored index may lie past the
    // last page and is limited here.
    return pages_.empty() ? -1 : std::min(currentPage_, int(pages_.size()) - 1);
}

Node* PageView::getPage(std::size_t index) const { return pages_.at(index); }

float PageView::pageX(int index) const { return -float(index) * getContentSize().width; }

void PageView::layoutPages() {
    const std::vector<RefPtr<Node>>& pages = pages_.list();
    // Removing the last of three pages while it is current moves the index from 2 to 1.
    currentPage_ = pages_.empty() ? -1 : std::clamp(currentPage_, 0, int(pages_.size()) - 1);
    const Size view = getContentSize();
    setInnerContainerSize({view.width * float(pages_.size()), view.height});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Node* page = pages[i].get();
        Vec2 anchor = page->getAnchorPoint();
        const Size& size = page->getContentSize();
        // The scaled anchor offset puts the page's lower-left corner on its slot's: in a view 320
        // wide, page 1 with width 300 and anchor 0.5 gets x = 320 + 150 = 470.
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
    if (pages_.empty()) return;
    // A glide still running would overwrite the new position on its next frame.
    unschedule(kScrollKey);
    scrolling_ = false;
    currentPage_ = std::clamp(index, 0, int(pages_.size()) - 1);
    setInnerContainerPosition({pageX(currentPage_), 0});
}

void PageView::scrollToPage(int index) {
    if (pages_.empty()) return;
    currentPage_ = std::clamp(index, 0, int(pages_.size()) - 1);
    // A call during a glide starts again from where the content is now, with the same scheduled
    // step, so the event fires once, for the last target.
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
    // Fast at first, slowing to a stop: at 0.15 of the 0.3 seconds t is 0.5 and eased is 0.75, so
    // a glide from 0 to -300 is at -225.
    float eased = 1 - (1 - t) * (1 - t);
    setInnerContainerPosition({scrollFrom_ + (scrollTo_ - scrollFrom_) * eased, 0});
    if (t >= 1) finishScroll();
}

void PageView::finishScroll() {
    // The glide is closed before the handler runs, so the handler may start another one.
    scrolling_ = false;
    unschedule(kScrollKey);
    if (callback_) {
        // The handler may drop the last other reference to the view or replace callback_ while it
        // runs; the extra reference and the copy outlive both.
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
    if (pages_.empty()) return;
    // Positive when the content was dragged to the left, towards the next page.
    float travelled = getPressInnerPosition().x - getInnerContainerPosition().x;
    // With a width of 400 and the default threshold of 200, a drag from -400 to -650 travels 250
    // and turns from page 1 to 2. The result may fall outside the pages; scrollToPage() clamps it.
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
