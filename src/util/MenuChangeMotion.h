#pragma once
// The motion of a screen opening over the game and closing again, as the popups and the
// rearranging screen share it: opening, the screen grows from the menu-change scale to full
// size while its fading nodes fade in; closing, it shrinks back while they fade out, then the
// close callback runs and the screen leaves its parent. Both take the configuration's
// menu-change duration. Null fading nodes are skipped.

#include <functional>
#include <initializer_list>

namespace engine {
class Node;
}

namespace util {

void runMenuOpenMotion(engine::Node& screen, std::initializer_list<engine::Node*> fading);

// `done` runs when the first fading node (or, with none, the screen) has faded out.
void runMenuCloseMotion(engine::Node& screen, std::initializer_list<engine::Node*> fading,
                        std::function<void()> done);

// Runs the close callback, then removes the screen from its parent (if the callback did not),
// keeping the screen alive meanwhile: the callback may add the next screen or remove this one.
void finishMenuClose(engine::Node& screen, const std::function<void()>& callback);

}  // namespace util
