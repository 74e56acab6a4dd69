/*
 * Reads layout XML into plain description structs, warning about what it does not understand and
 * carrying on with defaults. parseLayout checks the document and its root element, then Parser
 * walks the tree: readNode and readChildren recurse through the nodes, and readTimeline collects
 * animations and tracks. Each element is read through a short-lived Attributes object that
 * converts values and, when destroyed, reports attributes nobody asked for. Only malformed XML or
 * a wrong root element makes the whole parse fail; other mistakes cost one value or one element.
 */
#include "engine/layout/LayoutParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "engine/base/Log.h"

namespace engine::layout {

// Names match exactly. The pointer refers into the animations vector, so it is valid only until
// that vector changes or goes away.
const AnimationDesc* TimelineDesc::findAnimation(const std::string& name) const {
    for (const AnimationDesc& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

namespace {

using tinyxml2::XMLElement;

// Reads the attributes of one element; whatever no one asked for is reported as unknown.
class Attributes {
public:
    // Keeps a reference to the element and a view of the source name; both must outlive this
    // object.
    Attributes(const XMLElement& element, std::string_view source)
        : element_(element), source_(source) {}
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    // Runs the unknown-attribute check at the end of the scope, so a reader must ask for every
    // attribute it accepts before then, even one whose value it goes on to ignore.
    ~Attributes() {
        for (const tinyxml2::XMLAttribute* a = element_.FirstAttribute(); a; a = a->Next()) {
            if (!used_.count(a->Name())) {
                logWarning("layout %.*s line %d: <%s> has no attribute \"%s\"",
                           int(source_.size()), source_.data(), element_.GetLineNum(),
                           element_.Name(), a->Name());
            }
        }
    }

    // The other readers go through here, so the name is marked as known even when the attribute is
    // absent or its value is bad. An attribute written with an empty value comes back as an empty
    // string, not as nullopt.
    std::optional<std::string> text(const char* name) {
        used_.insert(name);
        const char* value = element_.Attribute(name);
        if (!value) return std::nullopt;
        return std::string(value);
    }

    std::optional<float> number(const char* name) {
        auto raw = text(name);
        if (!raw) return std::nullopt;
        const char* begin = raw->c_str();
        char* end = nullptr;
        // strtof sets errno on a range error but does not clear it on success, so an old value
        // would otherwise look like a failure.
        errno = 0;
        float value = std::strtof(begin, &end);
        // The whole value must be consumed: "12px" stops at the p and is refused, as is an empty
        // value. Words such as "inf" and "nan" are parsed by strtof and then refused by isfinite.
        if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
            return bad(name, *raw, "a number"), std::nullopt;
        }
        return value;
    }

    std::optional<int> integer(const char* name) {
        auto raw = text(name);
        if (!raw) return std::nullopt;
        const char* begin = raw->c_str();
        char* end = nullptr;
        errno = 0;
        long value = std::strtol(begin, &end, 10);
        // long may be wider than int, so the range is checked before the narrowing below. A
        // fraction such as "1.5" fails because parsing stops at the point.
        if (end == begin || *end != '\0' || errno == ERANGE || value < -2147483647L ||
            value > 2147483647L) {
            return bad(name, *raw, "an integer"), std::nullopt;
        }
        return int(value);
    }

    // Only these four lower-case spellings count; "True" or "yes" gives a warning and nullopt.
    std::optional<bool> boolean(const char* name) {
        auto raw = text(name);
        if (!raw) return std::nullopt;
        if (*raw == "true" || *raw == "1") return true;
        if (*raw == "false" || *raw == "0") return false;
        return bad(name, *raw, "true or false"), std::nullopt;
    }

    std::optional<Rgb> color(const char* name) {
        auto raw = text(name);
        if (!raw) return std::nullopt;
        if (auto parsed = parseColor(*raw)) return parsed;
        return bad(name, *raw, "a colour (#rrggbb or r,g,b)"), std::nullopt;
    }

    std::optional<CapInsets> capInsets(const char* name) {
        auto raw = text(name);
        // An empty value counts as not written and gives no warning.
        if (!raw || raw->empty()) return std::nullopt;
        float values[4];
        // values is filled completely only when parseNumberList succeeds, so the negative check
        // has to come second.
        if (!parseNumberList(*raw, values, 4) ||
            std::any_of(values, values + 4, [](float v) { return v < 0; })) {
            return bad(name, *raw, "four non-negative numbers left,top,right,bottom"),
                   std::nullopt;
        }
        return CapInsets{values[0], values[1], values[2], values[3]};
    }

    // A frame number: a non-negative integer; nullopt (logged) when absent or bad.
    std::optional<int> frame() {
        auto value = integer("frame");
        if (!value) {
            // integer() has already logged a malformed value, so this message is only for an
            // attribute that is not there.
            if (!element_.Attribute("frame")) warn("needs a frame");
            return std::nullopt;
        }
        if (*value < 0) return bad("frame", std::to_string(*value), "a frame >= 0"), std::nullopt;
        return value;
    }

    // Looks a word up in a fixed table. Taking the array by reference lets the compiler deduce its
    // length, and the comparison is case-sensitive.
    template <typename Enum, std::size_t N>
    std::optional<Enum> choice(const char* name, const std::pair<const char*, Enum> (&options)[N]) {
        auto raw = text(name);
        if (!raw) return std::nullopt;
        for (const auto& [word, value] : options) {
            if (*raw == word) return value;
        }
        return bad(name, *raw, "one of the documented words"), std::nullopt;
    }

    void warn(const char* what) const {
        logWarning("layout %.*s line %d: <%s> %s", int(source_.size()), source_.data(),
                   element_.GetLineNum(), element_.Name(), what);
    }

private:
    // Logs a refused value. Callers write it before a comma and std::nullopt, so a single return
    // statement both logs and yields the empty result.
    void bad(const char* name, const std::string& raw, const char* expected) const {
        logWarning("layout %.*s line %d: <%s %s=\"%s\"> is not %s; the default is used",
                   int(source_.size()), source_.data(), element_.GetLineNum(), element_.Name(),
                   name, raw.c_str(), expected);
    }

    // Reads exactly count comma-separated numbers. Spaces are allowed around them, as strtof skips
    // those in front and the loop those behind: "10, 20 ,30" passes for a count of 3. On failure,
    // out may be partly written.
    static bool parseNumberList(const std::string& raw, float* out, int count) {
        const char* p = raw.c_str();
        for (int i = 0; i < count; ++i) {
            char* end = nullptr;
            out[i] = std::strtof(p, &end);
            if (end == p || !std::isfinite(out[i])) return false;
            p = end;
            while (*p == ' ') ++p;
            // A comma is required between numbers but not accepted after the last one, because the
            // final check wants the end of the string.
            if (i + 1 < count) {
                if (*p != ',') return false;
                ++p;
            }
        }
        // Anything left over is an error, so a fourth number in a three-number list is refused.
        return *p == '\0';
    }

    // Accepts "#rrggbb" with exactly six hex digits, or three whole numbers from 0 to 255.
    static std::optional<Rgb> parseColor(const std::string& raw) {
        if (!raw.empty() && raw[0] == '#') {
            if (raw.size() != 7) return std::nullopt;
            unsigned value = 0;
            for (std::size_t i = 1; i < 7; ++i) {
                char c = raw[i];
                int digit = (c >= '0' && c <= '9')   ? c - '0'
                            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                     : -1;
                if (digit < 0) return std::nullopt;
                value = value * 16 + unsigned(digit);
            }
            // Each digit shifted the value up by four bits, so red ends in the top byte. "#ff8000"
            // gives 0xff8000: shifting by 16 leaves 255, shifting by 8 and cutting to a byte
            // leaves 128, and the lowest byte is 0.
            return Rgb{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
        }
        float parts[3];
        if (!parseNumberList(raw, parts, 3)) return std::nullopt;
        for (float part : parts) {
            // The range is checked before the casts below; a fraction such as 12.5 is refused
            // rather than rounded.
            if (part < 0 || part > 255 || part != std::floor(part)) return std::nullopt;
        }
        return Rgb{std::uint8_t(parts[0]), std::uint8_t(parts[1]), std::uint8_t(parts[2])};
    }

    const XMLElement& element_;
    std::string_view source_;
    // Names asked for so far. The transparent comparator lets the destructor look up a C string
    // without building a std::string.
    std::set<std::string, std::less<>> used_;
};

// Leaves each property empty when it is absent or bad, so the loader can tell "not written" from a
// written default. This is what lets a File element override just some properties of the nested
// root.
void readCommon(Attributes& attrs, CommonProps& common) {
    common.name = attrs.text("name");
    common.tag = attrs.integer("tag");
    common.x = attrs.number("x");
    common.y = attrs.number("y");
    common.z = attrs.integer("z");
    common.width = attrs.number("width");
    common.height = attrs.number("height");
    common.anchorX = attrs.number("anchorX");
    common.anchorY = attrs.number("anchorY");
    // The order matters: scale fills both axes first and the single-axis attributes then replace
    // their own. scale="2" with scaleX="3" gives (3, 2).
    if (auto scale = attrs.number("scale")) common.scaleX = common.scaleY = scale;
    if (auto scaleX = attrs.number("scaleX")) common.scaleX = scaleX;
    if (auto scaleY = attrs.number("scaleY")) common.scaleY = scaleY;
    common.rotation = attrs.number("rotation");
    common.visible = attrs.boolean("visible");
    // Clamped because the loader narrows it to a byte; 300 becomes 255 and -5 becomes 0.
    if (auto opacity = attrs.integer("opacity")) common.opacity = std::clamp(*opacity, 0, 255);
    common.color = attrs.color("color");
    common.cascadeOpacity = attrs.boolean("cascadeOpacity");
    common.cascadeColor = attrs.boolean("cascadeColor");
}

// Keeps the default already in target when the attribute was absent or refused.
template <typename T>
void assignIf(T& target, const std::optional<T>& value) {
    if (value) target = *value;
}

KindProps readSprite(Attributes& attrs) {
    SpriteProps p;
    assignIf(p.image, attrs.text("image"));
    assignIf(p.frame, attrs.text("frame"));
    assignIf(p.sheet, attrs.text("sheet"));
    assignIf(p.flipX, attrs.boolean("flipX"));
    // Only a warning: the frame name is kept, and the loader will look it up among the frames
    // already cached.
    if (!p.frame.empty() && p.sheet.empty()) attrs.warn("names a frame but no sheet");
    return p;
}

KindProps readText(Attributes& attrs) {
    TextProps p;
    assignIf(p.text, attrs.text("text"));
    assignIf(p.font, attrs.text("font"));
    assignIf(p.fontSize, attrs.number("fontSize"));
    assignIf(p.kerning, attrs.number("kerning"));
    assignIf(p.areaWidth, attrs.number("areaWidth"));
    assignIf(p.areaHeight, attrs.number("areaHeight"));
    assignIf(p.shrinkToFit, attrs.boolean("shrinkToFit"));
    static constexpr std::pair<const char*, HAlign> kHAligns[] = {
        {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
    static constexpr std::pair<const char*, VAlign> kVAligns[] = {
        {"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}};
    assignIf(p.hAlign, attrs.choice("hAlign", kHAligns));
    assignIf(p.vAlign, attrs.choice("vAlign", kVAligns));
    // Limits come after all values are read. A font size below 1 is raised to 1, and a negative
    // area side becomes 0, which the loader treats as unset.
    p.fontSize = std::max(p.fontSize, 1.0f);
    p.areaWidth = std::max(p.areaWidth, 0.0f);
    p.areaHeight = std::max(p.areaHeight, 0.0f);
    return p;
}

KindProps readButton(Attributes& attrs) {
    ButtonProps p;
    assignIf(p.normal, attrs.text("normal"));
    assignIf(p.pressed, attrs.text("pressed"));
    assignIf(p.disabled, attrs.text("disabled"));
    assignIf(p.scale9, attrs.boolean("scale9"));
    // Stays optional rather than getting a default, so the loader sets insets only when they were
    // written properly.
    p.capInsets = attrs.capInsets("capInsets");
    assignIf(p.title, attrs.text("title"));
    assignIf(p.titleFont, attrs.text("titleFont"));
    assignIf(p.titleSize, attrs.number("titleSize"));
    assignIf(p.titleColor, attrs.color("titleColor"));
    assignIf(p.enabled, attrs.boolean("enabled"));
    assignIf(p.bright, attrs.boolean("bright"));
    assignIf(p.touchEnabled, attrs.boolean("touchEnabled"));
    assignIf(p.pressedAction, attrs.boolean("pressedAction"));
    assignIf(p.zoomScale, attrs.number("zoomScale"));
    p.titleSize = std::max(p.titleSize, 1.0f);
    return p;
}

KindProps readImageView(Attributes& attrs) {
    ImageViewProps p;
    assignIf(p.image, attrs.text("image"));
    assignIf(p.scale9, attrs.boolean("scale9"));
    p.capInsets = attrs.capInsets("capInsets");
    assignIf(p.flipX, attrs.boolean("flipX"));
    assignIf(p.touchEnabled, attrs.boolean("touchEnabled"));
    return p;
}

KindProps readPanel(Attributes& attrs) {
    PanelProps p;
    p.backgroundColor = attrs.color("backgroundColor");
    // Clamped here because the loader casts it to a byte.
    if (auto opacity = attrs.integer("backgroundOpacity")) {
        p.backgroundOpacity = std::clamp(*opacity, 0, 255);
    }
    assignIf(p.clip, attrs.boolean("clip"));
    assignIf(p.touchEnabled, attrs.boolean("touchEnabled"));
    return p;
}

KindProps readListView(Attributes& attrs) {
    ListViewProps p;
    static constexpr std::pair<const char*, ListDirection> kDirections[] = {
        {"vertical", ListDirection::Vertical}, {"horizontal", ListDirection::Horizontal}};
    assignIf(p.direction, attrs.choice("direction", kDirections));
    assignIf(p.itemMargin, attrs.number("itemMargin"));
    // Two words share each end because the direction decides which edge is meant. The word is not
    // checked against the direction: "top" on a vertical list becomes Start, which the loader maps
    // to left.
    static constexpr std::pair<const char*, ListGravity> kGravities[] = {
        {"left", ListGravity::Start}, {"top", ListGravity::Start},
        {"center", ListGravity::Center}, {"right", ListGravity::End},
        {"bottom", ListGravity::End}};
    assignIf(p.gravity, attrs.choice("gravity", kGravities));
    assignIf(p.clip, attrs.boolean("clip"));
    return p;
}

KindProps readPageView(Attributes& attrs) {
    PageViewProps p;
    p.scrollThreshold = attrs.number("scrollThreshold");
    // Zero or less is dropped, so the loader sees it as absent and leaves the widget's own
    // threshold alone.
    if (p.scrollThreshold && *p.scrollThreshold <= 0) {
        attrs.warn("needs a scrollThreshold above 0; half the width is used");
        p.scrollThreshold.reset();
    }
    assignIf(p.clip, attrs.boolean("clip"));
    return p;
}

// Maps an element name to its kind, case-sensitively; nullopt makes readChildren skip the element.
// "Layout" is not in the table, so it cannot be nested as an element.
std::optional<NodeKind> kindOf(std::string_view element) {
    static constexpr std::pair<const char*, NodeKind> kKinds[] = {
        {"Node", NodeKind::Node},         {"Sprite", NodeKind::Sprite},
        {"Text", NodeKind::Text},         {"Button", NodeKind::Button},
        {"ImageView", NodeKind::ImageView}, {"Panel", NodeKind::Panel},
        {"ListView", NodeKind::ListView}, {"PageView", NodeKind::PageView},
        {"File", NodeKind::File}};
    for (const auto& [name, kind] : kKinds) {
        if (element == name) return kind;
    }
    return std::nullopt;
}

// Walks the element tree for one document. It keeps only the source name and the root pointer, and
// hands its results back through return values and reference arguments.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source) {}

    // Reads one node element and its subtree; nullopt when the element is to be skipped.
    std::optional<NodeDesc> readNode(const XMLElement& element, NodeKind kind) {
        NodeDesc node;
        node.kind = kind;
        node.line = element.GetLineNum();
        {
            // The inner scope ends before the children are read, so warnings about this element's
            // own attributes come out ahead of those about its children.
            Attributes attrs(element, source_);
            readCommon(attrs, node.common);
            // props must hold the struct that matches kind, since the loader fetches it with
            // std::get. A plain Node leaves it as std::monostate.
            switch (kind) {
                case NodeKind::Node: break;
                case NodeKind::Sprite: node.props = readSprite(attrs); break;
                case NodeKind::Text: node.props = readText(attrs); break;
                case NodeKind::Button: node.props = readButton(attrs); break;
                case NodeKind::ImageView: node.props = readImageView(attrs); break;
                case NodeKind::Panel: node.props = readPanel(attrs); break;
                case NodeKind::ListView: node.props = readListView(attrs); break;
                case NodeKind::PageView: node.props = readPageView(attrs); break;
                case NodeKind::File: {
                    FileProps p;
                    assignIf(p.path, attrs.text("path"));
                    if (p.path.empty()) {
                        attrs.warn("needs a path; it is left out");
                        // Without a path there is nothing to load, so the element is dropped here
                        // and its children are not looked at.
                        return std::nullopt;
                    }
                    node.props = p;
                    break;
                }
            }
        }
        // A File gets its content from the nested file, so its child elements are reported and
        // skipped.
        readChildren(element, node, kind == NodeKind::File);
        return node;
    }

    // Appends the accepted children in document order, which the loader keeps when it attaches
    // them. A skipped element takes its whole subtree with it.
    void readChildren(const XMLElement& element, NodeDesc& node, bool childrenForbidden) {
        for (const XMLElement* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            std::string_view name = child->Name();
            // parseLayout reads the timeline separately. Below any other element, Timeline is not
            // a node kind and falls through to the warning.
            if (name == "Timeline" && &element == root_) continue;
            auto kind = kindOf(name);
            if (!kind || childrenForbidden) {
                logWarning("layout %.*s line %d: <%s> is not allowed inside <%s>; skipped",
                           int(source_.size()), source_.data(), child->GetLineNum(),
                           child->Name(), element.Name());
                continue;
            }
            if (auto desc = readNode(*child, *kind)) node.children.push_back(std::move(*desc));
        }
    }

    // Fills the timeline from its children and settles the duration last, since the latest frame
    // is known only once every child has been read.
    void readTimeline(const XMLElement& element, TimelineDesc& timeline) {
        std::optional<int> duration;
        {
            Attributes attrs(element, source_);
            duration = attrs.integer("duration");
        }
        // Highest frame used by an accepted animation or key. readTrack raises it through its
        // reference parameter.
        int lastFrame = 0;
        for (const XMLElement* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            std::string_view name = child->Name();
            if (name == "Animation") {
                if (auto animation = readAnimation(*child, timeline)) {
                    lastFrame = std::max(lastFrame, animation->end);
                    timeline.animations.push_back(std::move(*animation));
                }
            } else if (name == "Track") {
                TrackDesc track = readTrack(*child, lastFrame);
                timeline.tracks.push_back(std::move(track));
            } else {
                warnElement(*child, "is not allowed inside <Timeline>; skipped");
            }
        }
        timeline.duration = lastFrame;
        if (duration) {
            // The duration may lengthen the timeline but not cut it. With a last frame of 60,
            // duration="90" gives 90, while duration="50" gives a warning and 60. A negative
            // duration also ends here, as lastFrame is at least 0.
            if (*duration < lastFrame) {
                logWarning("layout %.*s line %d: <Timeline duration=\"%d\"> is shorter than its "
                           "last frame %d; %d is used",
                           int(source_.size()), source_.data(), element.GetLineNum(), *duration,
                           lastFrame, lastFrame);
            } else {
                timeline.duration = *duration;
            }
        }
    }

    // Must be called before readNode, or the root's own Timeline element would be reported as not
    // allowed.
    void setRoot(const XMLElement* root) { root_ = root; }

private:
    std::optional<AnimationDesc> readAnimation(const XMLElement& element,
                                               const TimelineDesc& timeline) {
        Attributes attrs(element, source_);
        AnimationDesc animation;
        assignIf(animation.name, attrs.text("name"));
        auto start = attrs.integer("start");
        auto end = attrs.integer("end");
        // start may equal end, which gives an animation of a single frame. A start or end that
        // failed to parse counts as missing and skips the animation.
        if (animation.name.empty() || !start || !end || *start < 0 || *end < *start) {
            attrs.warn("needs a name and frames 0 <= start <= end; skipped");
            return std::nullopt;
        }
        // The first animation with a name wins. The check works because readTimeline stores each
        // accepted animation before reading the next.
        if (timeline.findAnimation(animation.name)) {
            attrs.warn("repeats an animation name; skipped");
            return std::nullopt;
        }
        animation.start = *start;
        animation.end = *end;
        return animation;
    }

    // Reads one track, sorting its keys into a list per property. A bad key is skipped by itself
    // and the track is still returned, even with no keys at all.
    TrackDesc readTrack(const XMLElement& element, int& lastFrame) {
        TrackDesc track;
        track.line = element.GetLineNum();
        {
            Attributes attrs(element, source_);
            assignIf(track.node, attrs.text("node"));
        }
        for (const XMLElement* key = element.FirstChildElement(); key;
             key = key->NextSiblingElement()) {
            Attributes attrs(*key, source_);
            auto frame = attrs.frame();
            // A key without a usable frame has no place in time, so it is dropped.
            if (!frame) continue;
            std::string_view kind = key->Name();
            // Read before the key's kind is known, so ease is accepted on every key, including an
            // Event, which does not store it.
            Ease ease = readEase(attrs);
            if (kind == "Position") {
                track.position.push_back({*frame, readPoint(attrs, "x", "y", 0), ease});
            } else if (kind == "Scale") {
                Point2 scale = readPoint(attrs, "x", "y", 1);
                // value overrides x and y. Those are still read first, so writing all three gives
                // no unknown-attribute warning.
                if (auto both = attrs.number("value")) scale = {*both, *both};
                track.scale.push_back({*frame, scale, ease});
            } else if (kind == "Rotation") {
                track.rotation.push_back({*frame, attrs.number("angle").value_or(0), ease});
            } else if (kind == "Opacity") {
                // A missing or bad value counts as fully opaque. The result stays a float.
                float opacity = std::clamp(attrs.number("value").value_or(255), 0.0f, 255.0f);
                track.opacity.push_back({*frame, opacity, ease});
            } else if (kind == "Visible") {
                track.visible.push_back({*frame, attrs.boolean("value").value_or(true), ease});
            } else if (kind == "Image") {
                track.image.push_back({*frame, attrs.text("path").value_or(""), ease});
            } else if (kind == "Event") {
                auto name = attrs.text("name");
                if (!name || name->empty()) {
                    attrs.warn("needs a name; skipped");
                    continue;
                }
                track.events.push_back({*frame, *name});
            } else {
                attrs.warn("is not a key of a <Track>; skipped");
                continue;
            }
            // Reached only by keys that were stored; the skipped ones leave through continue and
            // cannot lengthen the timeline.
            lastFrame = std::max(lastFrame, *frame);
        }
        // Keys may be written in any order, but the description promises them sorted by frame. The
        // sort is stable, so keys on the same frame keep their order from the file.
        auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
        std::stable_sort(track.position.begin(), track.position.end(), byFrame);
        std::stable_sort(track.scale.begin(), track.scale.end(), byFrame);
        std::stable_sort(track.rotation.begin(), track.rotation.end(), byFrame);
        std::stable_sort(track.opacity.begin(), track.opacity.end(), byFrame);
        std::stable_sort(track.visible.begin(), track.visible.end(), byFrame);
        std::stable_sort(track.image.begin(), track.image.end(), byFrame);
        std::stable_sort(track.events.begin(), track.events.end(), byFrame);
        return track;
    }

    // Each axis falls back by itself: a Scale key with only x="2" gives (2, 1), and a Position key
    // with only x="2" gives (2, 0).
    static Point2 readPoint(Attributes& attrs, const char* xName, const char* yName,
                            float fallback) {
        return {attrs.number(xName).value_or(fallback), attrs.number(yName).value_or(fallback)};
    }

    static Ease readEase(Attributes& attrs) {
        static constexpr std::pair<const char*, Ease> kEases[] = {
            {"linear", Ease::Linear},       {"sineIn", Ease::SineIn},
            {"sineOut", Ease::SineOut},     {"sineInOut", Ease::SineInOut},
            {"quadIn", Ease::QuadIn},       {"quadOut", Ease::QuadOut},
            {"quadInOut", Ease::QuadInOut}, {"cubicIn", Ease::CubicIn},
            {"cubicOut", Ease::CubicOut},   {"cubicInOut", Ease::CubicInOut},
            {"backIn", Ease::BackIn},       {"backOut", Ease::BackOut},
            {"hold", Ease::Hold}};
        return attrs.choice("ease", kEases).value_or(Ease::Linear);
    }

    void warnElement(const XMLElement& element, const char* what) const {
        logWarning("layout %.*s line %d: <%s> %s", int(source_.size()), source_.data(),
                   element.GetLineNum(), element.Name(), what);
    }

    // A view of the caller's string, which must stay alive as long as the parser.
    std::string_view source_;
    // Compared by address in readChildren to recognise the top element.
    const XMLElement* root_ = nullptr;
};

}  // namespace

// The result copies its strings out of the XML, so it stays valid after the document is destroyed
// on return.
std::optional<LayoutDesc> parseLayout(std::string_view xml, std::string_view sourceName) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        logError("layout %.*s: not well-formed XML: %s", int(sourceName.size()),
                 sourceName.data(), document.ErrorStr());
        return std::nullopt;
    }
    const XMLElement* root = document.RootElement();
    // RootElement is null when the document has no element, so that is tested before the name is
    // read.
    if (!root || std::strcmp(root->Name(), "Layout") != 0) {
        logError("layout %.*s: the root element must be <Layout>", int(sourceName.size()),
                 sourceName.data());
        return std::nullopt;
    }
    Parser parser(sourceName);
    parser.setRoot(root);
    LayoutDesc layout;
    // Dereferencing is fine because readNode gives nullopt only for a File without a path, and the
    // root is read as a Node.
    layout.root = *parser.readNode(*root, NodeKind::Node);
    // The timeline is optional; without one, the description keeps a duration of 0 and no tracks.
    const XMLElement* timeline = root->FirstChildElement("Timeline");
    if (timeline) {
        parser.readTimeline(*timeline, layout.timeline);
        if (timeline->NextSiblingElement("Timeline")) {
            logWarning("layout %.*s: only the first <Timeline> is used", int(sourceName.size()),
                       sourceName.data());
        }
    }
    return layout;
}

}  // namespace engine::layout
