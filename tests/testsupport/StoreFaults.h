#pragma once
// Failures of a real SQLite store, injected from outside the way a full disk or a broken file
// would show them to the game.

#include <string>

namespace testsupport {

// From now on every write of `key` into the store file at `path` fails (a trigger aborts it),
// so the batch that holds it is rolled back. False when the file cannot be changed.
bool refuseWritesOf(const std::string& path, const std::string& key);

}  // namespace testsupport
