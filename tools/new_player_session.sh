#!/usr/bin/env bash
# Plays the new player's acceptance session (tests/sdl/data/new_player_session.txt) headless with
# its fixed seed and clock, and leaves a screenshot of each step and the final state in a folder:
#   tools/new_player_session.sh [OUT_DIR] [BUILD_DIR]
# OUT_DIR defaults to build/new_player_session, BUILD_DIR to build/release (built when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/new_player_session}"
build="${2:-$root/build/release}"
if [ ! -x "$build/src/hairball" ]; then
  (cd "$root" && tools/build.sh release)
fi
mkdir -p "$out"
out="$(cd "$out" && pwd)"
build="$(cd "$build" && pwd)"
cd "$out"
"$build/src/hairball" --headless --seed 11 --clock 1750000000 --data "$build/data" \
  --script "$root/tests/sdl/data/new_player_session.txt"
echo "new player session: screenshots and state.json in $out"
