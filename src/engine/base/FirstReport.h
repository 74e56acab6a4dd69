#pragma once
// Reporting bad content once: a flaw met again and again (every frame, every hairball) is
// logged the first time only. The memory is process-wide; a test world forgets it, so every
// test sees its own first reports.

#include <string_view>

namespace engine {

// True the first time `what` is asked about since the start (or the last forgetFirstReports).
bool isFirstReport(std::string_view what);
void forgetFirstReports();

}  // namespace engine
