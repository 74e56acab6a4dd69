#!/usr/bin/env bash
# Plays the game menu's acceptance session (tests/sdl/data/game_menu_session_1.txt, then _2.txt on
# the same store after a restart) headless with its fixed seed and clock, and leaves a screenshot
# of every screen and the states in a folder:
#   tools/game_menu_session.sh [OUT_DIR] [BUILD_DIR]
# OUT_DIR defaults to build/game_menu_session, BUILD_DIR to build/release (built when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/game_menu_session}"
build="${2:-$root/build/release}"
if [ ! -x "$build/src/hairball" ]; then
  (cd "$root" && tools/build.sh release)
fi
build="$(cd "$build" && pwd)"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$out"
rm -f store.sqlite
run() { "$build/src/hairball" --headless --seed 13 --clock "$1" --data "$build/data" --store store.sqlite --script "$2"; }
run 1750000000 "$root/tests/sdl/data/game_menu_session_1.txt"
ended=$(python3 -c 'import json; print(int(json.load(open("state_1.json"))["suspendTime"]))')
run $((ended + 60)) "$root/tests/sdl/data/game_menu_session_2.txt"
echo "game menu session: screenshots, records.json and the states in $out"
