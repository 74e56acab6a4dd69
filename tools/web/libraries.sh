#!/usr/bin/env bash
# Builds the C libraries the game links in the browser from Debian's own source packages with
# emcc, into a prefix under the cache. Prints the prefix on its last line; `--check` only says
# (by its exit status) whether every library is already built. The sources, keys and progress
# are tools/source_libraries.sh's, shared with the Windows build.
set -euo pipefail

label="web libraries"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/hairball/web"
jobs="${HB_WEB_JOBS:-$(nproc)}"
packages=(zlib libpng1.6 libwebp freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer tinyxml2 sqlite3)
prefix="$cache/emcc-$(emcc -dumpversion)"
# shellcheck source=../source_libraries.sh
source "$(dirname "$0")/../source_libraries.sh"

# emcmake's toolchain looks for libraries only inside its sysroot and the paths given here.
# Built for size (-Os), as the game is: the libraries are most of the page's code.
cmake_build() {
  local name="$1" src="$2"; shift 2
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$work/$name.log" 2>&1 || failed "$name"
  cmake --build "$work/$name" --parallel "$jobs" >>"$work/$name.log" 2>&1 || failed "$name"
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || failed "$name"
}

build_zlib() {
  rm -rf "$work/zlib" && cp -a "$(unpack zlib)" "$work/zlib"
  (cd "$work/zlib" && CFLAGS=-Os CHOST=wasm32 emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j"$jobs" libz.a && emmake make install) >"$work/zlib.log" 2>&1 || failed zlib
}

# SQLite's one-file form is generated from its sources by a native build, then compiled with emcc.
# One connection per page: exclusive locking keeps WAL's index in memory, not in shared memory.
# Left out, for size: what the store never asks for (no SQL of its own uses JSON, dates, UTF-16,
# double-quoted strings, shared caches, progress or trace callbacks, deprecated calls, in-memory
# database images), only options that need no change of SQLite's grammar.
build_sqlite() {
  local src
  src="$(unpack sqlite3)"
  rm -rf "$work/sqlite" && mkdir -p "$work/sqlite"
  (cd "$work/sqlite" && "$src/configure" && make sqlite3.c) >"$work/sqlite.log" 2>&1 || failed sqlite
  emcc -Os -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DQS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_SHARED_CACHE \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_DATETIME_FUNCS \
    -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_DESERIALIZE \
    -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS >>"$work/sqlite.log" 2>&1 || failed sqlite
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$work/sqlite/sqlite3.h" "$prefix/include/"
}

# The game's fonts are TrueType, drawn smooth: FreeType registers only the modules for them (its
# CMake build reads a module list in the build folder before its own), so the linker leaves every
# other format out. The auto-hinter stays for fonts without hints of their own.
build_freetype() {
  mkdir -p "$work/freetype/include/freetype/config"
  printf 'FT_USE_MODULE( %s )\n' "FT_Module_Class, autofit_module_class" "FT_Driver_ClassRec, tt_driver_class" \
    "FT_Module_Class, sfnt_module_class" "FT_Renderer_Class, ft_smooth_renderer_class" \
    >"$work/freetype/include/freetype/config/ftmodule.h"
  cmake_build freetype "$(unpack freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
}

libraries_start "$@"

library zlib zlib "" build_zlib
library libpng libpng1.6 "zlib" cmake -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
  -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -Dld-version-script=OFF
library freetype freetype "zlib" build_freetype
# The page's pictures are WebP lossless where that is smaller (tools/web/page_content.py). Only
# its decoder library is linked; the tools stay out, and the page has no threads.
library libwebp libwebp "" cmake -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
  -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
  -DWEBP_BUILD_LIBWEBPMUX=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF
# SDL brings its own browser drivers (canvas video with WebGL, Web Audio, DOM input).
library sdl2 libsdl2 "" cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
library sdl2_image libsdl2-image "sdl2 libpng libwebp" cmake -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON \
  -Dwebp_LIBRARY="$prefix/lib/libwebpdecoder.a" -DSDL2IMAGE_SVG=OFF
library sdl2_ttf libsdl2-ttf "sdl2 freetype" cmake -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
# The game's sounds are WAVE files on the desktop; the page sends the larger ones as Ogg Vorbis,
# decoded by the mixer's own stb_vorbis. Every other codec stays out.
library sdl2_mixer libsdl2-mixer "sdl2" cmake -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
library tinyxml2 tinyxml2 "" cmake -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF
library sqlite sqlite3 "" build_sqlite

libraries_done
