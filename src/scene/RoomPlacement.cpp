#include "scene/RoomPlacement.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "model/PlacementNodes.h"

void RoomPlacement::bind(engine::Node* roomRoot) {
    const int roomPlace = getPlacementObjectRoomIndex();
    const int windowPlace = getPlacementObjectWindowIndex();
    for (int place = 0; place < kPlaceCount; ++place) {
        for (int option = 0; option < kOptionCount; ++option) {
            // One picture node shows every choice of the room and of the window.
            const std::string name = getPlacementNodeName(place, option);
            if (name.empty()) continue;
            engine::Node*& node = nodes_[std::size_t(place)][std::size_t(option)];
            node = roomRoot->findDescendantByName(name);
            const bool goods = place != roomPlace && place != windowPlace;
            if (node && goods) node->setVisible(false);
            if (!node && goods) {
                engine::logError("main_room_layer.csb: no node \"%s\"; that goods is not shown", name.c_str());
            }
            if (!node && !goods) engine::logError("main_room_layer.csb: no %s", name.c_str());
        }
    }
}

int RoomPlacement::showPicture(engine::Node* node, int place, int shown, const char* pathFormat) {
    const int chosen = getPlacementObjectIndex(place);
    if (chosen == shown || chosen < 0) return shown;
    // A picture that cannot be loaded is logged once: the index counts as shown either way.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setTexture(engine::formatString(pathFormat, getPlacementObjectType(place, chosen)));
    }
    return chosen;
}

void RoomPlacement::update() {
    const int roomPlace = getPlacementObjectRoomIndex();
    const int windowPlace = getPlacementObjectWindowIndex();
    for (int place = 0; place < kPlaceCount; ++place) {
        const int chosen = getPlacementObjectIndex(place);
        const bool always = place == roomPlace || place == windowPlace;
        for (int option = 0; option < kOptionCount; ++option) {
            if (engine::Node* node = nodes_[std::size_t(place)][std::size_t(option)]) {
                node->setVisible(always || option == chosen);
            }
        }
    }
    shownRoom_ = showPicture(nodes_[std::size_t(roomPlace)][0], roomPlace, shownRoom_, "image_ext/bg/room/room%02d.png");
    shownWindow_ =
        showPicture(nodes_[std::size_t(windowPlace)][0], windowPlace, shownWindow_, "image_ext/bg/window/window%02d.png");
}
