#!/usr/bin/env bash
# Installs what is needed, builds the sanitizer flavour and runs every test suite under CTest,
# then gives every fuzzer a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh sanitize
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitize --output-on-failure --parallel "$(nproc)" "$@"
# Every fuzzer for 30 s, as many at once as there are cores (docs/fuzzing.md).
tools/fuzz.sh --time 30
