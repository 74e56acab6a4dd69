#pragma once
// The plain description of a layout file: what the XML says, before any node exists.
//
// The parser fills it (LayoutParser.h), the loader builds nodes from it (LayoutLoader.h) and the
// timeline plays its animations (Timeline.h). Common node properties are optional so that a
// nested <File> can override only what it writes; kind-specific properties carry their
// documented defaults. The format itself is described in docs/layout-format.md.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::layout {

struct Point2 {
    float x = 0;
    float y = 0;
    bool operator==(const Point2&) const = default;
};

struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

struct CapInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

enum class NodeKind { Node, Sprite, Text, Button, ImageView, Panel, ListView, PageView, File };

struct CommonProps {
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<float> x, y;
    std::optional<int> z;
    std::optional<float> width, height;
    std::optional<float> anchorX, anchorY;
    std::optional<float> scaleX, scaleY;
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<int> opacity;
    std::optional<Rgb> color;
    std::optional<bool> cascadeOpacity, cascadeColor;
};

struct SpriteProps {
    std::string image;
    std::string frame;
    std::string sheet;
    bool flipX = false;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextProps {
    std::string text;
    std::string font;
    float fontSize = 24;
    float kerning = 0;
    float areaWidth = 0, areaHeight = 0;
    bool shrinkToFit = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

struct ButtonProps {
    std::string normal, pressed, disabled;
    bool scale9 = false;
    std::optional<CapInsets> capInsets;
    std::string title, titleFont;
    float titleSize = 24;
    Rgb titleColor;
    bool enabled = true;
    bool bright = true;
    bool touchEnabled = true;
    bool pressedAction = false;
    float zoomScale = 0.1f;
};

struct ImageViewProps {
    std::string image;
    bool scale9 = false;
    std::optional<CapInsets> capInsets;
    bool flipX = false;
    bool touchEnabled = false;
};

struct PanelProps {
    std::optional<Rgb> backgroundColor;
    int backgroundOpacity = 255;
    bool clip = false;
    bool touchEnabled = false;
};

enum class ListDirection { Vertical, Horizontal };
enum class ListGravity { Start, Center, End };  // left/top, centre, right/bottom

struct ListViewProps {
    ListDirection direction = ListDirection::Vertical;
    float itemMargin = 0;
    ListGravity gravity = ListGravity::Center;
    bool clip = true;
};

struct PageViewProps {
    std::optional<float> scrollThreshold;  // absent: half the width
    bool clip = true;
};

struct FileProps {
    std::string path;
};

using KindProps = std::variant<std::monostate, SpriteProps, TextProps, ButtonProps, ImageViewProps,
                               PanelProps, ListViewProps, PageViewProps, FileProps>;

struct NodeDesc {
    NodeKind kind = NodeKind::Node;
    int line = 0;  // in the source file, for messages
    CommonProps common;
    KindProps props;
    std::vector<NodeDesc> children;
};

enum class Ease {
    Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut, BackIn, BackOut, Hold
};

template <typename T>
struct Key {
    int frame = 0;
    T value{};
    Ease ease = Ease::Linear;
};

struct EventKey {
    int frame = 0;
    std::string name;
};

// Key lists are sorted by frame once the parser is done.
struct TrackDesc {
    std::string node;  // "", "a/b" or "//name"
    int line = 0;
    std::vector<Key<Point2>> position;
    std::vector<Key<Point2>> scale;
    std::vector<Key<float>> rotation;
    std::vector<Key<float>> opacity;
    std::vector<Key<bool>> visible;
    std::vector<Key<std::string>> image;
    std::vector<EventKey> events;
};

struct AnimationDesc {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineDesc {
    int duration = 0;  // frames
    std::vector<AnimationDesc> animations;
    std::vector<TrackDesc> tracks;

    const AnimationDesc* findAnimation(const std::string& name) const;
};

struct LayoutDesc {
    NodeDesc root;
    TimelineDesc timeline;
};

}  // namespace engine::layout
