#!/usr/bin/env bash
# Builds the C libraries the game links in the browser from Debian's own source packages with
# emcc, into a prefix under the cache. Prints the prefix on its last line. Needs the deb-src
# entry that `tools/setup.sh web` adds.
#
# Each library is built once for its key: its source package's version, its recipe (the
# arguments or the function that builds it) and the keys of the libraries it is built against.
# A second run (or CI on the same machine) builds nothing; a new package version or a changed
# recipe rebuilds that library and the ones built against it. `--check` only says (by its exit
# status) whether every library is already built.
set -euo pipefail

cache="${XDG_CACHE_HOME:-$HOME/.cache}/hairball/web"
jobs="${HB_WEB_JOBS:-$(nproc)}"
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer tinyxml2 sqlite3)

# The version apt-get source would fetch (the .dsc it names; the address escapes '+'), or nothing.
source_version() {
  { apt-get source --print-uris "$1" 2>/dev/null || true; } |
    sed -n "s/^'[^']*\/$1_\([^']*\)\.dsc'.*/\1/p" | head -n1 | sed 's/%2[bB]/+/g'
}

declare -A version
for p in "${packages[@]}"; do
  version[$p]="$(source_version "$p")"
  [ -n "${version[$p]}" ] || { echo "web libraries: apt-get source knows no source package $p: run tools/setup.sh web (it adds a deb-src entry and runs apt-get update) or add a deb-src line for your mirror (docs/web.md)" >&2; exit 1; }
done
prefix="$cache/emcc-$(emcc -dumpversion)"
work="$cache/work"
mkdir -p "$prefix/stamps"

# Unpacks one source package (patched as Debian builds it) and prints its folder.
unpack() {
  local p="$1" folder="$cache/sources/$1_${version[$1]}"
  if [ ! -f "$folder/.unpacked" ]; then
    rm -rf "$folder" && mkdir -p "$folder"
    (cd "$folder" && apt-get source --download-only "$p" >/dev/null 2>&1 &&
       dpkg-source -x --no-check "$p"_*.dsc tree >/dev/null) || { echo "web libraries: cannot unpack $p" >&2; exit 1; }
    touch "$folder/.unpacked"
  fi
  echo "$folder/tree"
}

declare -A key
# make_key NAME PACKAGE RECIPE DEPENDENCIES...
make_key() {
  local name="$1" package="$2" text="$1 ${version[$2]} $3"; shift 3
  for dep in "$@"; do text+=" ${key[$dep]}"; done
  key[$name]="$(printf '%s' "$text" | sha256sum | cut -c1-16)"
}
built() { [ "$(cat "$prefix/stamps/$1" 2>/dev/null)" = "${key[$1]}" ]; }

failed() { tail -n 30 "$work/$1.log" >&2; echo "web libraries: $1 failed (log: $work/$1.log)" >&2; exit 1; }

# Runs a library's build in the background and says every 20 s how far it is (the build
# tool's last [step/steps] line in its log), so a build of minutes is not a silent one.
with_progress() {
  local name="$1" started="$SECONDS" pid; shift
  "$@" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if (( (SECONDS - started) % 20 == 0 )) && kill -0 "$pid" 2>/dev/null; then
      echo "web libraries: $name ... $(( SECONDS - started )) s" \
        "$(grep -ao '\[[0-9]*/[0-9]*\]' "$work/$name.log" 2>/dev/null | tail -n1)" >&2
    fi
  done
  wait "$pid"
}

# emcmake's toolchain looks for libraries only inside its sysroot and the paths given here.
cmake_build() {
  local name="$1" src="$2"; shift 2
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$work/$name.log" 2>&1 || failed "$name"
  cmake --build "$work/$name" --parallel "$jobs" >>"$work/$name.log" 2>&1 || failed "$name"
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || failed "$name"
}

build_zlib() {
  rm -rf "$work/zlib" && cp -a "$(unpack zlib)" "$work/zlib"
  (cd "$work/zlib" && CHOST=wasm32 emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j"$jobs" libz.a && emmake make install) >"$work/zlib.log" 2>&1 || failed zlib
}

# SQLite's one-file form is generated from its sources by a native build, then compiled with emcc.
# One connection per page: exclusive locking keeps WAL's index in memory, not in shared memory.
build_sqlite() {
  local src
  src="$(unpack sqlite3)"
  rm -rf "$work/sqlite" && mkdir -p "$work/sqlite"
  (cd "$work/sqlite" && "$src/configure" && make sqlite3.c) >"$work/sqlite.log" 2>&1 || failed sqlite
  emcc -O2 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DEFAULT_MEMSTATUS=0 ||
    failed sqlite
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$work/sqlite/sqlite3.h" "$prefix/include/"
}

# library NAME PACKAGE "DEPENDENCIES" BUILD-COMMAND...: builds NAME unless built for its key.
library() {
  local name="$1" package="$2" deps="$3"; shift 3
  local recipe="$*"
  [ "$#" -eq 1 ] && recipe="$(declare -f "$1")"
  # shellcheck disable=SC2086
  make_key "$name" "$package" "$recipe" $deps
  built "$name" && return 0
  [ -n "${check_only:-}" ] && exit 1
  echo "web libraries: building $name (${version[$package]})" >&2
  mkdir -p "$work"
  if [ "$#" -eq 1 ]; then with_progress "$name" "$1"
  else with_progress "$name" cmake_build "$name" "$(unpack "$package")" "${@:2}"; fi
  echo "${key[$name]}" >"$prefix/stamps/$name"
  echo "web libraries: built $name" >&2
}

check_only=""
[ "${1:-}" = "--check" ] && check_only=yes
if [ -z "$check_only" ]; then
  # Each package is unpacked first, so a missing one stops the script before any build.
  for p in "${packages[@]}"; do unpack "$p" >/dev/null; done
fi

library zlib zlib "" build_zlib
library libpng libpng1.6 "zlib" cmake -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
  -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -Dld-version-script=OFF
library freetype freetype "zlib" cmake -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
# SDL brings its own browser drivers (canvas video with WebGL, Web Audio, DOM input).
library sdl2 libsdl2 "" cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
library sdl2_image libsdl2-image "sdl2 libpng" cmake -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SVG=OFF
library sdl2_ttf libsdl2-ttf "sdl2 freetype" cmake -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
# The game's sounds are WAVE files; every other codec stays out.
library sdl2_mixer libsdl2-mixer "sdl2" cmake -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
library tinyxml2 tinyxml2 "" cmake -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF
library sqlite sqlite3 "" build_sqlite

[ -n "$check_only" ] && exit 0
rm -rf "$work"
echo "$prefix"
