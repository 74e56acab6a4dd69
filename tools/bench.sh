#!/usr/bin/env bash
# Builds the release flavour and runs every benchmark program (or those whose name matches $1),
# e.g. tools/bench.sh bigint. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
filter="${1:-}"; shift || true
tools/setup.sh
tools/build.sh release
for program in build/release/bench/*_bench; do
  [ -x "$program" ] || continue
  case "$(basename "$program")" in *"$filter"*) ;; *) continue ;; esac
  echo "== $(basename "$program")"
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
