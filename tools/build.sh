#!/usr/bin/env bash
# Configures and builds one flavour: tools/build.sh release|game|sanitize|fuzz [extra cmake args]
# release -> build/release, sanitize -> build/sanitize (ASan + UBSan, the test build),
# fuzz -> build/fuzz (clang, the libFuzzer targets and their seeds only; docs/fuzzing.md).
# game -> only the game program and its content in build/release (tools/run.sh); a folder it
# configures first leaves out the tests, benchmarks and JNI library, which need more packages.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"; shift || true
target=()
case "$flavour" in
  release)  args=(-DCMAKE_BUILD_TYPE=Release -DHB_SANITIZE=OFF -DHB_BUILD_TESTS=ON -DHB_BUILD_BENCH=ON -DHB_BUILD_JNI=ON) ;;
  game)     args=(-DCMAKE_BUILD_TYPE=Release -DHB_SANITIZE=OFF)
            [ -f build/release/CMakeCache.txt ] || args+=(-DHB_BUILD_TESTS=OFF -DHB_BUILD_BENCH=OFF -DHB_BUILD_JNI=OFF)
            target=(--target hairball hb_content) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DHB_SANITIZE=ON -DHB_BUILD_BENCH=OFF) ;;
  fuzz)     args=(-DCMAKE_BUILD_TYPE=Debug -DHB_FUZZ=ON -DHB_BUILD_TESTS=OFF -DHB_BUILD_BENCH=OFF -DHB_BUILD_SDL=OFF
                  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
            target=(--target hb_fuzzers) ;;
  *) echo "tools/build.sh: unknown flavour '$flavour' (release|sanitize|fuzz)" >&2; exit 2 ;;
esac
dir="build/$flavour"
[ "$flavour" = game ] && dir=build/release
cmake -S . -B "$dir" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"
