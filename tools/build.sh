#!/usr/bin/env bash
# Configures and builds one flavour: tools/build.sh release|sanitize [extra cmake args]
# release -> build/release, sanitize -> build/sanitize (ASan + UBSan, the test build).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"; shift || true
case "$flavour" in
  release)  args=(-DCMAKE_BUILD_TYPE=Release -DHB_SANITIZE=OFF) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DHB_SANITIZE=ON -DHB_BUILD_BENCH=OFF) ;;
  *) echo "tools/build.sh: unknown flavour '$flavour' (release|sanitize)" >&2; exit 2 ;;
esac
dir="build/$flavour"
cmake -S . -B "$dir" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
