/*
 * Turns a layout description into a live node tree and ties a timeline to its root. loadWithChain
 * reads and parses a file, buildWithChain makes the root and its timeline, and buildNode recurses
 * through the children, going back to loadWithChain for a nested file. The chain of paths is
 * passed by reference through that whole recursion and stops a file from nesting itself. A node
 * that cannot be made is logged and left out with its subtree, while the rest of the tree is still
 * built.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutParser.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace engine::layout {

LayoutRoot* LayoutRoot::create() {
    auto* root = new LayoutRoot();
    return autoreleaseIf(root, root->init());
}

// The timeline is reference-counted and can outlive this node if someone else holds it, so it is
// detached while the root still exists.
LayoutRoot::~LayoutRoot() {
    if (timeline_) timeline_->detachFromRoot();
}

// The old timeline is detached before the assignment, because dropping the held reference may be
// what destroys it.
void LayoutRoot::setTimeline(Timeline* timeline) {
    if (timeline_) timeline_->detachFromRoot();
    timeline_ = timeline;
}

void LayoutRoot::cleanup() {
    if (timeline_) timeline_->stop();
    Node::cleanup();
}

std::string LayoutRoot::getDescription() const {
    return formatString("<LayoutRoot | tag = %d | name = %s | file = %s>", getTag(),
                        getName().c_str(), sourcePath_.c_str());
}

namespace {

Color3B toColor(const Rgb& rgb) { return {rgb.r, rgb.g, rgb.b}; }

ui::CapInsets toInsets(const CapInsets& insets) {
    return {insets.left, insets.top, insets.right, insets.bottom};
}

// Files being loaded, outermost first, to catch a file that nests itself.
using LoadChain = std::vector<std::string>;

// Declared ahead because the builders call each other in a ring: buildNode, loadWithChain,
// buildWithChain and back to buildNode.
LoadedLayout loadWithChain(const std::string& path, LoadChain& chain);
LoadedLayout buildWithChain(const LayoutDesc& desc, const std::string& sourceName, LoadChain& chain);

// Sets only what the description writes, so values from the maker functions or from a nested
// file's own root otherwise stay. The z order is not handled here; it is passed to addChild where
// the child is attached.
void applyCommon(Node& node, const CommonProps& common) {
    if (common.name) node.setName(*common.name);
    if (common.tag) node.setTag(*common.tag);
    // One axis may be written alone; the other keeps the node's present value. With an anchor of
    // (0.5, 0.5) and only anchorX = 0, the result is (0, 0.5).
    if (common.anchorX || common.anchorY) {
        Vec2 anchor = node.getAnchorPoint();
        node.setAnchorPoint({common.anchorX.value_or(anchor.x), common.anchorY.value_or(anchor.y)});
    }
    if (common.width || common.height) {
        const Size& size = node.getContentSize();
        node.setContentSize({common.width.value_or(size.width), common.height.value_or(size.height)});
    }
    if (common.x || common.y) {
        node.setPosition(common.x.value_or(node.getPositionX()), common.y.value_or(node.getPositionY()));
    }
    if (common.scaleX) node.setScaleX(*common.scaleX);
    if (common.scaleY) node.setScaleY(*common.scaleY);
    if (common.rotation) node.setRotation(*common.rotation);
    if (common.visible) node.setVisible(*common.visible);
    // The parser clamps opacity to 0..255, so the cast keeps its value. A description made in code
    // must keep that range too: 256 would become 0.
    if (common.opacity) node.setOpacity(std::uint8_t(*common.opacity));
    if (common.color) node.setColor(toColor(*common.color));
    if (common.cascadeOpacity) node.setCascadeOpacityEnabled(*common.cascadeOpacity);
    if (common.cascadeColor) node.setCascadeColorEnabled(*common.cascadeColor);
}

// A frame name takes precedence over an image, and the image is not tried when the frame turns out
// to be missing.
Node* makeSprite(const SpriteProps& p) {
    Sprite* sprite = nullptr;
    if (!p.frame.empty()) {
        Director* director = Director::getInstance();
        // The sheet has to be in the frame cache before the sprite looks its frame up by name.
        // With no sheet written, the frame must have been cached beforehand.
        if (!p.sheet.empty() && director) {
            director->getSpriteFrameCache().addSpriteFramesWithFile(p.sheet);
        }
        sprite = Sprite::createWithSpriteFrameName(p.frame);
        if (!sprite) logError("layout: no sprite frame \"%s\"", p.frame.c_str());
    } else if (!p.image.empty()) {
        sprite = Sprite::create(p.image);
    }
    if (!sprite) sprite = Sprite::create();  // keeps its place in the tree, empty
    if (!sprite) return nullptr;
    // Only a default: buildNode runs applyCommon afterwards, so a written anchorX or anchorY still
    // wins.
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setFlippedX(p.flipX);
    return sprite;
}

Node* makeText(const TextProps& p) {
    ui::Text* text = ui::Text::create(p.text, p.font, p.fontSize);
    if (!text) return nullptr;
    text->setAdditionalKerning(p.kerning);
    // One positive side is enough to set an area; the other side is then passed as 0.
    if (p.areaWidth > 0 || p.areaHeight > 0) text->setTextAreaSize({p.areaWidth, p.areaHeight});
    text->setShrinkToFit(p.shrinkToFit);
    text->setTextHorizontalAlignment(p.hAlign == HAlign::Left     ? TextHAlignment::Left
                                     : p.hAlign == HAlign::Center ? TextHAlignment::Center
                                                                  : TextHAlignment::Right);
    text->setTextVerticalAlignment(p.vAlign == VAlign::Top      ? TextVAlignment::Top
                                   : p.vAlign == VAlign::Center ? TextVAlignment::Center
                                                                : TextVAlignment::Bottom);
    return text;
}

Node* makeButton(const ButtonProps& p) {
    ui::Button* button = ui::Button::create(p.normal, p.pressed, p.disabled);
    if (!button) return nullptr;
    button->setScale9Enabled(p.scale9);
    if (p.capInsets) button->setCapInsets(toInsets(*p.capInsets));
    button->setTitleFontName(p.titleFont);
    button->setTitleFontSize(p.titleSize);
    button->setTitleColor(toColor(p.titleColor));
    if (!p.title.empty()) button->setTitleText(p.title);
    button->setEnabled(p.enabled);
    button->setBright(p.bright);
    button->setTouchEnabled(p.touchEnabled);
    button->setPressedActionEnabled(p.pressedAction);
    button->setZoomScale(p.zoomScale);
    return button;
}

Node* makeImageView(const ImageViewProps& p) {
    ui::ImageView* view = ui::ImageView::create(p.image);
    if (!view) return nullptr;
    view->setScale9Enabled(p.scale9);
    if (p.capInsets) view->setCapInsets(toInsets(*p.capInsets));
    view->setFlippedX(p.flipX);
    view->setTouchEnabled(p.touchEnabled);
    return view;
}

Node* makePanel(const PanelProps& p) {
    ui::Layout* panel = ui::Layout::create();
    if (!panel) return nullptr;
    // Without a background colour, backgroundOpacity has no effect.
    if (p.backgroundColor) {
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::Solid);
        panel->setBackGroundColor(toColor(*p.backgroundColor));
        panel->setBackGroundColorOpacity(std::uint8_t(p.backgroundOpacity));
    }
    panel->setClippingEnabled(p.clip);
    panel->setTouchEnabled(p.touchEnabled);
    return panel;
}

Node* makeListView(const ListViewProps& p) {
    ui::ListView* list = ui::ListView::create();
    if (!list) return nullptr;
    bool vertical = p.direction == ListDirection::Vertical;
    list->setDirection(vertical ? ui::ScrollView::Direction::Vertical
                                : ui::ScrollView::Direction::Horizontal);
    list->setItemsMargin(p.itemMargin);
    using G = ui::ListView::Gravity;
    // Gravity works across the scroll direction: Start means left in a vertical list and top in a
    // horizontal one.
    switch (p.gravity) {
        case ListGravity::Start: list->setGravity(vertical ? G::Left : G::Top); break;
        case ListGravity::Center:
            list->setGravity(vertical ? G::CenterHorizontal : G::CenterVertical);
            break;
        case ListGravity::End: list->setGravity(vertical ? G::Right : G::Bottom); break;
    }
    list->setClippingEnabled(p.clip);
    return list;
}

Node* makePageView(const PageViewProps& p) {
    ui::PageView* pages = ui::PageView::create();
    if (!pages) return nullptr;
    if (p.scrollThreshold) pages->setCustomScrollThreshold(*p.scrollThreshold);
    pages->setClippingEnabled(p.clip);
    return pages;
}

// Builds one node and its subtree; null when the node is left out (logged).
Node* buildNode(const NodeDesc& desc, const std::string& source, LoadChain& chain) {
    Node* node = nullptr;
    // std::get throws std::bad_variant_access when props does not hold the struct that belongs to
    // kind. The parser sets the two together; a description built in code must pair them the same
    // way.
    switch (desc.kind) {
        case NodeKind::Node: node = Node::create(); break;
        case NodeKind::Sprite: node = makeSprite(std::get<SpriteProps>(desc.props)); break;
        case NodeKind::Text: node = makeText(std::get<TextProps>(desc.props)); break;
        case NodeKind::Button: node = makeButton(std::get<ButtonProps>(desc.props)); break;
        case NodeKind::ImageView: node = makeImageView(std::get<ImageViewProps>(desc.props)); break;
        case NodeKind::Panel: node = makePanel(std::get<PanelProps>(desc.props)); break;
        case NodeKind::ListView: node = makeListView(std::get<ListViewProps>(desc.props)); break;
        case NodeKind::PageView: node = makePageView(std::get<PageViewProps>(desc.props)); break;
        case NodeKind::File: {
            const std::string& path = std::get<FileProps>(desc.props).path;
            LoadedLayout nested = loadWithChain(path, chain);
            if (!nested) {
                logError("layout %s line %d: the nested file \"%s\" is left out", source.c_str(),
                         desc.line, path.c_str());
                return nullptr;
            }
            // The nested root takes the place of the File element and brings its own timeline.
            // applyCommon below then lays the element's properties over those the nested file gave
            // its root.
            node = nested.node;
            break;
        }
    }
    if (!node) {
        logError("layout %s line %d: a node could not be made; it is left out", source.c_str(),
                 desc.line);
        return nullptr;
    }
    applyCommon(*node, desc.common);

    // The casts need no run-time check because kind decided above which class was created.
    auto* list = desc.kind == NodeKind::ListView ? static_cast<ui::ListView*>(node) : nullptr;
    auto* pages = desc.kind == NodeKind::PageView ? static_cast<ui::PageView*>(node) : nullptr;
    for (const NodeDesc& childDesc : desc.children) {
        Node* child = buildNode(childDesc, source, chain);
        if (!child) continue;
        // List items and pages are appended in file order, so their z is not used.
        if (list) list->pushBackCustomItem(child);
        else if (pages) pages->addPage(child);
        else node->addChild(child, childDesc.common.z.value_or(0));
    }
    if (list) list->jumpToTop();
    return node;
}

LoadedLayout buildWithChain(const LayoutDesc& desc, const std::string& sourceName,
                            LoadChain& chain) {
    LayoutRoot* root = LayoutRoot::create();
    if (!root) return {};
    root->setSourcePath(sourceName);
    applyCommon(*root, desc.root.common);
    for (const NodeDesc& childDesc : desc.root.children) {
        if (Node* child = buildNode(childDesc, sourceName, chain)) {
            root->addChild(child, childDesc.common.z.value_or(0));
        }
    }
    // The tree is complete before the timeline is created, so the nodes its tracks name already
    // exist under the root.
    Timeline* timeline = Timeline::create(desc.timeline, root, sourceName);
    root->setTimeline(timeline);
    return {root, timeline};
}

LoadedLayout loadWithChain(const std::string& path, LoadChain& chain) {
    // Paths are compared as written. If a nests b and b nests a, the chain is {a, b} when a comes
    // up again: that inner element is left out, while a and b still load.
    if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
        logError("layout %s nests itself (through %s)", path.c_str(), chain.front().c_str());
        return {};
    }
    Director* director = Director::getInstance();
    if (!director) {
        logError("layout %s: no director to load it with", path.c_str());
        return {};
    }
    FileUtils& files = director->getFileUtils();
    if (!files.isFileExist(path)) {
        logError("layout %s: no such file", path.c_str());
        return {};
    }
    std::string text = files.getStringFromFile(path);
    auto desc = parseLayout(text, path);
    if (!desc) return {};
    // The path stays on the chain only while its tree is being built, so the same file may appear
    // several times side by side.
    chain.push_back(path);
    LoadedLayout loaded = buildWithChain(*desc, path, chain);
    chain.pop_back();
    return loaded;
}

}  // namespace

LoadedLayout loadLayout(const std::string& path) {
    LoadChain chain;
    return loadWithChain(path, chain);
}

Node* loadNode(const std::string& path) { return loadLayout(path).node; }

// The chain starts with sourceName, so a nested file with that same path is refused as nesting
// itself.
LoadedLayout buildLayout(const LayoutDesc& desc, const std::string& sourceName) {
    LoadChain chain{sourceName};
    return buildWithChain(desc, sourceName, chain);
}

// A null node is fine: dynamic_cast turns it into null, and the result is null.
Timeline* getTimeline(const Node* node) {
    auto* root = dynamic_cast<const LayoutRoot*>(node);
    return root ? root->getTimeline() : nullptr;
}

}  // namespace engine::layout
