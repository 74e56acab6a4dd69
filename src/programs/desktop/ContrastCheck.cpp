#include "programs/desktop/ContrastCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/backend/Backend.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

// The share of a text's pixels that may fall short.
constexpr double kAllowedShortfall = 0.1;
// Summed over the channels: the change that a drawn glyph makes to a pixel, and how far from
// the text's colour a glyph's pixel may be (its edges blend into what is behind).
constexpr int kShowingChange = 12;
constexpr int kGlyphColourSpread = 40;
constexpr int kLeastGlyphPixels = 8;
// Samples across and down a text's box, at most.
constexpr int kSamplesAcross = 48, kSamplesDown = 12;

double luminance(const unsigned char* rgb) {
    const auto channel = [](unsigned char byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb[0]) + 0.7152 * channel(rgb[1]) + 0.0722 * channel(rgb[2]);
}

// One text as it is drawn: its colour, its box in its node's space and how to take it out.
struct ShownText {
    engine::Node* node = nullptr;
    std::string text;
    unsigned char colour[3] = {0, 0, 0};
    engine::Rect box;  // in the node's space
    std::function<void(bool)> show;
};

void setColour(ShownText& shown, const engine::Color3B& colour) {
    shown.colour[0] = colour.r;
    shown.colour[1] = colour.g;
    shown.colour[2] = colour.b;
}

// The colour a widget draws its text in: tinted by the colours it inherits, at half when it is
// not bright (as widgets draw themselves).
engine::Color3B tinted(const engine::ui::Widget& widget, const engine::Color3B& colour) {
    engine::Color3B tint = widget.getDisplayedColor();
    if (!widget.isBright()) tint = {std::uint8_t(tint.r / 2), std::uint8_t(tint.g / 2), std::uint8_t(tint.b / 2)};
    return {std::uint8_t(colour.r * tint.r / 255), std::uint8_t(colour.g * tint.g / 255),
            std::uint8_t(colour.b * tint.b / 255)};
}

// Where the laid-out block of `size` sits in a box of `area` with these alignments.
engine::Rect alignedBlock(engine::Size area, engine::Size size, engine::TextHAlignment h, engine::TextVAlignment v) {
    const float x = h == engine::TextHAlignment::Left ? 0
                    : h == engine::TextHAlignment::Center ? (area.width - size.width) / 2
                                                          : area.width - size.width;
    const float y = v == engine::TextVAlignment::Top ? area.height - size.height
                    : v == engine::TextVAlignment::Center ? (area.height - size.height) / 2
                                                          : 0;
    return {x, y, size.width, size.height};
}

// A shown text of `node`, if it has one.
bool textOf(engine::Node* node, ShownText& shown) {
    shown.node = node;
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        shown.text = text->getString();
        setColour(shown, tinted(*text, text->getTextColor().rgb()));
        shown.box = alignedBlock(text->getContentSize(), text->getAutoRenderSize(), text->getTextHorizontalAlignment(),
                                 text->getTextVerticalAlignment());
        shown.show = [text](bool on) { text->setVisible(on); };
    } else if (auto* label = dynamic_cast<engine::Label*>(node)) {
        shown.text = label->getString();
        setColour(shown, label->getDisplayedColor());
        shown.box = alignedBlock(label->getContentSize(), label->getTextSize(), label->getHorizontalAlignment(),
                                 engine::TextVAlignment::Top);
        shown.show = [label](bool on) { label->setVisible(on); };
    } else if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        shown.text = button->getTitleText();
        setColour(shown, tinted(*button, button->getTitleColor()));
        const engine::Size size = button->getTitleSize();
        const engine::Size whole = button->getContentSize();
        shown.box = {(whole.width - size.width) / 2, (whole.height - size.height) / 2, size.width, size.height};
        shown.show = [button, title = shown.text](bool on) { button->setTitleText(on ? title : std::string()); };
    }
    return !shown.text.empty() && shown.box.size.width > 0 && shown.box.size.height > 0;
}

// A colour layer over (nearly) the whole screen: the dimming behind a dialog, whose texts below
// are put out of play, not meant to be read.
bool isBackdrop(const engine::Node* node, const engine::Size& screen) {
    const auto* panel = dynamic_cast<const engine::ui::Layout*>(node);
    const bool coloured = dynamic_cast<const engine::LayerColor*>(node) ||
                          (panel && panel->getBackGroundColorType() == engine::ui::Layout::BackGroundColorType::Solid);
    const engine::Rect box = node->getWorldBoundingBox();
    return coloured && box.size.width * box.size.height >= 0.9f * screen.width * screen.height;
}

// The texts in drawing order (the renderer's: children below zero, the node, the others); a
// backdrop drawn later takes out every text collected before it.
void collect(engine::Node* node, const engine::Size& screen, std::vector<ShownText>& out) {
    if (!node->isVisible() || node->getDisplayedOpacity() < 10) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], screen, out);
    if (isBackdrop(node, screen)) out.clear();
    ShownText shown;
    if (textOf(node, shown)) out.push_back(std::move(shown));
    for (; i < children.size(); ++i) collect(children[i], screen, out);
}

// The text's box in design points, cut to the clips of its ancestors; empty when clipped away.
engine::Rect visibleBox(const ShownText& shown) {
    const engine::AffineTransform world = shown.node->getNodeToWorldTransform();
    const engine::Rect& b = shown.box;
    const engine::Vec2 corners[] = {world.apply({b.getMinX(), b.getMinY()}), world.apply({b.getMaxX(), b.getMinY()}),
                                    world.apply({b.getMinX(), b.getMaxY()}), world.apply({b.getMaxX(), b.getMaxY()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    engine::Rect box(minX, minY, maxX - minX, maxY - minY);
    for (const engine::Node* up = shown.node->getParent(); up; up = up->getParent()) {
        if (!up->isClippingEnabled()) continue;
        const engine::Rect clip = up->getWorldBoundingBox();
        if (!box.intersectsRect(clip)) return {};
        box = box.intersection(clip);
    }
    return box;
}

// Whether the text shows in its box at all: pixels of about its colour (its glyphs' cores, a
// few in a hundred of the box) are in the frame with the texts (`shown`) and not in the one
// without. A text a popup covers shows nowhere; another text drawn over the box has another
// colour, and only the edges of its glyphs blend into one near this one's.
bool showsIn(const engine::FramePixels& shown, const engine::FramePixels& bare, const engine::DesignResolution& resolution,
             const engine::Rect& box, const unsigned char* colour) {
    const engine::Vec2 a = resolution.designToFrame({box.getMinX(), box.getMaxY()});
    const engine::Vec2 b = resolution.designToFrame({box.getMaxX(), box.getMinY()});
    const int left = std::max(0, int(a.x)), top = std::max(0, int(a.y));
    const int right = std::min(shown.width, int(std::ceil(b.x))), bottom = std::min(shown.height, int(std::ceil(b.y)));
    const int needed = std::max(kLeastGlyphPixels, (right - left) * (bottom - top) / 200);
    int found = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(shown.width) + std::size_t(x)) * 4;
            int change = 0, offColour = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                change += std::abs(int(shown.rgba[at + c]) - int(bare.rgba[at + c]));
                offColour += std::abs(int(shown.rgba[at + c]) - int(colour[c]));
            }
            if (change > kShowingChange && offColour < kGlyphColourSpread && ++found >= needed) return true;
        }
    }
    return false;
}

// What nine in ten of the box's pixels reach against the colour; 21 when none is in the frame.
double ratioOver(const engine::FramePixels& frame, const engine::DesignResolution& resolution,
                 const engine::Rect& box, const unsigned char* colour) {
    std::vector<double> ratios;
    for (int j = 0; j < kSamplesDown; ++j) {
        for (int i = 0; i < kSamplesAcross; ++i) {
            const engine::Vec2 point(box.getMinX() + box.size.width * (float(i) + 0.5f) / kSamplesAcross,
                                     box.getMinY() + box.size.height * (float(j) + 0.5f) / kSamplesDown);
            const engine::Vec2 pixel = resolution.designToFrame(point);
            const int x = int(pixel.x), y = int(pixel.y);
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            ratios.push_back(contrastRatio(colour, &frame.rgba[(std::size_t(y) * std::size_t(frame.width) + std::size_t(x)) * 4]));
        }
    }
    if (ratios.empty()) return 21;
    const auto at = ratios.begin() + std::ptrdiff_t(double(ratios.size()) * kAllowedShortfall);
    std::nth_element(ratios.begin(), at, ratios.end());
    return *at;
}

}  // namespace

double contrastRatio(const unsigned char* a, const unsigned char* b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastReport checkTextContrast(engine::Director& director, double minimum) {
    ContrastReport report;
    engine::Scene* scene = director.getRunningScene();
    if (!scene) return report;
    std::vector<ShownText> texts;
    collect(scene, director.getVisibleSize(), texts);
    director.redrawFrame();
    engine::FramePixels withTexts, frame, withoutOne;
    report.measured = director.readFrame(withTexts);
    for (ShownText& shown : texts) shown.show(false);
    director.redrawFrame();
    report.measured = report.measured && director.readFrame(frame);
    for (ShownText& shown : texts) shown.show(true);
    director.redrawFrame();
    if (!report.measured) return report;
    const engine::DesignResolution& resolution = director.getDesignResolution();
    std::vector<engine::Rect> boxes;
    for (const ShownText& shown : texts) boxes.push_back(visibleBox(shown));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::Rect& box = boxes[i];
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        // Where another text's box overlaps this one, only the frame without this text alone
        // tells its pixels from the other's.
        bool overlapped = false;
        for (std::size_t j = 0; j < texts.size() && !overlapped; ++j) overlapped = j != i && box.intersectsRect(boxes[j]);
        bool shows = false;
        if (overlapped) {
            texts[i].show(false);
            director.redrawFrame();
            shows = director.readFrame(withoutOne) && showsIn(withTexts, withoutOne, resolution, box, texts[i].colour);
            texts[i].show(true);
        } else {
            shows = showsIn(withTexts, frame, resolution, box, texts[i].colour);
        }
        if (!shows) continue;
        const double ratio = ratioOver(frame, resolution, box, texts[i].colour);
        if (ratio < minimum) report.failures.push_back({texts[i].node->getName(), texts[i].text, ratio});
    }
    director.redrawFrame();
    return report;
}

}  // namespace app
