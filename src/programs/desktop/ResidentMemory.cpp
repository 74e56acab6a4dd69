#include "programs/desktop/ResidentMemory.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#endif

namespace app {

#ifdef _WIN32

// Windows' working set is the resident memory; its peak the high-water mark.
ResidentMemory readResidentMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return {};
    return {static_cast<long>(counters.WorkingSetSize / 1024), static_cast<long>(counters.PeakWorkingSetSize / 1024)};
}

#else

namespace {

// The number after `field` in the status text, in kilobytes; 0 when it is not there.
long fieldKilobytes(const char* status, const char* field) {
    const char* at = std::strstr(status, field);
    long kilobytes = 0;
    return at && std::sscanf(at + std::strlen(field), " %ld", &kilobytes) == 1 ? kilobytes : 0;
}

}  // namespace

ResidentMemory readResidentMemory() {
    // Read into the stack, so that reading it every frame allocates nothing.
    char status[4096];
    const int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    const ssize_t got = ::read(file, status, sizeof status - 1);
    ::close(file);
    if (got <= 0) return {};
    status[got] = '\0';
    return {fieldKilobytes(status, "\nVmRSS:"), fieldKilobytes(status, "\nVmHWM:")};
}

#endif

}  // namespace app
