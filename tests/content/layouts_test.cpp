// Every layout the game loads is there, loads without a complaint, holds every node the code
// looks up with the kind the code uses it as, every animation and event frame the code plays
// and listens to, and keeps its buttons on screen, finger-sized and apart.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/config/Common.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "support/ContentEngine.h"
#include "support/ContentManifest.h"
#include "util/SimpleXmlParser.h"

namespace content_test {
namespace {

// The smallest side of anything a finger must hit, in design points (720 across).
constexpr float kFingerSize = 76;

// Searches depth first: a child is compared before its own subtree, and that subtree is finished
// before the next sibling. With several nodes of one name, one deep inside the first child
// therefore wins over a later direct child. The parent itself is never a match.
const engine::Node* findDescendant(const engine::Node* parent, const std::string& name) {
    for (const engine::Node* child : parent->getChildren()) {
        if (child->getName() == name) return child;
        if (const engine::Node* found = findDescendant(child, name)) return found;
    }
    return nullptr;
}

// "a//b/c": a anywhere under root (a leading "/": a direct child of root), b anywhere under a,
// c a direct child of b.
const engine::Node* findPath(const engine::Node* root, const std::string& path) {
    const engine::Node* node = root;
    std::size_t at = 0;
    bool direct = false;
    if (path.starts_with("/")) {
        direct = true;
        at = 1;
    }
    // For "a//b/c": "a" is sought anywhere, the "//" at 1 clears direct and moves at to 3, "b" is
    // sought anywhere below a, the single "/" at 4 sets direct and moves at to 5, and "c" must be
    // a child of b. A step that finds nothing makes node null, which ends the loop and is
    // returned.
    while (node && at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::string name = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        node = direct ? node->getChildByName(name) : findDescendant(node, name);
        if (slash == std::string::npos) break;
        direct = path.compare(slash, 2, "//") != 0;
        at = slash + (direct ? 1 : 2);
    }
    return node;
}

// Asks by dynamic_cast, so a derived class also passes for its base: a Layout counts as a "Widget"
// too. A kind not listed here is a failure of its own, so a misspelt manifest entry cannot slip
// through.
bool hasKind(const engine::Node* node, const std::string& kind) {
    if (kind == "Node") return true;
    if (kind == "Sprite") return dynamic_cast<const engine::Sprite*>(node);
    if (kind == "Text") return dynamic_cast<const engine::ui::Text*>(node);
    if (kind == "Button") return dynamic_cast<const engine::ui::Button*>(node);
    if (kind == "ImageView") return dynamic_cast<const engine::ui::ImageView*>(node);
    if (kind == "Panel") return dynamic_cast<const engine::ui::Layout*>(node);
    if (kind == "ListView") return dynamic_cast<const engine::ui::ListView*>(node);
    if (kind == "PageView") return dynamic_cast<const engine::ui::PageView*>(node);
    if (kind == "Widget") return dynamic_cast<const engine::ui::Widget*>(node);
    ADD_FAILURE() << "the manifest names an unknown kind " << kind;
    return false;
}

// Every layout entry of the manifest, patterns expanded: (file, its entry).
std::vector<std::pair<std::string, nlohmann::json>> manifestLayouts() {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const auto& [pattern, entry] : manifest()["layouts"].items()) {
        // Each path gets its own copy of the entry. A path matched by two patterns appears twice,
        // once with each entry.
        for (const std::string& path : expandPattern(pattern)) out.emplace_back(path, entry);
    }
    return out;
}

// Fixture for the layout tests. They load a file with show, skip it when the result is false,
// since show has already recorded the failure, and then inspect the node tree or play the
// timeline.
class ContentLayouts : public ContentEngineTest {
protected:
    // Loads a file into a fresh running scene; null (a test failure) when it cannot be loaded.
    engine::layout::LoadedLayout show(const std::string& path) {
        engine::layout::LoadedLayout loaded = engine::layout::loadLayout(path);
        if (!loaded) {
            ADD_FAILURE() << "cannot load " << path;
            return loaded;
        }
        // A new scene for every file, so each layout is measured in a scene that holds nothing
        // else.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(loaded.node);
        driver().runScene(scene);
        return loaded;
    }
};

TEST_F(ContentLayouts, EveryLayoutLoadsWithoutAComplaint) {
    // The set joins the manifest's layouts with those found on disk, so each is loaded once. A
    // layout that is named but has no file is still tried, and fails.
    std::set<std::string> paths;
    for (const auto& [path, entry] : manifestLayouts()) paths.insert(path);
    for (const std::string& path : contentFilesUnder("cs", ".csb")) paths.insert(path);
    EXPECT_GE(paths.size(), 40u);
    for (const std::string& path : paths) {
        engine::layout::LoadedLayout loaded = engine::layout::loadLayout(path);
        EXPECT_TRUE(loaded) << path;
        // Taken after each load, so that a complaint is reported under the file that caused it.
        for (const std::string& complaint : takeComplaints()) ADD_FAILURE() << path << ": " << complaint;
    }
}

TEST_F(ContentLayouts, NamedNodesExistWithTheKindTheCodeUses) {
    for (const auto& [path, entry] : manifestLayouts()) {
        if (!entry.contains("nodes")) continue;
        engine::layout::LoadedLayout loaded = show(path);
        if (!loaded) continue;
        for (const auto& [pattern, kind] : entry["nodes"].items()) {
            // Node paths may hold patterns as well, so one manifest line can ask for a numbered
            // row of nodes.
            for (const std::string& node : expandPattern(pattern)) {
                const engine::Node* found = findPath(loaded.node, node);
                if (!found) {
                    ADD_FAILURE() << path << " has no node " << node;
                } else {
                    EXPECT_TRUE(hasKind(found, kind.get<std::string>())) << path << ": " << node << " is not a " << kind;
                }
            }
        }
        for (const auto& name : entry.value("ownParent", nlohmann::json::array())) {
            // the panel moves this button's parent: it must be a node of its own, not the root
            const engine::Node* button = findPath(loaded.node, name.get<std::string>());
            ASSERT_TRUE(button) << path << ": " << name;
            const engine::Node* parent = button->getParent();
            // A button directly under the root would take the whole layout along when its parent
            // moves, and a second child of the parent would move with the button.
            EXPECT_TRUE(parent != loaded.node && parent->getChildrenCount() == 1)
                << path << ": " << name << " shares the node that is moved with it";
        }
    }
}

TEST_F(ContentLayouts, NamedAnimationsExistAndFireTheirEventFrames) {
    for (const auto& [path, entry] : manifestLayouts()) {
        if (!entry.contains("animations")) continue;
        engine::layout::LoadedLayout loaded = show(path);
        if (!loaded) continue;
        for (const auto& name : entry["animations"]) {
            EXPECT_TRUE(loaded.timeline->hasAnimation(name)) << path << " has no animation " << name;
        }
        // Kept in a named variable because items() only refers to the object; a temporary would be
        // gone before the loop runs. Without "events" the object is empty and no animation is
        // played.
        const nlohmann::json eventsByAnimation = entry.value("events", nlohmann::json::object());
        for (const auto& [animation, events] : eventsByAnimation.items()) {
            // A multiset, so that an event fired twice counts 2 and fails; a set would hide the
            // repeat.
            std::multiset<std::string> fired;
            // Set anew for each animation, because the handler refers to the fired of this pass.
            loaded.timeline->setFrameEventHandler(
                [&](const std::string& event, engine::Node*) { fired.insert(event); });
            // Played without looping, since a second round would fire the events again.
            ASSERT_TRUE(loaded.timeline->play(animation, false)) << path << ": " << animation;
            // Steps two past the length, so that an event on the very last frame is passed too: a
            // length of 30 is stepped by 32.
            driver().step(loaded.timeline->getAnimationDuration(animation) + 2);
            for (const auto& event : events) {
                EXPECT_EQ(fired.count(event.get<std::string>()), 1u)
                    << path << ": playing " << animation << " once should fire " << event << " once";
            }
        }
    }
}

struct Target {
    std::string name;
    engine::Rect box;
};

// A node's own flag is not enough, since a hidden ancestor hides it as well. The walk goes up and
// stops before root, whose own flag is not looked at.
bool shownInTree(const engine::Node* node, const engine::Node* root) {
    for (; node && node != root; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// What a finger can press: buttons, and touchable panels smaller than the whole layout (a
// touchable backdrop that covers everything is there to swallow touches, not to be pressed).
std::vector<Target> touchTargets(const engine::Node* root) {
    std::vector<Target> out;
    const engine::Size whole = root->getContentSize();
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        for (const engine::Node* child : node->getChildren()) {
            // The continue comes before visit, so nothing inside a scroll view is looked at
            // either.
            if (dynamic_cast<const engine::ui::ScrollView*>(child)) continue;  // items come from code
            const auto* widget = dynamic_cast<const engine::ui::Widget*>(child);
            const bool button = dynamic_cast<const engine::ui::Button*>(child) != nullptr;
            // widget is null for a plain node, so it may only be used after the Layout cast has
            // succeeded. In a layout of 720 x 1280, a panel of 720 x 1280 is a backdrop and not a
            // target, while one of 600 x 300 is.
            const bool panel = dynamic_cast<const engine::ui::Layout*>(child) && widget->isTouchEnabled() &&
                               child->getContentSize().width * child->getContentSize().height <
                                   whole.width * whole.height;
            if ((button || panel) && shownInTree(child, root)) out.push_back({child->getName(), child->getWorldBoundingBox()});
            // Runs for targets and non-targets alike. A button inside a touchable panel is
            // therefore listed beside that panel, and the two count as overlapping.
            visit(child);
        }
    };
    visit(root);
    return out;
}

TEST_F(ContentLayouts, ButtonsAreOnScreenFingerSizedAndApart) {
    for (const std::string& path : contentFilesUnder("cs", ".csb")) {
        engine::layout::LoadedLayout loaded = show(path);
        if (!loaded) continue;
        ASSERT_TRUE(loaded.timeline) << path << ": a cat without its timeline";
        const engine::Size box = loaded.node->getContentSize();
        const auto targets = touchTargets(loaded.node);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const engine::Rect& r = targets[i].box;
            // The layout's own box is taken to start at (0, 0); half a point is allowed for
            // rounding.
            EXPECT_TRUE(r.getMinX() >= -0.5f && r.getMinY() >= -0.5f && r.getMaxX() <= box.width + 0.5f &&
                        r.getMaxY() <= box.height + 0.5f)
                << path << ": " << targets[i].name << " reaches outside the layout's " << box.width << "x" << box.height;
            // The smaller side decides: a button of 200 x 70 is too small although it is wide.
            EXPECT_GE(std::min(r.size.width, r.size.height), kFingerSize)
                << path << ": " << targets[i].name << " is " << r.size.width << "x" << r.size.height;
            // Starting at i + 1 compares each pair once and no target with itself.
            for (std::size_t j = i + 1; j < targets.size(); ++j) {
                const engine::Rect& o = targets[j].box;
                // The overlap is the nearer right edge minus the farther left edge: 100 to 200 and
                // 195 to 300 give 5, while targets that stand apart give a negative number. It
                // takes more than 1 point on both axes to count, so buttons that share an edge
                // pass.
                const float overlapX = std::min(r.getMaxX(), o.getMaxX()) - std::max(r.getMinX(), o.getMinX());
                const float overlapY = std::min(r.getMaxY(), o.getMaxY()) - std::max(r.getMinY(), o.getMinY());
                EXPECT_FALSE(overlapX > 1 && overlapY > 1)
                    << path << ": " << targets[i].name << " and " << targets[j].name << " overlap";
            }
        }
    }
}

TEST_F(ContentLayouts, WholeScreenLayoutsKeepWhatTheyShowOnScreen) {
    for (const std::string& path : contentFilesUnder("cs", ".csb")) {
        engine::layout::LoadedLayout loaded = show(path);
        if (!loaded) continue;
        ASSERT_TRUE(loaded.timeline) << path << ": a cat without its timeline";
        const engine::Size box = loaded.node->getContentSize();
        // Smaller layouts are put somewhere by code, so their own coordinates say nothing about
        // the screen.
        if (box.width != 720 || box.height != 1280) continue;
        std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
            // hidden nodes too: the code shows them when their moment comes
            for (const engine::Node* child : node->getChildren()) {
                if (dynamic_cast<const engine::ui::ScrollView*>(child)) continue;  // clips its own items
                // A plain node is only a holder and is not measured, but its children still are.
                const bool shows = dynamic_cast<const engine::Sprite*>(child) || dynamic_cast<const engine::ui::Widget*>(child);
                const engine::Rect r = child->getWorldBoundingBox();
                // A box without width, such as that of a text with nothing in it, covers nothing.
                if (shows && r.size.width > 0) {
                    // The limits are the 720 x 1280 screen with one point of slack on each side.
                    EXPECT_TRUE(r.getMinX() >= -1 && r.getMinY() >= -1 && r.getMaxX() <= 721 && r.getMaxY() <= 1281)
                        << path << ": " << child->getName() << " reaches off the screen (" << r.getMinX() << ", "
                        << r.getMinY() << ") to (" << r.getMaxX() << ", " << r.getMaxY() << ")";
                }
                visit(child);
            }
        };
        visit(loaded.node);
    }
}

// The heads-up counter board and the menu bar stay in sight over every menu panel and every
// screen opened from one: a panel (a layout's "panel_bg") keeps to the band between them, so
// that none cuts across the bar's buttons, their "new" marks or the board.
TEST_F(ContentLayouts, PanelsKeepBetweenTheCounterBoardAndTheMenuBar) {
    // Returns the box and not the node. When the layout or the node is missing, it records a
    // failure and returns an empty box, so the test goes on.
    const auto boxOf = [this](const std::string& path, const std::string& name) {
        engine::layout::LoadedLayout loaded = show(path);
        const engine::Node* node = loaded ? findDescendant(loaded.node, name) : nullptr;
        EXPECT_TRUE(node) << path << ": no " << name;
        return node ? node->getWorldBoundingBox() : engine::Rect();
    };
    // y grows upwards, so the band runs from the bar's largest y to the board's smallest.
    const float barTop = boxOf(Common::getLayoutDirLanguage("main_ui_layer.csb"), "menu_bar").getMaxY();
    const float boardBottom = boxOf(Common::getLayoutDirLanguage("kedama_board_layer.csb"), "board").getMinY();
    int panels = 0;
    for (const std::string& path : contentFilesUnder("cs", ".csb")) {
        engine::layout::LoadedLayout loaded = show(path);
        // Only a direct child of the root counts, unlike the search in boxOf; a "panel_bg" deeper
        // down is not looked at.
        const engine::Node* panel = loaded ? loaded.node->getChildByName("panel_bg") : nullptr;
        if (!panel) continue;
        ++panels;
        const engine::Rect box = panel->getWorldBoundingBox();
        EXPECT_TRUE(box.getMinY() >= barTop - 0.5f && box.getMaxY() <= boardBottom + 0.5f)
            << path << ": its panel reaches from " << box.getMinY() << " to " << box.getMaxY()
            << ", beyond the menu bar's top (" << barTop << ") or the counter board's bottom (" << boardBottom << ")";
    }
    // If the name "panel_bg" were changed in the layouts, every file would be skipped and the test
    // would pass without this.
    EXPECT_GT(panels, 0) << "no layout holds a panel";
}

// The contact sheet and the gallery show a cat by its layout's box, and the room places it by
// that box: every part the cat shows, in every frame of its timeline, stays inside. The bottom
// edge is the floor under the feet; the boxes of a swaying tail and of the shadow may dip below
// it, into the floor, where nothing cuts them off.
TEST_F(ContentLayouts, CatsStayInsideTheirBoxInEveryFrame) {
    for (const std::string& path : expandPattern("cs/common/cat{01..15}.csb")) {
        engine::layout::LoadedLayout loaded = show(path);
        if (!loaded) continue;
        ASSERT_TRUE(loaded.timeline) << path << ": a cat without its timeline";
        const engine::Size box = loaded.node->getContentSize();
        // Starts inside out, so that the first box measured replaces all four values.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        // The last frame is included, as its pose is shown too.
        for (int frame = 0; frame <= loaded.timeline->getDuration(); ++frame) {
            // Sets the pose directly, without stepping the driver, so no frame can be skipped.
            loaded.timeline->applyFrame(frame);
            std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
                for (const engine::Node* child : node->getChildren()) {
                    // Leaves out the hidden node with its whole subtree: what is not drawn in this
                    // frame may lie anywhere.
                    if (!child->isVisible()) continue;
                    if (dynamic_cast<const engine::Sprite*>(child)) {
                        const engine::Rect r = child->getWorldBoundingBox();
                        minX = std::min(minX, r.getMinX());
                        minY = std::min(minY, r.getMinY());
                        maxX = std::max(maxX, r.getMaxX());
                        maxY = std::max(maxY, r.getMaxY());
                    }
                    visit(child);
                }
            };
            visit(loaded.node);
        }
        // With no sprite measured, minX is still 1e9 and maxX -1e9, and the box check below would
        // pass by itself.
        ASSERT_LT(minX, maxX) << path << ": no part of the cat was measured";
        // minY is reported but not checked, since parts may reach below the floor.
        EXPECT_TRUE(minX >= 0 && maxX <= box.width && maxY <= box.height)
            << path << ": the cat reaches from (" << minX << ", " << minY << ") to (" << maxX << ", " << maxY
            << "), its box is " << box.width << " x " << box.height;
    }
}

// The same rule as for buttons: more than one point on both axes, so boxes that only touch are
// apart.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > 1 &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > 1;
}

// Half a point of slack on each side, so that rounding does not count as sticking out.
bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// The texts a textFits entry names: given ones, or the values of table keys (rows and dict).
std::vector<std::string> samplesOf(const nlohmann::json& entry, const engine::FileUtils& files) {
    std::vector<std::string> out;
    for (const auto& t : entry.value("texts", nlohmann::json::array())) out.push_back(t.get<std::string>());
    // Fixed texts and a table may be combined; an entry without a table is finished here.
    if (!entry.contains("table")) return out;
    util::SimpleXmlParser parser;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(parser.loadXml(entry["table"].get<std::string>(), files));
    const util::XmlElement root = parser.getRootElement();
    // A missing key would give an empty text, which fits anywhere: it is a fault of its own.
    const auto take = [&out, &entry](util::XmlElement element, const nlohmann::json& key) {
        std::string text = util::SimpleXmlParser::getString(element, key.get<std::string>().c_str(), "");
        EXPECT_FALSE(text.empty()) << entry["table"] << ": no text under " << key;
        if (!text.empty()) out.push_back(std::move(text));
    };
    for (const auto& key : entry.value("dictKeys", nlohmann::json::array())) {
        take(util::SimpleXmlParser::getChildElement(root, "dict"), key);
    }
    int rows = 0;
    // Starts at the first "filter" child and follows its siblings, taking every row key from each:
    // 3 rows with 2 keys give 6 samples.
    for (util::XmlElement row = util::SimpleXmlParser::getChildElement(root, "filter"); row; row = row.nextSibling()) {
        ++rows;
        for (const auto& key : entry.value("rowKeys", nlohmann::json::array())) take(row, key);
    }
    if (entry.contains("rowKeys")) {
        // Asked only when row keys are given, since an entry may use nothing but the dict or fixed
        // texts.
        EXPECT_GT(rows, 0) << entry["table"] << ": no rows";
    }
    return out;
}

TEST_F(ContentLayouts, TextsTheCodeShowsFitTheirPlace) {
    for (const auto& entry : manifest()["textFits"]) {
        const std::string path = entry["layout"].get<std::string>();
        engine::layout::LoadedLayout loaded = show(path);
        if (!loaded) continue;
        const auto samples = samplesOf(entry, files());
        // Without samples the loops below would check nothing and the layout would pass.
        ASSERT_FALSE(samples.empty()) << path;
        for (const std::string& name : expandPattern(entry["node"].get<std::string>())) {
            // findPath hands out const nodes, but setString needs to change the text. The cast
            // gives null both for a missing node and for one of another kind.
            auto* text = dynamic_cast<engine::ui::Text*>(const_cast<engine::Node*>(findPath(loaded.node, name)));
            ASSERT_TRUE(text) << path << ": no text " << name;
            const engine::Node* inside = entry.contains("inside") ? findPath(loaded.node, entry["inside"]) : nullptr;
            if (entry.contains("inside")) {
                ASSERT_TRUE(inside) << path << ": no node " << entry["inside"];
            }
            std::vector<const engine::Node*> others;
            for (const auto& pattern : entry.value("apartFrom", nlohmann::json::array())) {
                for (const std::string& other : expandPattern(pattern.get<std::string>())) {
                    // A node that is not found is recorded as a failure but stays in the list as
                    // null, which the loop further down has to skip.
                    others.push_back(findPath(loaded.node, other));
                    EXPECT_TRUE(others.back()) << path << ": no node " << other;
                }
            }
            // Read once, before any sample is set, and used as the fixed limit for all of them.
            const engine::Size area = text->getTextAreaSize();
            for (const std::string& sample : samples) {
                // Each sample replaces the one before in the same node, so everything measured
                // below must come after this line.
                text->setString(sample);
                // With both sides given, the text is held to the area's height; without them there
                // is no area to run out of.
                if (area.width > 0 && area.height > 0) {
                    EXPECT_LE(text->getAutoRenderSize().height, area.height)
                        << path << ": \"" << sample << "\" runs out of " << name << "'s area";
                }
                // A text that shrinks to fit stays readable at the largest value it shows.
                EXPECT_GE(text->getShownFontSize(), entry.value("smallestSize", 0.0f))
                    << path << ": \"" << sample << "\" in " << name << " shrinks to " << text->getShownFontSize();
                // Only a text that shrinks is held to the area's width, since one that wraps is
                // checked by its height.
                if (text->isShrinkToFit() && area.width > 0) {
                    EXPECT_LE(text->getAutoRenderSize().width, area.width)
                        << path << ": \"" << sample << "\" is wider than " << name << "'s area";
                }
                // With an area the box is the area, where the text may wrap to any width.
                const engine::Rect box = text->getWorldBoundingBox();
                if (inside) {
                    EXPECT_TRUE(contains(inside->getWorldBoundingBox(), box))
                        << path << ": \"" << sample << "\" in " << name << " sticks out of " << entry["inside"];
                }
                for (const engine::Node* other : others) {
                    if (other) {
                        EXPECT_FALSE(overlaps(box, other->getWorldBoundingBox()))
                            << path << ": \"" << sample << "\" in " << name << " runs into " << other->getName();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace content_test
