#pragma once
// Which node of the room's layout ("main_room_layer.csb") shows a placement option. The
// wallpaper and the window have one picture node each, their first option's, whose picture
// the other options change; every goods option has its own node, named after the goods number
// and the place's installation index. The room and the rearranging screen's preview both find
// their nodes through it.

#include <string>

// The node's name; empty when the option has no node of its own (or does not exist).
std::string getPlacementNodeName(int slot, int option);
