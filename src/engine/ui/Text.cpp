/*
 * Shows a string by holding a Label outside the node tree and forwarding the text calls to it.
 * Setters that can change the size of the layout end in updateSize(), which copies the label's
 * content size to the widget, so hit tests and layout work with the current size. Drawing goes
 * through drawDetached() with a tint mixed from the incoming colour and the text's own. The
 * methods use the label without a check, so initWithText() must have succeeded first.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/WidgetDrawing.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& fontPath, float fontSize) {
    auto* widget = new Text();
    return autoreleaseIf(widget, widget->initWithText(text, fontPath, fontSize));
}

Text::Text() = default;
Text::~Text() = default;

bool Text::initWithText(const std::string& text, const std::string& fontPath, float fontSize) {
    if (!Widget::init()) return false;
    label_ = Label::create(text, fontPath, fontSize);
    if (!label_) return false;
    // With a zero anchor, drawDetached() at {0, 0} puts the label's lower left corner on the
    // widget's origin, in line with the rectangle that hitTest() checks.
    label_->setAnchorPoint({0, 0});
    updateSize();
    return true;
}

void Text::updateSize() { Widget::setContentSize(label_->getContentSize()); }

void Text::setString(const std::string& text) {
    // An unchanged string skips the new layout, so callers may set it repeatedly.
    if (text == label_->getString()) return;
    label_->setString(text);
    updateSize();
}

const std::string& Text::getString() const { return label_->getString(); }

void Text::setFontName(const std::string& fontPath) {
    label_->setFontPath(fontPath);
    updateSize();
}

const std::string& Text::getFontName() const { return label_->getFontPath(); }

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    updateSize();
}

float Text::getFontSize() const { return label_->getFontSize(); }

void Text::setTextColor(const Color4B& color) { textColor_ = color; }

void Text::setAdditionalKerning(float kerning) {
    label_->setAdditionalKerning(kerning);
    updateSize();
}

float Text::getAdditionalKerning() const { return label_->getAdditionalKerning(); }

void Text::setDrawnByCharacter(bool byCharacter) {
    label_->setDrawnByCharacter(byCharacter);
    updateSize();
}

void Text::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    updateSize();
}

Size Text::getTextAreaSize() const { return label_->getDimensions(); }

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    // The label takes both alignments in one call, so the other axis is passed from its stored
    // copy; the content size is not touched.
    label_->setAlignment(alignment, vAlign_);
    hAlign_ = alignment;
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    label_->setAlignment(hAlign_, alignment);
    vAlign_ = alignment;
}

void Text::setShrinkToFit(bool shrink) {
    label_->setShrinkToFit(shrink);
    updateSize();
}

bool Text::isShrinkToFit() const { return label_->isShrinkToFit(); }

float Text::getShownFontSize() const { return label_->getShownFontSize(); }

Size Text::getAutoRenderSize() const { return label_->getTextSize(); }

const std::vector<std::string>& Text::getLines() const { return label_->getLines(); }

void Text::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                const Color3B& color) {
    Color3B tint = multiply(color, textColor_.rgb());
    if (!isBright()) tint = dimmed(tint);
    // The product is computed as an int before it is narrowed: opacity 200 with alpha 128 gives
    // 25600 / 255 = 100.
    auto glyphOpacity = std::uint8_t(opacity * textColor_.a / 255);
    drawDetached(*label_, renderer, world, {0, 0}, glyphOpacity, tint);
}

std::string Text::getDescription() const {
    return formatString("<Text | tag = %d | name = %s | text = %s>", getTag(), getName().c_str(),
                        getString().c_str());
}

}  // namespace engine::ui
