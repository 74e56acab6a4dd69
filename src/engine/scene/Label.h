#pragma once
// A text: a TTF font file (a path relative to the search paths) or the system font, a size in
// points, a colour and a UTF-8 string that may hold "\n". The content size is the rendered
// size: the widest line by the line count times the line height, or the dimensions when they
// are set. With dimensions of non-zero width the text wraps: Latin text at spaces, CJK text
// between any two characters, except that a closing mark (，。！」...) never begins a line and an
// opening one (「（...) never ends one. A line's texture is made when the line is drawn inside
// the clip in force (a line of a long text scrolled out of its list gets none until it shows)
// and kept until the text, font, size or wrapping width changes.
//
// Shrink to fit: a text too large for its dimensions (wider than the width when it cannot wrap,
// taller than the height once wrapped) is laid out in the largest smaller font size at which it
// fits, down to kSmallestShrink of its size; a text that fits keeps its size.

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // An empty font path means the system font. A TTF path that cannot be found falls back to
    // the system font with a logged warning.
    static Label* create(const std::string& text, const std::string& fontPath, float fontSize);
    static Label* createWithSystemFont(const std::string& text, float fontSize);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontPath(const std::string& fontPath);
    const std::string& getFontPath() const { return fontPath_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    static constexpr float kSmallestShrink = 0.4f;
    void setShrinkToFit(bool shrink);
    bool isShrinkToFit() const { return shrinkToFit_; }
    // The size the text is drawn in: the font size, or a smaller one that fits.
    float getShownFontSize() const { return shownSize_; }
    // Tint of the glyphs (the node colour; kept for symmetry with text widgets).
    void setTextColor(const Color4B& color);
    Color4B getTextColor() const;
    // Extra advance between characters, in points.
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return kerning_; }
    // Draws each character from a texture of its own, which the backend shares between texts:
    // a counter whose digits change renders no new text. Kerning set implies it.
    void setDrawnByCharacter(bool byCharacter);
    // Width 0: no wrapping. Height 0: as tall as the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Top);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }

    // The laid-out lines (after wrapping).
    const std::vector<std::string>& getLines() const { return lineTexts_; }
    // The size of the text itself, independent of the dimensions.
    Size getTextSize() const { return textSize_; }

    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    Label() = default;
    bool initWithFont(const std::string& text, const std::string& fontPath, float fontSize);

private:
    // A run of text drawn from one texture: a whole line, or one character when drawn by character.
    struct Piece {
        std::string text;
        float x = 0;
        float width = 0;
        TextureInfo texture;
    };
    struct Line {
        std::string text;
        float width = 0;
        std::vector<Piece> pieces;
    };
    void relayout();
    // The lines and their sizes at the shown size.
    void layOutLines();
    bool fitsDimensions() const;
    // The content size from the text's size and the dimensions.
    void fitContentSize();
    void releaseTextures();
    bool drawsByCharacter() const { return byCharacter_ || kerning_ != 0; }
    float measure(const std::string& text) const;
    std::vector<std::string> wrap(const std::string& paragraph, float width) const;
    // The first character of the paragraph at or after `from` that would make the line wider
    // than `width` (the line being `current` and the characters before it, at least one), or the
    // character count when all fit. `offsets` are the characters' byte offsets, the end's last.
    std::size_t findOverflow(const std::string& current, const std::string& paragraph,
                             const std::vector<std::size_t>& offsets, std::size_t from, std::size_t guess,
                             float width) const;

    std::string text_;
    std::string fontPath_;      // as given
    std::string resolvedFont_;  // "" for the system font
    float fontSize_ = 24;
    float shownSize_ = 24;
    bool shrinkToFit_ = false;
    float kerning_ = 0;
    bool byCharacter_ = false;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    float lineHeight_ = 0;
    Size textSize_;
    std::vector<Line> lines_;
    std::vector<std::string> lineTexts_;
};

}  // namespace engine
