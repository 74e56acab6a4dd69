#pragma once
// What a crash must leave behind: the save data after each save of an uninterrupted session.
//
// A session is identified by its saves in order: the start's save (made by initGameData on a
// fresh store) is save 1, each saveGameData() the next. The history holds, for every count of
// completed saves from 0 (a fresh store: nothing saved) to the session's last, the three
// generations exactly as the store held them. It is built from a reference run of the same
// session: its log (the debug traces mark where each save begins) interleaved with dump-save
// files, and the store it left.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace crashtest {

// The three generations in the order of getSaveDataKeys() (model/SaveData.h) as hex text; nullopt
// where one is missing or empty (the launch gives the first two an empty default before anything
// is saved).
struct SaveSet {
    std::array<std::optional<std::string>, 3> generations;

    bool empty() const { return !generations[0] && !generations[1] && !generations[2]; }
    bool operator==(const SaveSet& other) const { return generations == other.generations; }
};

// True when a log line is the trace of a save beginning.
bool isSaveStart(std::string_view line);
// How many saves began in a log.
int countSaveStarts(std::string_view log);

// Reads a dump-save file; nullopt when it is missing or not a dump.
std::optional<SaveSet> readSaveDump(const std::string& path);

class SaveHistory {
public:
    // Builds the history from a reference run: its log, in which the script runner's "save data
    // FILE" lines say where each dump was taken, and the set the store held at its end. Returns
    // nullopt, with the reason in error, when a count of saves has no set or two sets.
    static std::optional<SaveHistory> fromReferenceRun(std::string_view log, const SaveSet& finalSet,
                                                       std::string& error);
    // A history given outright (for tests): the set after 0, 1, 2 ... saves.
    explicit SaveHistory(std::map<int, SaveSet> afterSaves) : afterSaves_(std::move(afterSaves)) {}

    // The saves of the whole session.
    int saveCount() const { return afterSaves_.rbegin()->first; }
    // The set after this many saves; null outside 0 .. saveCount().
    const SaveSet* after(int saves) const;
    // The largest count of saves after which the store held exactly this set, or -1.
    int latestMatch(const SaveSet& set) const;

private:
    std::map<int, SaveSet> afterSaves_;
};

}  // namespace crashtest
