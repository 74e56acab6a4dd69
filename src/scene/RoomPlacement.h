#pragma once
// RoomPlacement: the room's furnishing as the record's placement says. It holds, per place
// (0 room, 1 window, 2 to 11 goods places) and option (0 to 14), the node that shows that
// option, found once in the room's layout; every update shows the chosen goods of each place,
// hides the others, and gives the wallpaper and the window the chosen pictures.
//
// Node handles point into the room's layout and stay valid while the room lives. A goods node
// the layout lacks is logged once and that option is simply not shown.

#include <array>

#include "model/GameData.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class RoomPlacement {
public:
    static constexpr int kPlaceCount = GameData::kPlacementSlotCount;
    static constexpr int kOptionCount = GameData::kPlacementOptionMax;

    // Finds the nodes under `roomRoot` and hides every goods node.
    void bind(engine::Node* roomRoot);
    // Shows the chosen options and swaps the room and window pictures when their choice changed.
    void update();

    engine::Node* getNode(int place, int option) const { return nodes_[std::size_t(place)][std::size_t(option)]; }
    int getShownRoomIndex() const { return shownRoom_; }
    int getShownWindowIndex() const { return shownWindow_; }

private:
    // Gives the picture node the picture of the place's chosen option when the choice changed;
    // returns the index now shown.
    static int showPicture(engine::Node* node, int place, int shown, const char* pathFormat);

    std::array<std::array<engine::Node*, kOptionCount>, kPlaceCount> nodes_{};
    int shownRoom_ = -1;
    int shownWindow_ = -1;
};
