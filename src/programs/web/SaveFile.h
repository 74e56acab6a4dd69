#pragma once
// The save as a file the player carries between browsers: the running game's store copied into a
// file of its own, and the check a file must pass before it may replace the save. The check is
// the start's own: the store opens and every generation it holds decodes with the loaders the
// start uses, so a file that passes starts as that game and one that fails is never put in place.

#include <string>

namespace app::web {

// Saves the game record and copies every value of the store into a new store file at `path`.
// Empty on success, else why not (nothing is left at `path` then).
std::string exportSave(const std::string& path);

// Empty when the store file at `path` holds a game the start can load, else why not.
std::string unloadableSave(const std::string& path);

}  // namespace app::web
