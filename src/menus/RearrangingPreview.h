#pragma once
// The live room of the rearranging screen: the room layout's wallpaper, window and every goods
// node a placement slot offers, brought in line with a set of working choices.
//
// The nodes belong to the room layout, a child of the screen: the handles stay valid while the
// screen lives. A goods that comes into a place jumps in and grows; one leaving an emptied place
// jumps and shrinks away; one replaced by another is hidden at once. A node caught mid-jump
// by a new choice is put back where and how large the layout has it first.

#include <array>
#include <string>

#include "engine/base/Geometry.h"
#include "model/GameData.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace util {
class LayoutNodes;
}

class RearrangingPreview {
public:
    using Choices = std::array<int, GameData::kPlacementSlotCount>;

    // Takes the nodes of every option from the room layout below `roomRoot` and hides the goods
    // nodes; a node the layout lacks is logged (once) by `nodes` and left out.
    RearrangingPreview(engine::Node* roomRoot, util::LayoutNodes& nodes);

    // Shows each slot's chosen option (-1: nothing); `animate` selects the jumps.
    void update(const Choices& choices, bool animate);

    // The node of an option; null where the slot has no such option or the layout no node.
    engine::Node* getNode(int slot, int option) const;

    static bool isGoodsSlot(int slot);

private:
    struct OptionNode {
        engine::Node* node = nullptr;
        engine::Vec2 position;
        float scaleX = 1, scaleY = 1;
    };

    void showBackground(int slot, int choice, const char* pictureFormat);
    void updateGoodsSlot(int slot, int choice, bool animate);
    // Stops a running jump and puts the node back as the layout has it.
    static void settle(const OptionNode& option);
    static void jumpIn(const OptionNode& option);
    static void jumpOut(const OptionNode& option);

    std::array<std::array<OptionNode, GameData::kPlacementOptionMax>, GameData::kPlacementSlotCount> options_{};
};
