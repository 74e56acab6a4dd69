#pragma once
// The game record as JSON, for dumps of the state (hairball-tool save-dump, scripted sessions).
//
// Keys are the record's field names, nested records keep their own field names, bools are JSON
// booleans, BigInts decimal text, floats the shortest text that reads back as the same float.
// Only the first hairballNum stored hairballs are written (hairballNum itself is clamped to 0 to
// 256 for this).

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "model/GameData.h"

nlohmann::json gameDataToJson(const GameData& data);
// The same JSON as text: indent < 0 gives one line, otherwise pretty-printed with that indent.
std::string gameDataToJsonText(const GameData& data, int indent = 2);
