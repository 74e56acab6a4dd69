#pragma once
// A text widget: a string in a TTF font (or the system font) with a size, a colour, extra
// kerning and an optional text area. Without an area the content size is the rendered size;
// with one the text wraps to the area's width as a Label does (Latin text at spaces, CJK text
// between two characters, punctuation kept with its text) and the content size is the area (a
// zero area height takes the text's height); one that shrinks to fit keeps inside its area.

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    // An empty font path is the system font.
    static Text* create(const std::string& text = "", const std::string& fontPath = "",
                        float fontSize = 24);
    ~Text() override;

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontName(const std::string& fontPath);
    const std::string& getFontName() const;
    void setFontSize(float size);
    float getFontSize() const;
    // The glyph colour, multiplied with the node's colour.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const;
    // See Label::setDrawnByCharacter.
    void setDrawnByCharacter(bool byCharacter);
    // Width 0: no wrapping.
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }
    // A text too large for its area takes a smaller font size that fits (Label::setShrinkToFit).
    void setShrinkToFit(bool shrink);
    bool isShrinkToFit() const;
    float getShownFontSize() const;
    // The size of the laid-out text itself, whatever the area.
    Size getAutoRenderSize() const;
    // The lines after wrapping.
    const std::vector<std::string>& getLines() const;

    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    Text();
    bool initWithText(const std::string& text, const std::string& fontPath, float fontSize);

private:
    void updateSize();

    RefPtr<Label> label_;  // drawn by the text, not a child
    Color4B textColor_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
};

}  // namespace engine::ui
