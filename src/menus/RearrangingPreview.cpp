/*
 * Keeps a table of layout nodes by slot and option, with each node's resting position and scale,
 * and uses it to bring the room in line with a set of choices. The constructor fills the table
 * once; update then walks the slots, swapping a texture for the two background slots and showing,
 * hiding or jumping nodes for the goods slots. The previous choice is stored nowhere: a node's
 * visible flag tells what was shown before, so code elsewhere that changes it would mislead the
 * next update.
 */
#include "menus/RearrangingPreview.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "model/PlacementNodes.h"
#include "util/LayoutNodes.h"

namespace {

constexpr float kJumpDuration = 0.2f;
constexpr float kJumpHeight = 40.0f;
constexpr float kScaleDuration = 0.2f;
// Goods jump in from and out to this share of their size.
constexpr float kSmallScale = 0.9f;

}  // namespace

bool RearrangingPreview::isGoodsSlot(int slot) {
    return slot != getPlacementObjectRoomIndex() && slot != getPlacementObjectWindowIndex();
}

RearrangingPreview::RearrangingPreview(engine::Node* roomRoot, util::LayoutNodes& nodes) {
    for (int slot = 0; slot < GameData::kPlacementSlotCount; ++slot) {
        for (int option = 0; option < GameData::kPlacementOptionMax; ++option) {
            const std::string name = getPlacementNodeName(slot, option);
            if (name.empty()) continue;
            engine::Node* node = nodes.find(roomRoot, name);
            if (node == nullptr) continue;
            if (isGoodsSlot(slot)) node->setVisible(false);
            // Taken before any action runs on the node: settle and both jumps measure from these
            // values, so a reading made mid-jump would become the new resting place.
            options_[slot][option] = {node, node->getPosition(), node->getScaleX(), node->getScaleY()};
        }
    }
}

engine::Node* RearrangingPreview::getNode(int slot, int option) const {
    if (slot < 0 || slot >= GameData::kPlacementSlotCount) return nullptr;
    if (option < 0 || option >= GameData::kPlacementOptionMax) return nullptr;
    return options_[slot][option].node;
}

void RearrangingPreview::update(const Choices& choices, bool animate) {
    for (int slot = 0; slot < GameData::kPlacementSlotCount; ++slot) {
        const int choice = choices[slot];
        if (slot == getPlacementObjectRoomIndex()) {
            showBackground(slot, choice, "image_ext/bg/room/room%02d.png");
        } else if (slot == getPlacementObjectWindowIndex()) {
            showBackground(slot, choice, "image_ext/bg/window/window%02d.png");
        } else {
            updateGoodsSlot(slot, choice, animate);
        }
    }
}

void RearrangingPreview::showBackground(int slot, int choice, const char* pictureFormat) {
    // A background has one sprite, under option 0, whatever the choice is; the choice only selects
    // the picture. The cast also gives null for a missing node.
    auto* sprite = dynamic_cast<engine::Sprite*>(options_[slot][0].node);
    if (sprite == nullptr) return;
    sprite->setVisible(true);
    const int type = getPlacementObjectType(slot, choice);
    if (type == 0) return;  // nothing chosen yet: the layout's own picture
    // Type 3 in the room slot gives "image_ext/bg/room/room03.png".
    util::setSpriteTexture(sprite, engine::formatString(pictureFormat, type));
}

// At most one node of a slot is visible between calls, so one `old` pointer is enough. With option
// 0 visible, an animated choice of 2 jumps 2 in and hides 0 at once; a choice of -1 matches no
// option, so 0 jumps out.
void RearrangingPreview::updateGoodsSlot(int slot, int choice, bool animate) {
    const OptionNode* old = nullptr;
    bool shownNew = false;
    for (int option = 0; option < GameData::kPlacementOptionMax; ++option) {
        const OptionNode& entry = options_[slot][option];
        if (entry.node == nullptr) continue;
        const bool chosen = choice == option;
        if (entry.node->isVisible()) {
            if (chosen) {
                // This also cancels the Hide that ends jumpOut, which would make the chosen node
                // vanish a moment later. A jump in that is still running is cut short too.
                settle(entry);  // it may have been on its way out
            } else {
                old = &entry;
            }
        } else if (chosen) {
            if (animate) {
                jumpIn(entry);
                shownNew = true;
            } else {
                settle(entry);
                entry.node->setVisible(true);
            }
        }
    }
    if (old == nullptr) return;
    if (!animate || shownNew) {
        settle(*old);
        old->node->setVisible(false);
    } else {
        jumpOut(*old);
    }
}

void RearrangingPreview::settle(const OptionNode& option) {
    option.node->stopAllActions();
    option.node->setPosition(option.position);
    option.node->setScale(option.scaleX, option.scaleY);
}

// The steps run in sequence: 0.2 s of jumping on the spot, then 0.2 s of growing. Scaling each
// axis from its own value keeps a mirrored node mirrored: -1 starts at -0.9.
void RearrangingPreview::jumpIn(const OptionNode& option) {
    settle(option);
    option.node->setScale(option.scaleX * kSmallScale, option.scaleY * kSmallScale);
    option.node->setVisible(true);
    option.node->runAction(engine::Sequence::create(
        engine::JumpBy::create(kJumpDuration, engine::Vec2(0, 0), kJumpHeight, 1),
        engine::ScaleTo::create(kScaleDuration, option.scaleX, option.scaleY)));
}

// The node stays visible until the final Hide, so an update during the jump still finds it as the
// old one. It is left at the small scale, which the next settle undoes.
void RearrangingPreview::jumpOut(const OptionNode& option) {
    settle(option);
    option.node->runAction(engine::Sequence::create(
        engine::JumpBy::create(kJumpDuration, engine::Vec2(0, 0), kJumpHeight, 1),
        engine::ScaleTo::create(kScaleDuration, option.scaleX * kSmallScale, option.scaleY * kSmallScale),
        engine::Hide::create()));
}
