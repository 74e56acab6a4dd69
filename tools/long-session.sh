#!/usr/bin/env bash
# The long session: ten minutes of play in virtual time with real frames, on the release build,
# measured with hairball's --frame-times (docs/performance.md). A new player taps the cat,
# strokes the floor, levels and buys cats, makes goods with their bonus offers, taps dreams,
# starts the boost when it is offered, opens every screen of the game menu, and goes to the
# background (a save) and away (a save and a return) every round. Prints each frame time's p50,
# p99 and worst frame, the resident memory's peak and its growth from minute 1 to minute 10.
#
#   tools/long-session.sh                   build the release flavour, then play and measure
#   tools/long-session.sh --no-build        play on the build there is
#   tools/long-session.sh --size 360x640    a smaller frame (quicker: less for SDL to raster)
#   tools/long-session.sh --flavour sanitize   the same session on the ASan + UBSan build, with
#                                           LeakSanitizer at exit (its times are not the game's)
#
# The session's script, its log, the per-frame CSV and the figures go to build/long-session/
# (--out DIR). Exit status 1 when the session went off its script (a screen it had to open was
# not there, or an expectation failed) or the sanitizers reported something: see the log.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/long-session size=720x1280 build=1 flavour=release
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0; shift ;;
    --out) out="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --flavour) flavour="$2"; shift 2 ;;
    *) echo "tools/long-session.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case "$flavour" in
  release|sanitize) ;;
  *) echo "tools/long-session.sh: unknown flavour $flavour (release|sanitize)" >&2; exit 2 ;;
esac
if [ "$build" = 1 ]; then
  tools/setup.sh
  tools/build.sh "$flavour" >/dev/null
fi
mkdir -p "$out"

# --- The session, round by round -------------------------------------------------------------

taps() {  # taps on the cat; a tutorial hint that comes up is closed, a dream tapped
  for i in $(seq 1 "$1"); do
    echo "tap-node tap_area"
    if [ $((i % 5)) = 0 ]; then dream; echo "tap-node button_back if-shown"; echo "wait 0.3"; fi
  done
}

strokes() {  # both ways over every row of the floor, gathering what lies there
  for y in 540 470 400 330 260 190; do
    echo "swipe 0 $y 720 $y $1"
    echo "swipe 720 $y 0 $y $1"
  done
  echo "tap-node button_back if-shown"
  echo "wait 0.5"
}

dream() {  # a dream balloon waiting over the cat pours out its hairballs when tapped
  echo "tap-node balloon_1 if-shown"
  echo "wait 1.2"
}

home() {  # back to the room: the popups waiting there (new goods, story, hint) are read, the
         # boost started when it is offered (for ten seconds from a cat's 30th level), a dream tapped
  echo "tap-node button_home"
  echo "wait 1.5"
  for _ in 1 2 3; do
    echo "tap-node button_back if-shown"
    echo "tap-node button_boost if-shown"
    dream
  done
}

bonus() {  # a first purchase offers a bonus for an ad: taken, and the ad card plays out
  echo "wait 0.5"
  echo "tap-node button_ad_yes if-shown"
  echo "wait 3.5"
}

scroll() {  # down a panel's list and back to its top
  echo "swipe 360 300 360 900 0.5"; echo "wait 1"
  echo "swipe 360 900 360 300 0.5"; echo "swipe 360 900 360 300 0.5"; echo "wait 1"
}

cat_panel() {
  echo "tap-node button_cat"
  echo "wait 1"
  echo "expect-node button_buy visible"
  for _ in $(seq 1 8); do echo "tap-node button_buy #1 if-shown"; echo "wait 0.2"; done
  echo "tap-node button_buy #2 if-shown"; bonus
  echo "tap-node button_buy #3 if-shown"; bonus
  echo "tap-node button_data_on if-shown"; echo "wait 0.5"
  scroll
  echo "tap-node button_data_off if-shown"; echo "wait 0.5"
  home
}

level_up() {  # the first cat levelled with what the return brought
  echo "tap-node button_cat"
  echo "wait 1"
  for _ in $(seq 1 12); do echo "tap-node button_buy #1 if-shown"; echo "wait 0.2"; done
  home
}

goods_panel() {
  echo "tap-node button_item"
  echo "wait 1"
  echo "tap-node button_select #1 if-shown"; bonus
  echo "tap-node button_select #2 if-shown"; bonus
  home
}

screen() {  # a screen of the game menu, opened, looked at and closed with its back button
  echo "tap-node $1"
  echo "wait 0.8"
  echo "tap-node ${2:-button_back}"
  echo "wait 0.8"
}

game_menu() {
  echo "tap-node button_memo"
  echo "wait 1"
  screen button_record
  # The diary opens once the first story is; until then its button does nothing.
  echo "tap-node button_diary"; echo "wait 1"; echo "tap-node button_back if-shown"; echo "wait 1"
  echo "tap-node button_howto"; echo "wait 1"
  for _ in 1 2 3; do echo "tap-node button_arrow_right if-shown"; echo "wait 0.4"; done
  echo "tap-node button_back"; echo "wait 1"
  screen button_license
  screen button_notify_sound
  screen button_language
  screen button_iap shop_close
  screen button_rearrange button_cancel
  home
}

tour() {  # every screen once, quickly, so that the first minute has seen them all
  for panel in button_cat button_item; do
    echo "tap-node $panel"; echo "wait 1"; scroll; echo "tap-node button_home"; echo "wait 1"
  done
  echo "tap-node button_memo"
  echo "wait 1"
  for button in button_record button_diary button_howto button_license button_notify_sound button_language; do
    echo "tap-node $button"; echo "wait 0.8"; echo "tap-node button_back if-shown"; echo "wait 0.8"
  done
  screen button_iap shop_close
  screen button_rearrange button_cancel
  home
}

round() {
  echo "# round $1"
  taps 20
  strokes 0.3
  cat_panel
  goods_panel
  game_menu
  echo "background"; echo "wait 2"; echo "foreground"; echo "wait 1"
  echo "away 10800"; echo "wait 11"
  strokes 0.3
  level_up
}

{
  echo "# The long session (written by tools/long-session.sh)"
  echo "# The first minute: the room, then every screen once"
  echo "wait 1.5"
  taps 70
  strokes 0.4
  tour
  for r in $(seq 1 6); do round "$r"; done
} >"$out/session.txt"

# --- Play and measure -------------------------------------------------------------------------

status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
build/"$flavour"/src/hairball --headless --size "$size" --seed 7 --clock 1700000000 --script "$out/session.txt" \
  --frame-times "$out/frames.csv" >"$out/figures.txt" 2>"$out/session.log" || status=$?
cat "$out/figures.txt"
if [ "$status" != 0 ]; then
  echo "tools/long-session.sh: the session failed (status $status; see $out/session.log)" >&2
  grep -E "script line|expected|Sanitizer|runtime error" "$out/session.log" | head -5 >&2 || true
  exit 1
fi
