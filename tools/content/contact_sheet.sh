#!/usr/bin/env bash
# One command for the content's contact sheet: builds the content and hairball-tool in BUILD_DIR
# (default build/content), then renders every layout and every animation's first and last frame
# into one PNG grid with file names (default: BUILD_DIR/contact_sheet.png).
#   tools/content/contact_sheet.sh [BUILD_DIR] [OUT_PNG]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/content}"
out="${2:-$build/contact_sheet.png}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHB_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel 4 --target hb_content hairball-tool
python3 "$here/contact_sheet.py" --tool "$build/tools/hairball-tool" --data "$build/data" --out "$out" --jobs 4
