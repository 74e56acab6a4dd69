#pragma once
// The layout gallery: every layout file of the content, one a page, with its file name, so
// content authors can look at their work in the real window.
//
// A tap (a short press that hardly moves) on the right half of the screen or a swipe to the left turns to the next page; a tap on
// the left half or a swipe to the right to the previous one (both wrap around). The gallery
// takes every touch before the layouts do, so buttons on a page do not react. A file that
// cannot be loaded gets a page saying so.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
}

namespace app {

class LayoutGallery : public engine::Scene {
public:
    // files are content paths ("cs/common/x.csb"), shown in this order.
    static LayoutGallery* create(std::vector<std::string> files);
    ~LayoutGallery() override;

    int getPageIndex() const { return page_; }
    int getPageCount() const { return int(files_.size()); }
    void showPage(int index);  // wraps around
    void nextPage() { showPage(page_ + 1); }
    void previousPage() { showPage(page_ - 1); }

    void onEnter() override;
    void onExit() override;

    // Names of the gallery's own nodes.
    static constexpr const char* kCaptionName = "gallery_caption";
    static constexpr const char* kFileNameLabel = "gallery_file_name";
    static constexpr const char* kPageName = "gallery_page";

private:
    LayoutGallery() = default;
    bool initWithFiles(std::vector<std::string> files);
    void onTouchFinished(engine::Vec2 start, engine::Vec2 end, double seconds);

    std::vector<std::string> files_;
    int page_ = 0;
    double touchStartTime_ = 0;
    engine::Node* pageNode_ = nullptr;
    engine::Label* fileName_ = nullptr;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;  // retained while registered
};

// The layout files of a content folder: every ".csb" file below its "cs" folder, as content
// paths, sorted.
std::vector<std::string> findLayoutFiles(const std::string& contentFolder);

}  // namespace app
