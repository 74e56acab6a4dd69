#pragma once
// The rearranging screen: a live preview of the room above a board with one button per
// placement slot (wallpaper, window, the ten goods places) and a horizontal list of the chosen
// slot's options. Choices are made on a working copy; only OK writes them into the record's
// placement (the next save stores them), cancel drops them. Rooms 2 to 4 are locked until the
// player watches an ad for them (the reward manager unlocks them and takes the lock mark off
// the list item); rooms 5 and 6 appear after four ads of their reward-shop item. Opened from
// the game menu with a close callback; it closes with a fade and shrink, then removes itself.
// Each list item is named after its option ("option_N"; "option_none" for the empty place), so
// scripted sessions can choose one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"
#include "menus/RearrangingPreview.h"
#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine

class RearrangingLayer : public util::ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    // Null (logged) when a layout cannot be loaded.
    static RearrangingLayer* create();
    ~RearrangingLayer() override;

    // Replaces the previous callback.
    void setCloseCallback(CloseCallback callback) { closeCallback_ = std::move(callback); }

    // Rebuilds the option list for the chosen slot.
    void setupListView();
    // Appends one option item: its icon, flipped or not, tagged with the option (-1: nothing).
    void addListView(const std::string& iconPath, int tag, bool flip, bool touchable);
    void addListViewEnable(const std::string& iconPath, int tag, bool flip);
    // The question mark of an option not yet earned; it cannot be chosen.
    void addListViewDisable(int tag);
    // Brings the preview in line with the working choices.
    void updatePlacementObject(bool animate);
    // Writes the working choices into the record's placement, all slots.
    void updateGameData();
    void startOpenAction();
    // Once: fade and shrink, then the close callback and removal.
    void startCloseAction();
    // The yes of a locked room's offer: asks the publisher for the room's ad.
    void RoomShowAD(engine::EventCustom* event);

    void onEnter() override;

    int getChosenSlot() const { return chosenSlot_; }
    const RearrangingPreview::Choices& getWorkingChoices() const { return choices_; }
    const RearrangingPreview& getPreview() const { return *preview_; }

protected:
    RearrangingLayer() = default;
    bool init() override;

private:
    void onSlotTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onItemTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void chooseOption(engine::Node* item, int option);
    // The offer to watch an ad for locked room 1 to 3; the choice stays as it was.
    void offerRoom(int room);
    void showBoard();

    CloseCallback closeCallback_;
    util::MultipleButtonsChecker checker_;
    std::unique_ptr<RearrangingPreview> preview_;
    RearrangingPreview::Choices choices_{};
    engine::Size listSize_;
    engine::Node* board_ = nullptr;
    bool boardShown_ = false;
    std::vector<engine::ui::Widget*> slotButtons_;
    // The frames of the items in the list now (a rebuild drops the old ones with their items).
    std::vector<engine::Sprite*> frameSprites_, chosenFrameSprites_;
    int chosenSlot_ = 0;
    engine::ui::ListView* optionList_ = nullptr;
    engine::Node* previewRoot_ = nullptr;
    engine::Node* screenRoot_ = nullptr;
    bool closing_ = false;
    engine::RefPtr<engine::EventListenerCustom> roomAdListener_;
};
