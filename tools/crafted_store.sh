#!/usr/bin/env bash
# Writes a store holding a game at a chosen stage, for looking at the screens with the values a
# player reaches there:
#   tools/crafted_store.sh STORE STAGE [BUILD_DIR]
# STAGE is "mid" (eight cats at level 120, their goods made 30 times, a 12-digit balance, seven
# stories read) or "cap" (every cat at level 300, every goods made 100 times, the balance and the
# records at the 18-digit cap, every story read but the eleventh, whose popup comes at home).
# The game starts once on a fresh store (so every key is the game's own), then its record is
# turned into JSON with flatc, changed, and written back with hairball-tool.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
store="$1"
stage="$2"
build="${3:-$root/build/release}"
case "$stage" in mid | cap) ;; *) echo "tools/crafted_store.sh: unknown stage '$stage' (mid|cap)" >&2; exit 2 ;; esac
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rm -f "$store" "$store"-*
printf 'wait 1\nquit\n' > "$work/start.txt"
TZ=UTC "$build/src/hairball" --headless --seed 11 --clock 1750000000 --data "$build/data" --script "$work/start.txt" \
  --store "$store" > "$work/start.log" 2>&1
"$build/tools/hairball-tool" store get-blob PASD "$work/pasd.bin" --store "$store"
schema="$root/src/model/schemas/savedata.fbs"
flatc --json --raw-binary --strict-json --defaults-json -o "$work" "$schema" -- "$work/pasd.bin" 2> /dev/null
python3 - "$work/pasd.json" "$stage" <<'EOF'
import json
import sys

path, stage = sys.argv[1], sys.argv[2]
record = json.load(open(path))
cats, level, goods_level, stories, balance = {
    "mid": (8, 120, 30, 7, "123456789012"),
    "cap": (15, 300, 100, 15, "999999999999999999"),
}[stage]
for i, cat in enumerate(record["cat_data"][:15]):
    cat.update(is_unlocked=int(i < cats), level=level if i < cats else 0)
for i, goods in enumerate(record["goods_data"][:15]):
    goods.update(is_unlocked=int(i < cats), level=goods_level if i < cats else 0)
record["story_data"][:15] = [int(i < stories and not (stage == "cap" and i == 10)) for i in range(15)]
record["hairball"] = balance
top = "999999999999999999" if stage == "cap" else balance
record["record_data"].update(tap_count_total=top, kind_one_hairball_total=top, hairball_total=top, hairball_max=top)
record["tutorial_step"] = 5
record["game_rules_data"]["tap_hairball_stock"] = 30  # a few taps from the cloud
json.dump(record, open(path, "w"))
EOF
flatc -b -o "$work" "$schema" "$work/pasd.json" 2> /dev/null
"$build/tools/hairball-tool" store set-blob PASD "$work/pasd.bin" --store "$store"
