#!/usr/bin/env bash
# Builds the fuzz flavour (clang, ASan + UBSan) and runs the libFuzzer targets (docs/fuzzing.md).
#
#   tools/fuzz.sh                       every target for 30 s, as many at once as there are cores
#   tools/fuzz.sh --time 3600           every target for an hour
#   tools/fuzz.sh --runs 10000000 --workers 4 layout   one target to 10^7 runs, in 4 processes
#
# Options: --time SECONDS (per target), --runs N (per target, split over its workers),
# --workers N (processes per target, sharing its corpus), --jobs N (processes at once).
# Each target's corpus grows in build/fuzz/corpus/<target> (seeded from build/fuzz/fuzz/seeds);
# findings go to build/fuzz/findings/<target>/, logs to build/fuzz/logs/. Exit status 1 when any
# target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=30 runs="" workers=1 jobs="$(nproc)"
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -*) echo "tools/fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
tools/setup.sh
out=build/fuzz
# The build's steps go to a log; every tenth of them is said, so a cold build is not a silent one.
mkdir -p build
echo "fuzz: building $out (log: build/fuzz-build.log)" >&2
tools/build.sh fuzz 2>&1 | tee build/fuzz-build.log | awk '
  match($0, /^\[[0-9]+\/[0-9]+\]/) {
    split(substr($0, 2, RLENGTH - 2), step, "/"); done = int(100 * step[1] / step[2])
    if (done >= said + 10) { printf "fuzz: %d%% built (%d of %d steps)\n", done, step[1], step[2]; said = done; fflush() }
  }' >&2 || { tail -n 40 build/fuzz-build.log >&2; echo "fuzz: the fuzz build failed (log: build/fuzz-build.log)" >&2; exit 1; }
if [ "${#targets[@]}" -eq 0 ]; then
  for program in "$out"/fuzz/*_fuzz; do targets+=("$(basename "$program" _fuzz)"); done
fi
mkdir -p "$out/logs"
for target in "${targets[@]}"; do rm -f "$out/logs/$target".*; done

# One worker: its limit, the target's growing corpus first (new inputs go there), then the seeds.
run_worker() {
  local target="$1" worker="$2" limit
  if [ -n "$runs" ]; then limit="-runs=$(( runs / workers ))"; else limit="-max_total_time=$seconds"; fi
  mkdir -p "$out/corpus/$target" "$out/findings/$target"
  "$out/fuzz/${target}_fuzz" "$limit" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" "$out/fuzz/seeds/$target" \
    >"$out/logs/$target.$worker.log" 2>&1
}
export -f run_worker
export out runs seconds workers

printf '%s\n' "${targets[@]}" | while read -r target; do
  for worker in $(seq 1 "$workers"); do echo "$target $worker"; done
done | xargs -P "$jobs" -L 1 bash -c 'run_worker "$0" "$1" || echo "$0 $1 failed" >"$out/logs/$0.$1.failed"' || true

status=0
for target in "${targets[@]}"; do
  total=0 speed=0
  for log in "$out/logs/$target".*.log; do
    done_runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
    per_second=$(grep -Eo 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
    total=$(( total + done_runs )) speed=$(( speed + per_second ))
  done
  verdict="no finding"
  if ls "$out/logs/$target".*.failed >/dev/null 2>&1; then
    verdict="FINDING (see $out/logs/$target.*.log and $out/findings/$target/)"
    status=1
    rm -f "$out/logs/$target".*.failed
  fi
  printf '%-14s %12d runs %8d runs/s  %s\n' "$target" "$total" "$speed" "$verdict"
done
exit "$status"
