#pragma once
// The controls of a paged screen: a page view ("pageview") with a current-page text
// ("text_page_current"), a page-count text ("text_page_max") and two arrows
// ("button_arrow_left", "button_arrow_right") in the screen's loaded layout.
//
// The arrows turn one page and are shown only where there is a page to turn to; a page turn
// to another page plays the page sound, a drag back to the page already shown does not. The
// controls are a plain member of the screen: their handlers point at it, so it must not move.

#include <functional>

#include "util/LayoutNodes.h"
#include "util/MultipleButtonsChecker.h"

namespace engine::ui {
class Button;
class PageView;
class Text;
}  // namespace engine::ui

namespace util {

class PagerControls {
public:
    using PageFiller = std::function<void(engine::ui::PageView& pageView)>;

    // Finds the controls below `content`, lets `addPages` fill the page view (not called when
    // the layout has none) and registers the arrows with the screen's checker.
    void setup(engine::Node* content, LayoutNodes& nodes, MultipleButtonsChecker& checker, const PageFiller& addPages);

    engine::ui::PageView* getPageView() const { return pageView_; }

private:
    void onPageTurned();
    void scrollToPageBy(int delta);

    engine::ui::PageView* pageView_ = nullptr;
    engine::ui::Text* currentPageText_ = nullptr;
    engine::ui::Button* leftArrow_ = nullptr;
    engine::ui::Button* rightArrow_ = nullptr;
    int lastPageIndex_ = 0;
};

}  // namespace util
