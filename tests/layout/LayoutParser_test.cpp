/*
 * Checks parseLayout, which turns XML text into a tree of descriptions without building any nodes,
 * and the key-frame functions that compute a value for a given frame. Two grades of bad input are
 * kept apart: text that is no layout gives no result and an error, while a bad detail inside a
 * layout gives a warning and a default. The layouts are strings in the tests, and the name passed
 * along with them has to show up in the messages. Tests that read the log create a TestWorld first
 * and clear its log before they parse.
 */
#include "engine/layout/LayoutParser.h"

#include <gtest/gtest.h>

#include "engine/headless/LogCapture.h"
#include "engine/layout/KeyFrames.h"
#include "testsupport/TestWorld.h"

namespace engine::layout {
namespace {

// Shared by the two tests that follow, so a change here affects both. Some oddities are
// deliberate: the Position key for frame 20 is written before the one for frame 0, and one Opacity
// key has 300, above the limit of 255. The text must not cause any warning, so sorting and
// clamping have to happen silently.
constexpr const char* kFullLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Layout name="root" width="720" height="1280">
  <Node name="group" x="10" y="20" z="3" scale="2" scaleY="3" rotation="45" visible="false"
        opacity="128" color="#ff8000" tag="7" cascadeOpacity="false">
    <Sprite name="sprite" image="image/a.png" flipX="true"/>
    <Sprite name="framed" frame="kedama_01.png" sheet="image_ext/kedama/sprites.plist"/>
  </Node>
  <Text name="text" text="こんにちは" font="font/a.ttf" fontSize="30" kerning="-8"
        areaWidth="200" shrinkToFit="true" hAlign="center" vAlign="bottom" color="10,20,30"/>
  <Button name="button" normal="n.png" pressed="p.png" disabled="d.png" scale9="true"
          capInsets="4,5,6,7" width="300" height="90" title="OK" pressedAction="true"
          zoomScale="-0.2" enabled="false" bright="false"/>
  <ImageView name="image" image="i.png" touchEnabled="true"/>
  <Panel name="panel" width="100" height="50" backgroundColor="#000000" backgroundOpacity="100"
         clip="true" touchEnabled="true">
    <ListView name="list" direction="horizontal" itemMargin="12" gravity="bottom" width="100">
      <Panel name="item"/>
    </ListView>
    <PageView name="pages" scrollThreshold="40"/>
  </Panel>
  <File name="cat" path="cs/common/cat01.csb" x="5"/>
  <Timeline duration="100">
    <Animation name="in" start="0" end="20"/>
    <Animation name="loop" start="21" end="80"/>
    <Track node="group">
      <Position frame="20" x="5" y="6" ease="quadOut"/>
      <Position frame="0" x="1" y="2"/>
      <Scale frame="0" value="0.5"/>
      <Scale frame="10" x="1" y="2"/>
      <Event frame="15" name="cry"/>
    </Track>
    <Track node="//sprite">
      <Image frame="30" path="b.png"/>
      <Visible frame="40" value="false"/>
      <Opacity frame="0" value="300"/>
      <Rotation frame="5" angle="90"/>
    </Track>
  </Timeline>
</Layout>)";

TEST(LayoutParser, ReadsEveryKindWithItsProperties) {
    testsupport::TestWorld world;
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    auto layout = parseLayout(kFullLayout, "full.csb");
    ASSERT_TRUE(layout);
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.all();

    const NodeDesc& root = layout->root;
    EXPECT_EQ(root.common.name, "root");
    EXPECT_EQ(root.common.width, 720.0f);
    // Six children: group, text, button, image, panel and cat. The Timeline element is also
    // written under Layout but goes to layout->timeline, so it does not count.
    ASSERT_EQ(root.children.size(), 6u);

    const NodeDesc& group = root.children[0];
    EXPECT_EQ(group.kind, NodeKind::Node);
    EXPECT_EQ(group.common.x, 10.0f);
    EXPECT_EQ(group.common.z, 3);
    EXPECT_EQ(group.common.scaleX, 2.0f);
    EXPECT_EQ(group.common.scaleY, 3.0f) << "scaleY written after scale overrides it";
    EXPECT_EQ(group.common.visible, false);
    EXPECT_EQ(group.common.opacity, 128);
    // Two hex digits for each channel: ff is 255, 80 is 128 and 00 is 0. The text node further
    // down uses the other accepted form, decimal numbers with commas.
    EXPECT_EQ(group.common.color, (Rgb{255, 128, 0}));
    EXPECT_EQ(group.common.tag, 7);
    EXPECT_EQ(group.common.cascadeOpacity, false);
    // An unset property can be told apart from a written 0 or false, such as visible="false"
    // above.
    EXPECT_FALSE(group.common.anchorX) << "unwritten properties stay unset";
    ASSERT_EQ(group.children.size(), 2u);
    // std::get throws if props holds another type, so each of these reads also checks that the
    // element became the right kind.
    EXPECT_TRUE(std::get<SpriteProps>(group.children[0].props).flipX);
    EXPECT_EQ(std::get<SpriteProps>(group.children[1].props).sheet,
              "image_ext/kedama/sprites.plist");

    const auto& text = std::get<TextProps>(root.children[1].props);
    EXPECT_EQ(text.text, "こんにちは");
    EXPECT_EQ(text.kerning, -8.0f);
    EXPECT_EQ(text.areaWidth, 200.0f);
    EXPECT_TRUE(text.shrinkToFit);
    EXPECT_EQ(text.hAlign, HAlign::Center);
    EXPECT_EQ(text.vAlign, VAlign::Bottom);
    EXPECT_EQ(root.children[1].common.color, (Rgb{10, 20, 30}));

    const auto& button = std::get<ButtonProps>(root.children[2].props);
    EXPECT_TRUE(button.scale9);
    // Checked before the dereference below. The four numbers are "4,5,6,7", and the last of them
    // is the bottom inset.
    ASSERT_TRUE(button.capInsets);
    EXPECT_EQ(button.capInsets->bottom, 7.0f);
    EXPECT_TRUE(button.pressedAction);
    EXPECT_FLOAT_EQ(button.zoomScale, -0.2f);
    EXPECT_FALSE(button.enabled);
    EXPECT_FALSE(button.bright);
    // The Button element does not write touchEnabled, so true is its default, and it stays true
    // beside enabled="false".
    EXPECT_TRUE(button.touchEnabled);

    EXPECT_TRUE(std::get<ImageViewProps>(root.children[3].props).touchEnabled);

    const NodeDesc& panel = root.children[4];
    const auto& panelProps = std::get<PanelProps>(panel.props);
    EXPECT_EQ(panelProps.backgroundColor, (Rgb{0, 0, 0}));
    EXPECT_EQ(panelProps.backgroundOpacity, 100);
    EXPECT_TRUE(panelProps.clip);
    const auto& list = std::get<ListViewProps>(panel.children[0].props);
    EXPECT_EQ(list.direction, ListDirection::Horizontal);
    // The list runs horizontally, so gravity works on the vertical axis, and "bottom" is stored as
    // the End of that axis.
    EXPECT_EQ(list.gravity, ListGravity::End);
    EXPECT_EQ(list.itemMargin, 12.0f);
    EXPECT_EQ(panel.children[0].children.size(), 1u);
    EXPECT_EQ(std::get<PageViewProps>(panel.children[1].props).scrollThreshold, 40.0f);

    // A File element becomes a description with its path kept as written; the position given on
    // the element goes into the common properties like that of any other node.
    EXPECT_EQ(std::get<FileProps>(root.children[5].props).path, "cs/common/cat01.csb");
    EXPECT_EQ(root.children[5].common.x, 5.0f);
}

TEST(LayoutParser, ReadsTheTimelineWithKeysSortedByFrame) {
    auto layout = parseLayout(kFullLayout, "full.csb");
    ASSERT_TRUE(layout);
    const TimelineDesc& timeline = layout->timeline;
    EXPECT_EQ(timeline.duration, 100);
    ASSERT_EQ(timeline.animations.size(), 2u);
    const AnimationDesc* loop = timeline.findAnimation("loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->start, 21);
    EXPECT_EQ(loop->end, 80);
    // An unknown name gives null, so callers have to check before they use the result.
    EXPECT_EQ(timeline.findAnimation("missing"), nullptr);

    ASSERT_EQ(timeline.tracks.size(), 2u);
    const TrackDesc& group = timeline.tracks[0];
    EXPECT_EQ(group.node, "group");
    ASSERT_EQ(group.position.size(), 2u);
    // The keys were written as 20, then 0. Sorting moves whole keys, so quadOut stays with frame
    // 20 and ends up at index 1.
    EXPECT_EQ(group.position[0].frame, 0);
    EXPECT_EQ(group.position[1].frame, 20);
    EXPECT_EQ(group.position[1].ease, Ease::QuadOut);
    // A single value fills both axes, so 0.5 becomes (0.5, 0.5); the next key writes x and y
    // separately.
    EXPECT_EQ(group.scale[0].value, (Point2{0.5f, 0.5f}));
    EXPECT_EQ(group.scale[1].value, (Point2{1, 2}));
    ASSERT_EQ(group.events.size(), 1u);
    EXPECT_EQ(group.events[0].name, "cry");

    const TrackDesc& sprite = timeline.tracks[1];
    // The search prefix remains part of the stored node path.
    EXPECT_EQ(sprite.node, "//sprite");
    EXPECT_EQ(sprite.image[0].value, "b.png");
    EXPECT_FALSE(sprite.visible[0].value);
    EXPECT_EQ(sprite.opacity[0].value, 255.0f) << "opacity keys are clamped";
    EXPECT_EQ(sprite.rotation[0].value, 90.0f);
}

TEST(LayoutParser, DurationDefaultsToTheLastFrameUsed) {
    // No duration is written, so it comes from the content: the animation ends at 30, the event
    // lies at 45, and the larger number wins. Taking only the ends of animations would give 30 and
    // cut off the event. The track also names no node, and the layout still parses.
    auto layout = parseLayout(R"(<Layout><Timeline>
        <Animation name="a" start="0" end="30"/>
        <Track><Event frame="45" name="late"/></Track>
      </Timeline></Layout>)", "d.csb");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->timeline.duration, 45);
}

TEST(LayoutParser, BadDataIsReportedAndFallsBackToDefaults) {
    struct Case {
        const char* xml;
        const char* warning;
    };
    // Each case has one mistake and a piece of the warning it must cause. The pieces are matched
    // as text, so rewording a message means changing it here too.
    const Case cases[] = {
        {R"(<Layout><Node name="n" x="left"/></Layout>)", "x=\"left\""},
        {R"(<Layout><Node name="n" colour="#fff"/></Layout>)", "no attribute \"colour\""},
        {R"(<Layout><Node name="n" color="#12345"/></Layout>)", "colour"},
        {R"(<Layout><Node name="n" visible="yes"/></Layout>)", "true or false"},
        {R"(<Layout><Widget name="w"/><Node name="n"/></Layout>)", "<Widget> is not allowed"},
        {R"(<Layout><File name="n"/></Layout>)", "needs a path"},
        {R"(<Layout><Text name="n" hAlign="middle"/></Layout>)", "hAlign=\"middle\""},
        {R"(<Layout><Button name="n" capInsets="1,2,3"/></Layout>)", "capInsets"},
        {R"(<Layout><Timeline><Animation name="a" start="9" end="3"/></Timeline></Layout>)",
         "start <= end"},
        {R"(<Layout><Timeline><Animation name="a" start="0" end="3"/>
            <Animation name="a" start="4" end="5"/></Timeline></Layout>)", "repeats"},
        {R"(<Layout><Timeline><Track><Position x="3"/></Track></Timeline></Layout>)",
         "needs a frame"},
        {R"(<Layout><Timeline><Track><Wobble frame="1"/></Track></Timeline></Layout>)",
         "not a key"},
        {R"(<Layout><Timeline duration="5"><Animation name="a" start="0" end="9"/></Timeline>
            </Layout>)", "shorter than its last frame"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps a warning from one case from satisfying the next.
        testsupport::TestWorld world;
        engine::headless::LogCapture& log = world.log();
        log.clear();  // what this test logs from here on
        auto layout = parseLayout(c.xml, "bad.csb");
        ASSERT_TRUE(layout) << c.xml;
        EXPECT_TRUE(log.hasWarning(c.warning)) << "expected a warning with: " << c.warning
                                               << "\ngot:\n" << log.all();
        EXPECT_TRUE(log.hasWarning("bad.csb")) << "messages name the file";
    }

    testsupport::TestWorld world;
    engine::headless::LogCapture& log = world.log();

    log.clear();  // what this test logs from here on
    // One bad value must not cost its neighbours anything: x is unreadable and stays unset, while
    // y on the same element is kept as 4. Of the three elements only Widget is dropped.
    auto layout = parseLayout(R"(<Layout><Node name="n" x="left" y="4"/><Widget/><Node/></Layout>)",
                              "bad.csb");
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->root.children.size(), 2u) << "the unknown element alone is skipped";
    EXPECT_FALSE(layout->root.children[0].common.x);
    EXPECT_EQ(layout->root.children[0].common.y, 4.0f);
}

TEST(LayoutParser, TextThatIsNotALayoutFails) {
    // In order: no text at all, a Node that is never closed, well-formed XML with the wrong root,
    // and text without markup.
    const char* cases[] = {
        "",
        "<Layout><Node></Layout>",
        "<Scene/>",
        "just words",
    };
    for (const char* xml : cases) {
        testsupport::TestWorld world;
        engine::headless::LogCapture& log = world.log();
        log.clear();  // what this test logs from here on
        // The result must be empty here, unlike in the test above, where a bad detail still leaves
        // a usable layout.
        EXPECT_FALSE(parseLayout(xml, "broken.csb")) << xml;
        EXPECT_TRUE(log.hasError("broken.csb")) << xml;
    }
}

TEST(LayoutParser, AbsurdlyDeepTreesAreRefusedNotRecursedInto) {
    std::string xml = "<Layout>";
    // The text is well-formed, with 5000 opening and 5000 closing tags, so depth is the only
    // ground for refusing it. A parser that called itself once for each level could run out of
    // stack on such input.
    for (int i = 0; i < 5000; ++i) xml += "<Node>";
    for (int i = 0; i < 5000; ++i) xml += "</Node>";
    xml += "</Layout>";
    testsupport::TestWorld world;
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    EXPECT_FALSE(parseLayout(xml, "deep.csb"));
    EXPECT_TRUE(log.hasError("deep.csb"));
}

TEST(LayoutParser, NumbersMustBeFiniteAndWhole) {
    // The first three read as numbers in common number parsers but are not finite, 1e999 because
    // it overflows. "12px" has characters left over, 3.5 is not whole, and 99999999999 does not
    // fit in 32 bits.
    const char* cases[] = {
        R"(<Layout><Node x="nan"/></Layout>)",
        R"(<Layout><Node x="inf"/></Layout>)",
        R"(<Layout><Node x="1e999"/></Layout>)",
        R"(<Layout><Node x="12px"/></Layout>)",
        R"(<Layout><Node tag="3.5"/></Layout>)",
        R"(<Layout><Node tag="99999999999"/></Layout>)",
    };
    for (const char* xml : cases) {
        testsupport::TestWorld world;
        engine::headless::LogCapture& log = world.log();
        log.clear();  // what this test logs from here on
        auto layout = parseLayout(xml, "n.csb");
        ASSERT_TRUE(layout) << xml;
        // at() throws if the node itself was dropped, so this also checks that only the attribute
        // is lost.
        const CommonProps& node = layout->root.children.at(0).common;
        // Each case writes just one of the two attributes, so neither may be set.
        EXPECT_FALSE(node.x || node.tag) << xml;
        // Exactly one warning: the same mistake must not be reported twice.
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << xml << "\n" << log.all();
    }
}

TEST(KeyFrames, NumbersMoveBetweenKeysAndHoldOutside) {
    // The ease of a key shapes the stretch that starts at it. Frame 25 is halfway from 20 to 30
    // and uses QuadIn from the key at 20: 0.5 squared is 0.25, so the value is 200 - 200 * 0.25 =
    // 150. With the Linear of the key at 30 it would be 100. Before frame 10 and after frame 30
    // the nearest key's value holds.
    std::vector<Key<float>> keys = {{10, 100, Ease::Linear}, {20, 200, Ease::QuadIn},
                                    {30, 0, Ease::Linear}};
    struct Case {
        float frame;
        float expected;
    };
    const Case cases[] = {
        {0, 100}, {10, 100}, {15, 150}, {20, 200}, {25, 200 - 200 * 0.25f}, {30, 0}, {99, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(*sampleNumber(keys, c.frame), c.expected) << "frame " << c.frame;
    }
    // Without keys there is no value at all, so a caller has to check before dereferencing.
    EXPECT_FALSE(sampleNumber({}, 3));
}

TEST(KeyFrames, EasesStartAtZeroAndEndAtOne) {
    // Hold is left out because it stays at 0 and would fail the check for 1. The loop relies on
    // Hold standing after the other eases in the enum; one added behind it would not be tested
    // here.
    for (int e = int(Ease::Linear); e < int(Ease::Hold); ++e) {
        EXPECT_NEAR(applyEase(Ease(e), 0), 0, 1e-6) << "ease " << e;
        EXPECT_NEAR(applyEase(Ease(e), 1), 1, 1e-6) << "ease " << e;
    }
    EXPECT_LT(applyEase(Ease::QuadOut, 0.5f), 1);
    // QuadOut is already at 0.75 halfway, since it starts fast and slows down.
    EXPECT_GT(applyEase(Ease::QuadOut, 0.5f), 0.5f);
    EXPECT_GT(applyEase(Ease::BackOut, 0.8f), 1) << "back eases overshoot";
    // Hold keeps the old value right up to the next key, so even 0.99 of the way gives 0.
    EXPECT_EQ(applyEase(Ease::Hold, 0.99f), 0);
}

TEST(KeyFrames, FlagsAndImagesStepAtTheirKeys) {
    std::vector<Key<bool>> visible = {{5, false, Ease::Linear}, {10, true, Ease::Linear}};
    // Frame 0 lies before the first key and takes that key's value, which is false.
    EXPECT_EQ(sampleFlag(visible, 0), false);
    // Flags neither blend nor round: 9.9 still belongs to the key at 5, and the change comes
    // exactly at 10.
    EXPECT_EQ(sampleFlag(visible, 9.9f), false);
    EXPECT_EQ(sampleFlag(visible, 10), true);

    std::vector<Key<std::string>> images = {{0, "a.png", Ease::Linear}, {4, "b.png", Ease::Linear}};
    EXPECT_EQ(*sampleImage(images, 3), "a.png");
    EXPECT_EQ(*sampleImage(images, 4), "b.png");
    // Here null stands for having no keys.
    EXPECT_EQ(sampleImage({}, 4), nullptr);

    std::vector<Key<Point2>> points = {{0, {0, 0}, Ease::Linear}, {10, {10, -20}, Ease::Linear}};
    // Both axes move by the same fraction: half of 10 is 5, and half of -20 is -10.
    EXPECT_EQ(*samplePoint(points, 5), (Point2{5, -10}));
}

}  // namespace
}  // namespace engine::layout
