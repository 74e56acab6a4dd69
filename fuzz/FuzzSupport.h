#pragma once
// What every fuzz target shares: a quiet log (bad input is logged at every run, and writing it
// would slow the fuzzer down a hundredfold) and a stop that libFuzzer reports as a finding.

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace fuzzsupport {

inline void silenceLog() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

// A broken property of the code under test: reported, then the run stops with a crash.
[[noreturn]] inline void finding(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

}  // namespace fuzzsupport
