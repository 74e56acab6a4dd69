#pragma once
// Loads layout files (docs/layout-format.md) into node trees with their timelines.
//
//   engine::layout::LoadedLayout cat = engine::layout::loadLayout("cs/common/cat01.csb");
//   if (!cat) return false;          // logged already
//   container->addChild(cat.node);
//   cat.timeline->play("idol_joy", true);
//
// The node comes autoreleased: add it to the tree (or retain it) before the frame ends. Its
// timeline belongs to it and is valid while it lives. Files are read through the director's
// file utilities. A missing or malformed file is a logged error and a null result.

#include <string>

#include "engine/layout/LayoutDescription.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace engine::layout {

// The root node of a loaded file: a plain node that owns the file's timeline.
class LayoutRoot : public Node {
public:
    static LayoutRoot* create();
    ~LayoutRoot() override;

    Timeline* getTimeline() const { return timeline_.get(); }
    void setTimeline(Timeline* timeline);
    const std::string& getSourcePath() const { return sourcePath_; }
    void setSourcePath(const std::string& path) { sourcePath_ = path; }

    // Clean-up stops the timeline for good, with the node's other schedules.
    void cleanup() override;
    std::string getDescription() const override;

protected:
    LayoutRoot() = default;

private:
    RefPtr<Timeline> timeline_;
    std::string sourcePath_;
};

struct LoadedLayout {
    LayoutRoot* node = nullptr;
    Timeline* timeline = nullptr;
    explicit operator bool() const { return node != nullptr; }
};

// Null node and timeline (logged) when the file is missing or not a layout.
LoadedLayout loadLayout(const std::string& path);
// The node alone; null when the file cannot be loaded.
Node* loadNode(const std::string& path);
// Builds a tree from a description already read; nested files are loaded by path.
LoadedLayout buildLayout(const LayoutDesc& desc, const std::string& sourceName);
// The timeline of a loaded file's root (also of a nested file's root); null for other nodes.
Timeline* getTimeline(const Node* node);

}  // namespace engine::layout
