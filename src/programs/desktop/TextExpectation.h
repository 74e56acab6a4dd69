#pragma once
// expect-text: the text a node shows compared with a value. A number as the game shows it
// ("1980" or "1,980", thousands separators in their places) and a value written either way
// compare as integers of any size, with any of the six comparisons; other texts only with ==
// and !=.

#include <string>

#include "programs/desktop/Comparison.h"
#include "programs/desktop/StateExpectation.h"

namespace app {

// `what` names the node in the message of a check that does not hold.
StateCheck checkShownText(const std::string& what, const std::string& shown, Comparison comparison,
                          const std::string& value);

}  // namespace app
