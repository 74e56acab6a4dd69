/*
 * Remembers each reported text in one set; whether the insertion succeeds tells if the text is
 * new.
 */
#include "engine/base/FirstReport.h"

#include <functional>
#include <set>
#include <string>

namespace engine {
namespace {

std::set<std::string, std::less<>>& firstReports() {
    static std::set<std::string, std::less<>> reports;
    return reports;
}

}  // namespace

bool isFirstReport(std::string_view what) { return firstReports().emplace(what).second; }

void forgetFirstReports() { firstReports().clear(); }

}  // namespace engine
