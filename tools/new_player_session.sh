#!/usr/bin/env bash
# Plays a new player's acceptance session (tests/sdl/data/SESSION.txt) headless with its fixed
# seed and clock, and leaves a screenshot of each step and the final state in a folder:
#   tools/new_player_session.sh [OUT_DIR] [BUILD_DIR] [SESSION] [LOCALE]
# SESSION is new_player_session (the room, default), progression_session (cats, goods, popups)
# or game_menu_session (every screen of the game menu). A session with a restart part
# (NAME_restart_session.txt beside NAME_session.txt) plays on a store kept in OUT_DIR, and the
# restart part follows on it with the clock a minute after the shop's last reward began (ADCD4).
# OUT_DIR defaults to build/SESSION, BUILD_DIR to build/release (built when missing). LOCALE is
# the system language the first start follows (LANG, e.g. en_US.UTF-8 or ja_JP.UTF-8; default
# C.UTF-8, which names no language: Chinese); language_*_session.txt name their own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
session="${3:-new_player_session}"
out="${1:-}"; out="${out:-$root/build/$session}"
build="${2:-}"; build="${build:-$root/build/release}"
script="$root/tests/sdl/data/$session.txt"
locale="${4:-}"
if [ -z "$locale" ]; then
  case "$session" in
    language_en_session) locale=en_US.UTF-8 ;;
    language_ja_session) locale=ja_JP.UTF-8 ;;
    *) locale=C.UTF-8 ;;
  esac
fi
restart="$root/tests/sdl/data/${session%_session}_restart_session.txt"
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
# The records show the local date: the same in every time zone.
export TZ=UTC
unset LC_ALL LC_MESSAGES
export LANG="$locale"
play() {  # SCRIPT CLOCK [more options]
  local file="$1" clock="$2"; shift 2
  "$build/src/hairball" --headless --seed 11 --clock "$clock" --data "$build/data" --script "$file" "$@"
}
if [ -f "$restart" ]; then
  rm -f store.sqlite store.sqlite-* analytics.jsonl notifications.jsonl sharing.jsonl
  play "$script" 1750000000 --store "$out/store.sqlite"
  last_reward="$("$build/tools/hairball-tool" store get ADCD4 --store "$out/store.sqlite")"
  play "$restart" "$((last_reward + 60))" --store "$out/store.sqlite"
else
  play "$script" 1750000000
fi
echo "$session: screenshots and state.json in $out"
