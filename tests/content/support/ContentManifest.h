#pragma once
// The content manifest (tools/content/manifest.json): what the game's code loads from the
// content folder. Names in it may hold patterns: "{a..b}" is a range, zero-padded to the width
// of `a` ("{01..15}"), and "{x,y,z}" a choice (an empty choice is allowed: "{,_fat}"). An entry
// naming "{language}" is read as one entry for each of the manifest's "languages".

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content_test {

// Every name the pattern stands for, in order (the first brace varies slowest).
std::vector<std::string> expandPattern(const std::string& pattern);

// Expands a key pattern and a value pattern together: both must give the same number of names
// ("setting/animation/cat{01..15}.xml" -> "cs/common/cat{01..15}.csb"), paired in order.
std::vector<std::pair<std::string, std::string>> expandPair(const std::string& keyPattern,
                                                            const std::string& valuePattern);

// The parsed manifest, its "{language}" entries expanded; fails the calling test (and returns an empty object) when it cannot be read.
const nlohmann::json& manifest();

// The built content folder the tests check.
std::string contentDir();

}  // namespace content_test
