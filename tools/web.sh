#!/usr/bin/env bash
# The game as a web page: tools/web.sh builds build/web/ (hairball.html, .js, .wasm and the
# content in hairball.data); tools/web.sh serve [PORT] builds it and serves it on 127.0.0.1.
# Everything comes from Debian: emscripten, and the C libraries built from Debian's source
# packages into ${XDG_CACHE_HOME:-~/.cache}/hairball/web (tools/web/libraries.sh), so a second
# run rebuilds only the game. HB_WEB_JOBS limits the parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
command="${1:-build}"
case "$command" in
  build|serve) ;;
  *) echo "usage: tools/web.sh [build | serve [PORT]]" >&2; exit 2 ;;
esac

tools/setup.sh web
# Debian's emscripten finds its JavaScript optimiser's parser among Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs="${HB_WEB_JOBS:-$(nproc)}"
export HB_WEB_JOBS="$jobs"

prefix="$(tools/web/libraries.sh | tail -n 1)"
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DHB_WEB_PREFIX="$prefix" \
  -DHB_WEB_OUT="$PWD/build/web" >/dev/null
cmake --build build/web-cmake --parallel "$jobs"
echo "web: build/web/hairball.html"

if [ "$command" = serve ]; then
  port="${2:-8015}"
  echo "web: open http://127.0.0.1:$port/hairball.html (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
