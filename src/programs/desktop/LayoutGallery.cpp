/*
 * Shows one layout file at a time as a child node of the scene, between a backdrop and a caption
 * bar. findLayoutFiles gathers the paths, create hands them to initWithFiles, and showPage swaps
 * pageNode_ for a node built by pageFor, so only one layout tree hangs in the scene at a time. A
 * single listener times each touch, and onTouchFinished turns its two end points and duration into
 * a page step. The caption must exist before the first showPage, which writes the file name into
 * it.
 */
#include "programs/desktop/LayoutGallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/files/NativePaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace app {

namespace {

constexpr float kCaptionHeight = 56;
constexpr float kCaptionFontSize = 26;
constexpr float kSwipeDistance = 80;  // design points along x to turn a page by swiping
constexpr float kTapSlop = 24;        // design points a tap may move
constexpr double kLongestTap = 0.5;   // seconds; a longer press is no tap
// Pages sit at z 0 and the backdrop at -1, so this keeps the caption in front of both.
constexpr int kCaptionZ = 1000;

engine::Size designSize() {
    engine::Director* director = engine::Director::getInstance();
    return director ? director->getDesignResolutionSize() : engine::Size(720, 1280);
}

// A page holding a layout's tree, fitted inside the design area and centred when smaller.
engine::Node* pageFor(const std::string& file) {
    // Whether or not the file loads, a named page node comes back, so showPage needs no failure
    // path of its own.
    engine::Node* page = engine::Node::create();
    page->setName(LayoutGallery::kPageName);
    const engine::Size design = designSize();
    engine::layout::LoadedLayout loaded = engine::layout::loadLayout(file);
    if (!loaded.node) {
        auto* message = engine::Label::create("无法读取这个布局文件\ncannot load this layout",
                                              Common::getDefaultFontPath(), float(Common::getDefaultFontSizeSmall()));
        message->setAlignment(engine::TextHAlignment::Center);
        message->setPosition(design.width / 2, design.height / 2);
        page->addChild(message);
        return page;
    }
    engine::Node* root = loaded.node;
    const engine::Size size = root->getContentSize();
    float scale = 1;
    if (size.width > design.width || size.height > design.height) {
        // The smaller ratio keeps the proportions and makes both sides fit: 1440x1280 in a
        // 720x1280 design gives min(0.5, 1) = 0.5. Smaller layouts keep scale 1 and are not
        // enlarged.
        scale = std::min(design.width / size.width, design.height / size.height);
    }
    // Multiplied rather than assigned, so a scale the layout's root already carries is kept.
    root->setScale(root->getScaleX() * scale, root->getScaleY() * scale);
    if (size.width > 0 && size.height > 0 && (size.width * scale < design.width || size.height * scale < design.height)) {
        // Centre the layout's rectangle, wherever its anchor is.
        const engine::Vec2 anchor = root->getAnchorPointInPoints();
        // The first term is the left margin, the second moves from the rectangle's corner to its
        // anchor. A 360x640 layout anchored at (180, 320) in a 720x1280 design lands at (180 +
        // 180, 320 + 320) = (360, 640).
        root->setPosition((design.width - size.width * scale) / 2 + anchor.x * scale,
                          (design.height - size.height * scale) / 2 + anchor.y * scale);
    }
    page->addChild(root);
    return page;
}

}  // namespace

std::vector<std::string> findLayoutFiles(const std::string& contentFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    const fs::path root = engine::pathFromUtf8(contentFolder);
    std::error_code error;
    // With the error_code overload a missing folder is reported through error instead of an
    // exception, and the result is an empty list.
    fs::recursive_directory_iterator it(root / "cs", error), end;
    if (error) {
        engine::logError("no layout folder %s/cs: %s", contentFolder.c_str(), error.message().c_str());
        return files;
    }
    for (; it != end; it.increment(error)) {
        if (error) break;
        if (it->is_regular_file(error) && it->path().extension() == ".csb") {
            // Relative to the content folder, not to "cs", and with forward slashes on every
            // platform: "cs/common/x.csb".
            files.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting gives the same page numbers on each run.
    std::sort(files.begin(), files.end());
    return files;
}

LayoutGallery* LayoutGallery::create(std::vector<std::string> files) {
    auto* gallery = new LayoutGallery();
    if (!gallery->initWithFiles(std::move(files))) {
        delete gallery;
        return nullptr;
    }
    gallery->autorelease();
    return gallery;
}

LayoutGallery::~LayoutGallery() {
    // Still null when Scene::init failed and create deletes the half-built gallery.
    if (listener_) listener_->release();
}

bool LayoutGallery::initWithFiles(std::vector<std::string> files) {
    if (!Scene::init()) return false;
    files_ = std::move(files);
    const engine::Size design = designSize();

    // A dark grey backdrop, so the black outlines of transparent layouts still show.
    addChild(engine::LayerColor::create(engine::Color4B{48, 48, 56, 255}, design.width, design.height), -1);
    auto* caption = engine::LayerColor::create(engine::Color4B{0, 0, 0, 170}, design.width, kCaptionHeight);
    caption->setName(kCaptionName);
    caption->setPosition(0, design.height - kCaptionHeight);
    fileName_ = engine::Label::create("", Common::getDefaultFontPath(), kCaptionFontSize);
    fileName_->setName(kFileNameLabel);
    fileName_->setPosition(design.width / 2, kCaptionHeight / 2);
    caption->addChild(fileName_);
    addChild(caption, kCaptionZ);

    listener_ = engine::EventListenerTouchOneByOne::create();
    // This reference keeps the listener alive between onExit and a later onEnter; the destructor
    // gives it back.
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        touchStartTime_ = engine::steadyNow();
        return true;
    };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        onTouchFinished(touch->getStartLocation(), touch->getLocation(), engine::steadyNow() - touchStartTime_);
    };
    showPage(0);
    return true;
}

void LayoutGallery::onEnter() {
    Scene::onEnter();
    // Before every listener of the pages, so the layouts never see the gallery's touches.
    if (!listener_->isRegistered()) {
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithFixedPriority(listener_, -1);
    }
}

void LayoutGallery::onExit() {
    if (listener_->isRegistered()) engine::Director::getInstance()->getEventDispatcher().removeEventListener(listener_);
    Scene::onExit();
}

void LayoutGallery::showPage(int index) {
    if (pageNode_) {
        pageNode_->removeFromParent();
        pageNode_ = nullptr;
    }
    // Besides showing the message, this return keeps the modulo below from dividing by zero.
    if (files_.empty()) {
        fileName_->setString("没有布局文件 (no layout files)");
        return;
    }
    const int count = int(files_.size());
    // C++ keeps the sign of the dividend, so count is added before a second modulo. With 5 pages,
    // -1 gives -1, then 4, then 4; 5 gives 0.
    page_ = ((index % count) + count) % count;
    pageNode_ = pageFor(files_[std::size_t(page_)]);
    addChild(pageNode_, 0);
    fileName_->setString(engine::formatString("%s  (%d/%d)", files_[std::size_t(page_)].c_str(), page_ + 1, count));
    engine::logInfo("gallery page %d/%d: %s", page_ + 1, count, files_[std::size_t(page_)].c_str());
}

void LayoutGallery::onTouchFinished(engine::Vec2 start, engine::Vec2 end, double seconds) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // A swipe must be long enough and more horizontal than vertical: a move of (-100, 30) turns to
    // the next page, (-100, 120) does nothing. Moves between the tap slop and the swipe distance
    // are ignored too.
    if (std::fabs(dx) >= kSwipeDistance && std::fabs(dx) > std::fabs(dy)) {
        dx < 0 ? nextPage() : previousPage();
    } else if (std::hypot(dx, dy) <= kTapSlop && seconds <= kLongestTap) {
        end.x >= designSize().width / 2 ? nextPage() : previousPage();
    }
}

}  // namespace app
