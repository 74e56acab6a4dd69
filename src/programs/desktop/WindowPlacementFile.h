#pragma once
// The game window's place between runs: one small text file, window.txt in the program's
// settings folder ($XDG_CONFIG_HOME/hairball), kept apart from the save. Lines of `key value`:
//
//   x 120
//   y 64
//   width 559
//   height 994
//   fullscreen 0
//
// A missing file is the first run; a damaged one is logged and ignored (the window opens in
// the middle of the screen), never fatal.

#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/WindowPlacement.h"

namespace app {

std::string windowPlacementPath(const std::string& configFolder);
std::optional<engine::WindowPlacement> parseWindowPlacement(std::string_view text);
std::string formatWindowPlacement(const engine::WindowPlacement& place);
// Nothing when the file is missing or damaged (logged).
std::optional<engine::WindowPlacement> readWindowPlacement(const std::string& path);
// Makes the folder; false (logged) when it cannot be written.
bool writeWindowPlacement(const std::string& path, const engine::WindowPlacement& place);

}  // namespace app
