#pragma once
// expect-state: one field of the game record's JSON (the dump-state text) compared with a value.
//
// The field is a path of keys and array indices joined by dots ("hairball", "rules.isBoost",
// "cats.0.level"). Integers, and texts holding a decimal integer (the record's big numbers),
// compare as integers of any size; other numbers as doubles; booleans and other texts only
// with == and !=.

#include <string>

#include "programs/desktop/Comparison.h"

namespace app {

struct StateCheck {
    bool holds = false;
    // Why it does not hold (or why it cannot be judged): what was found against what was asked.
    std::string message;
};

StateCheck checkState(const std::string& stateJson, const std::string& field, Comparison comparison,
                      const std::string& value);

}  // namespace app
