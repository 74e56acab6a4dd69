/*
 * Turns the log and dumps of a reference session into a map from the number of saves begun to the
 * save data the store then held. fromReferenceRun walks the log in order, counting save traces and
 * filing each dump under the current count. It accepts the result only when every count has one
 * consistent set. The judge then looks sets up with after and latestMatch.
 */
#include "SaveHistory.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "model/SaveData.h"

namespace crashtest {

namespace {

constexpr std::string_view kDumpLine = "save data ";

// Calls f with each line of text, without its newline.
template <typename F>
void eachLine(std::string_view text, F f) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        f(text.substr(at, end - at));
        at = end + 1;
    }
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// Only the end of the line is compared, so whatever the logger puts in front of the trace does not
// matter.
bool isSaveStart(std::string_view line) {
    return endsWith(line, "----- initGameData()") || endsWith(line, "----- saveGameData()");
}

int countSaveStarts(std::string_view log) {
    int count = 0;
    eachLine(log, [&](std::string_view line) { count += isSaveStart(line) ? 1 : 0; });
    return count;
}

std::optional<SaveSet> readSaveDump(const std::string& path) {
    std::ifstream in(path);
    // Exceptions are switched off, so a missing file or broken JSON gives a discarded value, which
    // is not an object and ends in nullopt below.
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (!dump.is_object()) return std::nullopt;
    SaveSet set;
    for (std::size_t i = 0; i < getSaveDataKeys().size(); ++i) {
        const auto entry = dump.find(getSaveDataKeys()[i]);
        if (entry == dump.end()) return std::nullopt;
        // A missing key rejects the whole dump, but a key with an empty or non-string value only
        // leaves its generation unset.
        if (entry->is_string() && !entry->get<std::string>().empty()) set.generations[i] = entry->get<std::string>();
    }
    return set;
}

std::optional<SaveHistory> SaveHistory::fromReferenceRun(std::string_view log, const SaveSet& finalSet,
                                                         std::string& error) {
    error.clear();
    std::map<int, SaveSet> sets;
    sets[0] = SaveSet();  // a fresh store: nothing saved
    int saves = 0;
    // emplace keeps the first set filed under a count. A later dump with the same count must equal
    // it, otherwise something changed the save data without a save trace.
    const auto record = [&](const SaveSet& set, const std::string& where) {
        const auto [known, added] = sets.emplace(saves, set);
        if (!added && known->second != set) {
            error = "the save data changed after save " + std::to_string(saves) + " with no save between (" +
                    where + ")";
        }
    };
    eachLine(log, [&](std::string_view line) {
        // Once an error is set, the remaining lines are skipped, so the first reason is the one
        // reported.
        if (!error.empty()) return;
        if (isSaveStart(line)) {
            ++saves;
            return;
        }
        const std::size_t dumpAt = line.find(kDumpLine);
        if (dumpAt == std::string_view::npos) return;
        const std::string path(line.substr(dumpAt + kDumpLine.size()));
        const std::optional<SaveSet> set = readSaveDump(path);
        if (!set) {
            error = "cannot read the dump " + path;
            return;
        }
        record(*set, path);
    });
    // The store at the end counts as one more dump after the last save.
    if (error.empty()) record(finalSet, "the store at the end");
    for (int n = 0; error.empty() && n <= saves; ++n) {
        if (!sets.count(n)) error = "no dump shows the store after save " + std::to_string(n) + "; dump after every command";
    }
    if (!error.empty()) return std::nullopt;
    return SaveHistory(std::move(sets));
}

const SaveSet* SaveHistory::after(int saves) const {
    const auto found = afterSaves_.find(saves);
    return found == afterSaves_.end() ? nullptr : &found->second;
}

int SaveHistory::latestMatch(const SaveSet& set) const {
    int latest = -1;
    for (const auto& [saves, known] : afterSaves_) {
        // The map runs in ascending order, so the last match is the largest count: a set held
        // after saves 2 and 4 gives 4.
        if (known == set) latest = saves;
    }
    return latest;
}

}  // namespace crashtest
