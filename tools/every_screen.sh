#!/usr/bin/env bash
# Plays tests/sdl/data/every_screen_session.txt headless at 720x1280 at three stages of the game
# and leaves the screenshots in OUT_DIR/start, OUT_DIR/mid and OUT_DIR/cap:
#   tools/every_screen.sh [OUT_DIR] [BUILD_DIR]
# The start is a fresh store; mid-game and the cap are crafted (tools/crafted_store.sh).
# OUT_DIR defaults to build/every_screen, BUILD_DIR to build/release (built when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-}"; out="${out:-$root/build/every_screen}"
build="${2:-}"; build="${build:-$root/build/release}"
if [ ! -x "$build/src/hairball" ]; then
  (cd "$root" && tools/build.sh release)
fi
build="$(cd "$build" && pwd)"
export TZ=UTC
for stage in start mid cap; do
  mkdir -p "$out/$stage"
  store="$out/$stage/store.sqlite"
  if [ "$stage" = start ]; then
    rm -f "$store" "$store"-*
  else
    "$root/tools/crafted_store.sh" "$store" "$stage" "$build"
  fi
  (cd "$out/$stage" && "$build/src/hairball" --headless --size 720x1280 --seed 11 --clock 1750000000 \
     --data "$build/data" --store "$store" --script "$root/tests/sdl/data/every_screen_session.txt" > session.log 2>&1) ||
    { echo "tools/every_screen.sh: the $stage session failed (see $out/$stage/session.log)" >&2; exit 1; }
done
echo "screenshots in $out/{start,mid,cap}"
