#!/usr/bin/env bash
# The game for Windows: builds build/windows/ (hairball.exe, hairball-tool.exe, the DLLs they
# need and the content in data/, the folder a player unpacks anywhere) and packs it as
# build/windows/hairball-VERSION-windows-x64.zip.
# Everything comes from Debian: the MinGW-w64 cross compilers, and the C libraries built from
# Debian's source packages into ${XDG_CACHE_HOME:-~/.cache}/hairball/windows
# (tools/windows/libraries.sh), so a second run rebuilds only the game. The content and the icon
# are the desktop test build's (build/sanitize), whose generators run on this machine.
# HB_WINDOWS_JOBS limits the parallel jobs (default: all cores). docs/windows.md.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build/windows"
triple=x86_64-w64-mingw32

tools/setup.sh windows
jobs="${HB_WINDOWS_JOBS:-$(nproc)}"
export HB_WINDOWS_JOBS="$jobs"
prefix="$(tools/windows/libraries.sh | tail -n 1)"

host="$root/build/sanitize"
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHB_SANITIZE=ON -DHB_BUILD_BENCH=OFF >/dev/null
cmake --build "$host" --parallel "$jobs" --target hb_content hb_packaging

cmake -S . -B build/windows-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake" -DHB_WINDOWS_PREFIX="$prefix" \
  -DHB_WINDOWS_OUT="$out" -DHB_WINDOWS_HOST_BUILD="$host" >/dev/null
cmake --build build/windows-cmake --parallel "$jobs"

# The DLLs a program needs that are not Windows' own, and the ones those need: SDL's from the
# library prefix, the C++ runtime and winpthreads from MinGW.
dll_folders=("$prefix/bin" "$(dirname "$("$triple-g++-posix" -print-libgcc-file-name)")" "/usr/$triple/lib")
copy_dlls() {
  local name folder
  for name in $("$triple-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [ -f "$out/$name" ] && continue
    for folder in "${dll_folders[@]}"; do
      if [ -f "$folder/$name" ]; then
        # MinGW's runtime comes with its debugging symbols (libstdc++ alone 24 MB): not for players.
        "$triple-strip" --strip-unneeded -o "$out/$name" "$folder/$name"
        copy_dlls "$out/$name"
        break
      fi
    done
  done
}
rm -f "$out"/*.dll
for program in hairball.exe hairball-tool.exe; do
  "$triple-strip" --strip-unneeded "$out/$program"
  copy_dlls "$out/$program"
done

rm -rf "$out/data"
cp -a "$host/data" "$out/data"

# The zip holds one folder named as the zip, with everything in build/windows but the zip.
version="$(sed -n 's/^project(hairball VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
name="hairball-$version-windows-x64"
rm -rf build/windows-zip "$out"/hairball-*-windows-x64.zip
mkdir -p build/windows-zip
ln -s "$out" "build/windows-zip/$name"
(cd build/windows-zip && zip -qr -X "$out/$name.zip" "$name" -x "$name/*.zip")
rm -rf build/windows-zip
echo "windows: $out (hairball.exe) and $out/$name.zip"
