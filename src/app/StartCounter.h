#pragma once
// Counting app starts: at launch and at every return to the foreground.

namespace app {

// Reads "appStartCount" (n) and "appPreviousTime"; writes "appPreviousTime" = now (whole
// seconds since the epoch), "appStartCount" = n + 1 and "appRestartDays" = the UTC day
// boundaries since the previous start; sends the analytics events ("AppCount", "StartCount",
// n + 1) and ("AppCount", "RestartDays", days).
void countAppStart();

}  // namespace app
