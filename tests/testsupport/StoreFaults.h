#pragma once
// Failures of a real SQLite store, injected from outside the way a full disk or a broken file
// would show them to the game: each refusal is a trigger in the file that aborts the statement,
// so the batch that holds it is rolled back. Every function is false when the file cannot be
// changed.

#include <string>

namespace testsupport {

// From now on every write of `key` into the store file at `path` fails.
bool refuseWritesOf(const std::string& path, const std::string& key);
// From now on every write and every removal of any key fails, until allowWrites(path).
bool refuseAllWrites(const std::string& path);
// Takes back every refusal made on the file at `path`.
bool allowWrites(const std::string& path);

}  // namespace testsupport
