#!/usr/bin/env bash
# The kill -9 test of the saves (docs/crash-test.md): builds the release flavour and kills
# `hairball` in 1000 scripted sessions (or $1), as many at once as there are cores.
# Further arguments go to hairball-crash-test (--seed N, --script FILE, --jobs N).
set -euo pipefail
cd "$(dirname "$0")/.."
trials="${1:-1000}"; shift || true
tools/setup.sh
tools/build.sh release
exec build/release/tools/crash_test/hairball-crash-test --hairball build/release/src/hairball \
  --data build/release/data --trials "$trials" --jobs "$(nproc)" "$@"
