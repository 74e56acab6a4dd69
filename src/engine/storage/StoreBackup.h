#pragma once
// Copies of a store file made with SQLite's online backup, for players who move or keep their
// game. The copy is one committed state of the source even while a running game writes to it
// (a step of the copy and a save of the game wait for each other; the copy starts again when
// the source changes under it), so a backup is never torn.

#include <string>

namespace engine {

// Backs up the store at `from` into the new file `to`. Fails (message set, nothing written) when
// `from` is not a sound store or `to` already exists.
bool backupStore(const std::string& from, const std::string& to, std::string& message);

// Puts the backup at `from` in place of the store at `to` (created when missing). Fails
// (message set, `to` unchanged) when the backup is not a sound store or `to` exists and is not
// a store. A game holding `to` open reads the restored values from its next read on.
bool restoreStore(const std::string& from, const std::string& to, std::string& message);

}  // namespace engine
