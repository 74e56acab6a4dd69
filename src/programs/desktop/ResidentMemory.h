#pragma once
// The program's resident memory as the system counts it (Linux: VmRSS and VmHWM of
// /proc/self/status; the working set on Windows), for the frame figures. Zero where the system
// does not tell.

namespace app {

struct ResidentMemory {
    long currentKilobytes = 0;
    long peakKilobytes = 0;  // the most the process has held resident since it started
};

ResidentMemory readResidentMemory();

}  // namespace app
