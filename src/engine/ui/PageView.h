#pragma once
// A page view: pages side by side, one view wide each, turned by a horizontal drag or by
// scrollToPage(). A drag released further than the scroll threshold from where it started
// turns to the next (dragged left) or previous (dragged right) page; a shorter one returns to
// the current page. Either way the content then glides to the page over kScrollDuration and,
// once it is there, the page-turning event fires (also when the page did not change).
//
// Pages are children of the inner container, held by the view until they are removed; a page
// taken out of the container by other means simply drops out of the view.

#include <functional>
#include <vector>

#include "engine/ui/ContainerItems.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView : public ScrollView {
public:
    enum class EventType { Turning };
    using PageViewCallback = std::function<void(Ref* sender, EventType type)>;
    static constexpr float kScrollDuration = 0.3f;

    static PageView* create();

    void addPage(Node* page);
    // An index past the end appends.
    void insertPage(Node* page, std::size_t index);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    std::vector<Node*> getPages() const;
    std::size_t getPageCount() const;
    Node* getPage(std::size_t index) const;

    // -1 when there are no pages.
    int getCurrentPageIndex() const;
    // Moves at once, without an event. Clamped to the pages there are.
    void setCurrentPageIndex(int index);
    // Glides to the page, then fires the page-turning event. Clamped to the pages there are.
    void scrollToPage(int index);
    bool isScrolling() const { return scrolling_; }

    // Points a drag must go to turn the page; 0 or less restores the default (half the width).
    void setCustomScrollThreshold(float threshold);
    float getScrollThreshold() const;

    // Replaces the handler.
    void addEventListener(PageViewCallback callback) { callback_ = std::move(callback); }

    void setContentSize(const Size& size) override;
    std::string getDescription() const override;

protected:
    PageView() = default;
    bool init() override;
    void onPressed() override;
    void onDragReleased() override;

private:
    void layoutPages();
    float pageX(int index) const;
    void stepScroll(float dt);
    void finishScroll();

    ContainerItems pages_;
    int currentPage_ = -1;
    float customThreshold_ = 0;
    PageViewCallback callback_;
    bool scrolling_ = false;
    float scrollFrom_ = 0, scrollTo_ = 0, scrollElapsed_ = 0;
};

}  // namespace engine::ui
