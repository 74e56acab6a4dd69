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
play() {  # STAGE: the session on that stage's store, in its folder
  local stage="$1" store="$out/$1/store.sqlite"
  mkdir -p "$out/$stage"
  if [ "$stage" = start ]; then
    rm -f "$store" "$store"-*
  else
    "$root/tools/crafted_store.sh" "$store" "$stage" "$build"
  fi
  (cd "$out/$stage" && "$build/src/hairball" --headless --size 720x1280 --seed 11 --clock 1750000000 \
     --data "$build/data" --store "$store" --script "$root/tests/sdl/data/every_screen_session.txt" > session.log 2>&1)
}
# The three stages play side by side.
pids=()
for stage in start mid cap; do
  play "$stage" &
  pids+=("$!")
done
failed=0
for i in 0 1 2; do
  stage=(start mid cap)
  if ! wait "${pids[$i]}"; then
    echo "tools/every_screen.sh: the ${stage[$i]} session failed (see $out/${stage[$i]}/session.log)" >&2
    failed=1
  fi
done
echo "screenshots in $out/{start,mid,cap}"
exit "$failed"
