#!/usr/bin/env bash
# Builds the C libraries the game links on Windows from Debian's own source packages with the
# MinGW-w64 cross compiler (cmake/MinGW.cmake), into a prefix under the cache. SDL and its
# helpers become DLLs the game ships beside its programs; zlib, libpng and FreeType are linked
# into them, TinyXML-2 and SQLite into the programs. Prints the prefix on its last line;
# `--check` only says (by its exit status) whether every library is already built. The sources,
# keys and progress are tools/source_libraries.sh's, shared with the web build.
set -euo pipefail

label="windows libraries"
toolchain="$(cd "$(dirname "$0")/../.." && pwd)/cmake/MinGW.cmake"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/hairball/windows"
jobs="${HB_WINDOWS_JOBS:-$(nproc)}"
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer tinyxml2 sqlite3)
triple=x86_64-w64-mingw32
# The compiler's version and the toolchain file name the prefix: a new compiler builds anew.
prefix="$cache/mingw-$($triple-g++-posix -dumpversion)-$(sha256sum "$toolchain" | cut -c1-8)"
# shellcheck source=../source_libraries.sh
source "$(dirname "$0")/../source_libraries.sh"

cmake_build() {
  local name="$1" src="$2"; shift 2
  cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DHB_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    "$@" >"$work/$name.log" 2>&1 || failed "$name"
  cmake --build "$work/$name" --parallel "$jobs" >>"$work/$name.log" 2>&1 || failed "$name"
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || failed "$name"
}

# zlib's configure gives the plain static libz.a (its CMake names its Windows libraries otherwise).
build_zlib() {
  rm -rf "$work/zlib" && cp -a "$(unpack zlib)" "$work/zlib"
  (cd "$work/zlib" && CHOST="$triple" CC="$triple-gcc-posix" ./configure --static --prefix="$prefix" &&
     make -j"$jobs" libz.a && make install) >"$work/zlib.log" 2>&1 || failed zlib
}

# SQLite's one-file form is generated from its sources by a native build, then cross-compiled.
# Its Windows file names are UTF-8, turned into UTF-16 by SQLite itself.
build_sqlite() {
  local src
  src="$(unpack sqlite3)"
  rm -rf "$work/sqlite" && mkdir -p "$work/sqlite"
  (cd "$work/sqlite" && "$src/configure" && make sqlite3.c) >"$work/sqlite.log" 2>&1 || failed sqlite
  "$triple-gcc-posix" -O2 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 || failed sqlite
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  "$triple-ar" rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$work/sqlite/sqlite3.h" "$prefix/include/"
}

libraries_start "$@"

library zlib zlib "" build_zlib
library libpng libpng1.6 "zlib" cmake -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
  -DPNG_TESTS=OFF -DZLIB_ROOT="$prefix" -DBUILD_SHARED_LIBS=OFF
# The fonts are plain TrueType: FreeType's gzip support keeps its own inflate, so SDL_ttf, which
# links the static FreeType, needs no zlib.
library freetype freetype "" cmake -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON -DBUILD_SHARED_LIBS=OFF
# SDL's Windows drivers (Direct3D and GDI video, WASAPI and DirectSound audio) come with
# MinGW's headers; the offscreen and dummy drivers serve headless runs.
library sdl2 libsdl2 "" cmake -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
library sdl2_image libsdl2-image "sdl2 libpng" cmake -DBUILD_SHARED_LIBS=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF
library sdl2_ttf libsdl2-ttf "sdl2 freetype" cmake -DBUILD_SHARED_LIBS=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# The game's sounds are WAVE files; every other codec stays out.
library sdl2_mixer libsdl2-mixer "sdl2" cmake -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
library tinyxml2 tinyxml2 "" cmake -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=OFF
library sqlite sqlite3 "" build_sqlite

libraries_done
