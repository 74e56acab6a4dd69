#!/usr/bin/env bash
# Plays a new player's acceptance session (tests/sdl/data/SESSION.txt) headless with its fixed
# seed and clock, and leaves a screenshot of each step and the final state in a folder:
#   tools/new_player_session.sh [OUT_DIR] [BUILD_DIR] [SESSION]
# SESSION is new_player_session (the room, default) or progression_session (cats, goods, popups);
# OUT_DIR defaults to build/SESSION, BUILD_DIR to build/release (built when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
session="${3:-new_player_session}"
out="${1:-}"; out="${out:-$root/build/$session}"
build="${2:-}"; build="${build:-$root/build/release}"
script="$root/tests/sdl/data/$session.txt"
if [ ! -f "$script" ]; then
  echo "no session $session (tests/sdl/data/$session.txt)" >&2
  exit 2
fi
if [ ! -x "$build/src/hairball" ]; then
  (cd "$root" && tools/build.sh release)
fi
mkdir -p "$out"
out="$(cd "$out" && pwd)"
build="$(cd "$build" && pwd)"
cd "$out"
"$build/src/hairball" --headless --seed 11 --clock 1750000000 --data "$build/data" --script "$script"
echo "$session: screenshots and state.json in $out"
