/*
 * Breaks text into lines, measures them and draws them as textured quads. Setters that affect the
 * lines end in relayout(), which splits the text at newlines, wraps each paragraph to the set
 * width, repeats this at smaller sizes if shrinking is on, and settles the content size. Measuring
 * uses resolvedFont_ and shownSize_, so both must be up to date before lines are laid out. Each
 * piece of a line owns a texture that draw() makes when the line first shows; a new layout
 * releases them all. A director has to exist before a label is made.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut off by the end of the text yields the bytes that are left. The pieces put
        // together thus give the text again, which the byte offsets in wrap() rely on.
        std::size_t n = std::min(utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// CJK scripts (and full-width forms) may break between any two characters.
bool breaksAnywhere(const std::string& character) {
    // A first byte of 0xE2 or more means U+2000 and up. Accented Latin, Greek and Cyrillic letters
    // take two bytes and so stay in their words, while 中 (E4 B8 AD) passes.
    return static_cast<unsigned char>(character[0]) >= 0xE2 && character.size() >= 3;
}

void trimTrailingSpaces(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

// Chinese and Japanese line breaking keeps punctuation with its text: a closing mark never
// begins a line, an opening one never ends it.
bool isClosingMark(const std::string& character) {
    static const std::string kMarks = "，。、；：？！）」』》〉】〕”’…～％·．";
    return breaksAnywhere(character) && kMarks.find(character) != std::string::npos;
}

bool isOpeningMark(const std::string& character) {
    static const std::string kMarks = "（「『《〈【〔“‘";
    return breaksAnywhere(character) && kMarks.find(character) != std::string::npos;
}

// The first `count` characters as one text.
std::string joined(const std::vector<std::string>& characters, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += characters[i];
    return text;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize) {
    auto* label = new Label();
    return autoreleaseIf(label, label->initWithFont(text, fontPath, fontSize));
}

Label* Label::createWithSystemFont(const std::string& text, float fontSize) {
    return create(text, "", fontSize);
}

Label::~Label() { releaseTextures(); }

bool Label::initWithFont(const std::string& text, const std::string& fontPath, float fontSize) {
    if (!init()) return false;
    if (!Director::getInstance()) {
        logError("Label: no director");
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontSize_ = fontSize > 0 ? fontSize : 24;
    // This runs the first layout, so text_ and fontSize_ have to be set by now.
    setFontPath(fontPath);
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontPath(const std::string& fontPath) {
    fontPath_ = fontPath;
    resolvedFont_.clear();
    if (!fontPath.empty()) {
        resolvedFont_ = Director::getInstance()->getFileUtils().fullPathForFilename(fontPath);
        if (resolvedFont_.empty()) logWarning("Label: font \"%s\" not found, using the system font", fontPath.c_str());
    }
    relayout();
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::setShrinkToFit(bool shrink) {
    if (shrink == shrinkToFit_) return;
    shrinkToFit_ = shrink;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

Color4B Label::getTextColor() const {
    const Color3B& c = getColor();
    return {c.r, c.g, c.b, getOpacity()};
}

void Label::setAdditionalKerning(float kerning) {
    kerning_ = kerning;
    relayout();
}

void Label::setDrawnByCharacter(bool byCharacter) {
    if (byCharacter == byCharacter_) return;
    byCharacter_ = byCharacter;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Negative sizes become 0, which stands for no limit in that direction.
    const Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
    if (dimensions == dimensions_) return;
    // Lines depend on the width alone: a new height only changes the content size.
    const bool rewrap = dimensions.width != dimensions_.width;
    dimensions_ = dimensions;
    if (rewrap || shrinkToFit_) {
        relayout();
    } else {
        fitContentSize();
    }
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    // No new layout is needed, as alignment is read only while drawing.
    hAlign_ = horizontal;
    vAlign_ = vertical;
}

float Label::measure(const std::string& text) const {
    if (text.empty()) return 0;
    RenderBackend& backend = Director::getInstance()->getRenderBackend();
    if (!drawsByCharacter()) return backend.measureText({resolvedFont_, shownSize_, text}).width;
    float width = 0;
    auto chars = characters(text);
    for (const auto& c : chars) width += backend.measureText({resolvedFont_, shownSize_, c}).width;
    // Kerning goes between characters: three of width 10 with kerning 2 make 34. The early return
    // for empty text keeps size() - 1 from wrapping round.
    return width + kerning_ * static_cast<float>(chars.size() - 1);
}

// Returns the index of the first character that no longer fits behind `current`, or the character
// count when the rest fits. offsets holds the byte position of each character and, last, the
// paragraph's length.
std::size_t Label::findOverflow(const std::string& current, const std::string& paragraph,
                                const std::vector<std::size_t>& offsets, std::size_t from, std::size_t guess,
                                float width) const {
    const std::size_t count = offsets.size() - 1;
    // The line if it took the characters from `from` up to j.
    const auto fits = [&](std::size_t j) {
        return measure(current + paragraph.substr(offsets[from], offsets[j + 1] - offsets[from])) <= width;
    };
    // A character may overflow only a line that holds something already.
    std::size_t low = current.empty() ? from + 1 : from;
    if (low >= count) return count;
    // A longer line is never narrower, so the first character that does not fit is found by
    // looking at the guess, then ever further ahead, then halving what is left between.
    std::size_t step = std::max<std::size_t>(guess, 1);
    std::size_t high = std::min(count - 1, low + step - 1);
    // With an empty line, from 0 and a guess of 10, the first look is at character 10; if that
    // fits, low becomes 11, the step 20 and the next look is at 30. When the last character fits,
    // so do all.
    while (fits(high)) {
        if (high == count - 1) return count;
        low = high + 1;
        step *= 2;
        high = std::min(count - 1, low + step - 1);
    }
    // Everything before low fits and high does not; the search ends where the two meet.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (fits(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return high;
}

// Fills a line with as many characters as fit, then cuts it where the overflowing character allows
// and carries what follows the cut into the next line. `line` and `text` hold the same content and
// must change together.
std::vector<std::string> Label::wrap(const std::string& paragraph, float width) const {
    const std::vector<std::string> chars = characters(paragraph);
    std::vector<std::size_t> offsets{0};
    for (const std::string& c : chars) offsets.push_back(offsets.back() + c.size());
    std::vector<std::string> lines;
    std::vector<std::string> line;              // the characters of the line being filled
    std::string text;                           // and the line itself
    std::size_t lastBreak = std::string::npos;  // the line may be cut before line[lastBreak]
    std::size_t guess = 0;                      // characters the stretch before took
    const auto take = [&](const std::string& c) {
        line.push_back(c);
        text += c;
        if (c == " " || breaksAnywhere(c)) lastBreak = line.size();
    };
    // Emits the first `cut` characters without trailing spaces and keeps the rest. The rest is
    // searched for CJK characters only: a cut is never made before the line's last space, so no
    // space can be left in it.
    const auto finish = [&](std::size_t cut) {
        std::string done = joined(line, cut);
        trimTrailingSpaces(done);
        lines.push_back(done);
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut));
        text = joined(line, line.size());
        lastBreak = std::string::npos;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (breaksAnywhere(line[i])) lastBreak = i + 1;
        }
    };
    for (std::size_t i = 0; i < chars.size();) {
        const std::size_t overflow = findOverflow(text, paragraph, offsets, i, guess, width);
        guess = overflow - i;
        for (; i < overflow; ++i) take(chars[i]);
        if (i == chars.size()) break;
        const std::string& c = chars[i++];
        // A space that overflows ends the line and is dropped, so it does not indent the next one.
        if (c == " ") {
            finish(line.size());
            continue;
        }
        // If "hello wo" fits and "r" does not, lastBreak is 6: "hello" is emitted and "wo" carried
        // over, to become "wor". A word with no break before it is split where it overflows, and
        // before a CJK character the whole line may stand.
        std::size_t cut =
            breaksAnywhere(c) || lastBreak == std::string::npos || lastBreak == 0 ? line.size() : lastBreak;
        // Neither may a closing mark begin the next line nor an opening one end this one: the
        // cut moves back over Chinese characters until it may be made there, or stays.
        const auto badCut = [&](std::size_t at) {
            return isClosingMark(at < line.size() ? line[at] : c) || isOpeningMark(line[at - 1]);
        };
        // With 你好 in the line and 。 overflowing, a cut at 2 would put the mark first on the next
        // line, so it moves to 1, giving 你 and 好。. Stopping at 1 leaves each finished line at
        // least one character.
        std::size_t moved = cut;
        while (moved > 1 && badCut(moved) && breaksAnywhere(line[moved - 1])) --moved;
        finish(badCut(moved) ? cut : moved);
        take(c);
    }
    // An empty paragraph also gets its one empty line here, which keeps blank lines in the text.
    finish(line.size());
    return lines;
}

void Label::relayout() {
    shownSize_ = fontSize_;
    layOutLines();
    if (shrinkToFit_) {
        // Showing size 30 with a text 150 wide in a width of 100, the next try is 20, not 29. Each
        // try is at least 1 smaller until `smallest` is reached, where the loop ends even if the
        // text is still too large.
        const float smallest = std::max(1.0f, std::floor(fontSize_ * kSmallestShrink));
        while (!fitsDimensions() && shownSize_ > smallest) {
            // A line's width follows the size: aim at the size that fits the widest, then step.
            float next = shownSize_ - 1;
            if (dimensions_.width > 0 && textSize_.width > dimensions_.width) {
                next = std::min(next, std::floor(shownSize_ * dimensions_.width / textSize_.width));
            }
            shownSize_ = std::max(next, smallest);
            layOutLines();
        }
    }
    fitContentSize();
}

bool Label::fitsDimensions() const {
    return (dimensions_.width <= 0 || textSize_.width <= dimensions_.width) &&
           (dimensions_.height <= 0 || textSize_.height <= dimensions_.height);
}

void Label::layOutLines() {
    // The textures go first, since the ids needed to release them are stored in lines_.
    releaseTextures();
    lines_.clear();
    lineTexts_.clear();
    RenderBackend& backend = Director::getInstance()->getRenderBackend();
    lineHeight_ = backend.measureText({resolvedFont_, shownSize_, "A"}).lineHeight;

    std::size_t start = 0;
    // Running up to and including size() gives empty text one line, and "a\n" a second, empty one.
    while (start <= text_.size()) {
        std::size_t end = text_.find('\n', start);
        std::string paragraph = text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (dimensions_.width > 0) {
            for (auto& line : wrap(paragraph, dimensions_.width)) lineTexts_.push_back(std::move(line));
        } else {
            lineTexts_.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }

    float widest = 0;
    for (const auto& text : lineTexts_) {
        Line line;
        line.text = text;
        if (!drawsByCharacter()) {
            line.width = measure(text);
            if (!text.empty()) line.pieces.push_back({text, 0, line.width, {}});
        } else {
            float x = 0;
            for (const auto& c : characters(text)) {
                float w = backend.measureText({resolvedFont_, shownSize_, c}).width;
                line.pieces.push_back({c, x, w, {}});
                // x moves on by the kerning after the last character too, so the width comes from
                // measure(), which leaves that out.
                x += w + kerning_;
            }
            line.width = measure(text);
        }
        widest = std::max(widest, line.width);
        lines_.push_back(std::move(line));
    }
    textSize_ = Size(widest, lineHeight_ * static_cast<float>(lines_.size()));
}

void Label::fitContentSize() {
    Size content = textSize_;
    if (dimensions_.width > 0) content.width = dimensions_.width;
    if (dimensions_.height > 0) content.height = dimensions_.height;
    setContentSize(content);
}

void Label::releaseTextures() {
    Director* director = Director::getInstance();
    for (auto& line : lines_) {
        for (auto& piece : line.pieces) {
            // The label may outlive the director, and then there is no backend to hand the texture
            // back to. Clearing the piece keeps an id from being released twice.
            if (piece.texture && director) director->getRenderBackend().releaseTexture(piece.texture.id);
            piece.texture = {};
        }
    }
}

std::string Label::getDescription() const {
    return formatString("<Label | tag = %d | name = %s | text = \"%s\" | size = %.0f>", getTag(),
                        getName().c_str(), text_.c_str(), static_cast<double>(shownSize_));
}

void Label::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                 const Color3B& color) {
    const Size content = getContentSize();
    // `top` is the upper edge of the current line, with y pointing up. A text 60 high centred in
    // 100 starts at 80; one higher than the box sticks out equally above and below.
    float top = content.height;
    if (vAlign_ == TextVAlignment::Center) top -= (content.height - textSize_.height) / 2;
    if (vAlign_ == TextVAlignment::Bottom) top -= content.height - textSize_.height;
    for (auto& line : lines_) {
        float left = 0;
        if (hAlign_ == TextHAlignment::Center) left = (content.width - line.width) / 2;
        if (hAlign_ == TextHAlignment::Right) left = content.width - line.width;
        // A line scrolled out of its list's clip gets no texture until it shows; its band is a
        // line taller on each side than the line, as a glyph may reach past the line height.
        const Rect band(left, top - 2 * lineHeight_, std::max(line.width, 1.0f), 3 * lineHeight_);
        if (renderer.isClippedAway(world, band)) {
            // Skipped lines move `top` as well, or those below them would be drawn too high.
            top -= lineHeight_;
            continue;
        }
        for (auto& piece : line.pieces) {
            // The texture is kept for later frames until the next layout. A piece that got none is
            // skipped now and tried again at the next draw.
            if (!piece.texture) piece.texture = renderer.getBackend().renderText({resolvedFont_, shownSize_, piece.text});
            if (!piece.texture) continue;
            float h = static_cast<float>(piece.texture.height);
            Rect rect(left + piece.x, top - h, static_cast<float>(piece.texture.width), h);
            renderer.drawQuad(piece.texture.id, world, rect, QuadUV{}, color, opacity);
        }
        top -= lineHeight_;
    }
}

}  // namespace engine
