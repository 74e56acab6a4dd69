/*
 * Maps a slot and option to a node name; the existence check comes first, so later lookups see
 * only valid pairs. Type 3 at place 7 gives goods03_07.
 */
#include "model/PlacementNodes.h"

#include <cstdio>

#include "model/GameData.h"

std::string getPlacementNodeName(int slot, int option) {
    if (!isExistPlacementObject(slot, option)) return {};
    if (slot == getPlacementObjectRoomIndex()) return option == 0 ? "bg01" : "";
    if (slot == getPlacementObjectWindowIndex()) return option == 0 ? "window01" : "";
    char name[32];
    std::snprintf(name, sizeof name, "goods%02d_%02d", getPlacementObjectType(slot, option),
                  getInstallationPlaceIndex(slot));
    return name;
}
