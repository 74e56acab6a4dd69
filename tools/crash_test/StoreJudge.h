#pragma once
// Judges the store a killed session left behind.
//
// Kept: the store passes SQLite's integrity check, every generation present loads, and the set
// is the one of the save in progress at the kill or of the save before it (for a session that
// ended by itself, only its last save). Torn: the file fails the check or does not open as a
// store, or the set is none of the session's (generations of different saves). Lost: the set
// of an older save. Reset: a generation is missing or does not load although a save was
// completed, so the next start would begin that generation afresh.
// Uses the process-wide key-value store and game record: one judgement at a time.

#include <string>

#include "SaveHistory.h"

namespace engine {
class KeyValueStore;
}

namespace crashtest {

enum class Outcome { Kept, Torn, Lost, Reset };

const char* outcomeName(Outcome outcome);

struct Verdict {
    Outcome outcome = Outcome::Kept;
    bool keptPrevious = false;  // kept: the save in progress had not landed, the one before held
    std::string reason;         // why it is not kept
};

// The three generations a store holds.
SaveSet savesInStore(const engine::KeyValueStore& store);

// savesStarted: how many saves had begun when the session ended; finished: it ended by itself.
Verdict judgeStore(const std::string& storePath, const SaveHistory& history, int savesStarted, bool finished);

}  // namespace crashtest
